/*
 * Implements the info command. It opens a device session on the chosen port, asks the adapter for
 * its system information, and prints it either as aligned text rows or as a JSON object. The text
 * and JSON printers share the storage and VNC2 version helpers. As a result, both forms agree on
 * when the firmware version and the used percentage appear.
 */
#include "cli/CliCommand.h"
#include "cli/CliOutput.h"
#include "cli/CommandLine.h"
#include "cli/DeviceSession.h"

#include <nlohmann/json.hpp>

#include <iomanip>
#include <iostream>

namespace veltramx::cli {
namespace {

// The storage line of the system information window.
std::string StorageText(const TNvsInfo& nvs) {
    // The percentage needs valid data and a nonzero total, so NvsUsedPercent is only called with a
    // nonzero total. A valid reading with a zero total falls through to the error text, and with
    // error 0 it prints "Storage info n/a".
    if (nvs.Valid && nvs.Total != 0) return std::to_string(NvsUsedPercent(nvs)) + "%";
    return nvs.Error != 0 ? "Storage error " + std::to_string(nvs.Error) : "Storage info n/a";
}

// Joins major and minor with a dot, so Maj 1 and Min 6 give "1.6".
std::string Vnc2Version(const TVNC2Info& vnc2) { return std::to_string(vnc2.Maj) + "." + std::to_string(vnc2.Min); }

void PrintText(const QString& port, const TDeviceSysInfo& info) {
    const auto row = [](const std::string& label, const std::string& value) {
        // Labels are left-aligned in a 16-character column, and values pass through Visible before
        // printing. The std::left flag stays set on std::cout afterwards.
        std::cout << "    " << std::left << std::setw(16) << label << Visible(value) << "\n";
    };
    std::cout << "Port " << Visible(port.toStdString()) << "\n"
              << "Main System\n";
    row("Version", info.NRFCpu.AppVersion.toStdString());
    row("Build type", info.NRFCpu.BuildType.toStdString());
    row("Build time", info.NRFCpu.BuildTime.toStdString());
    row("Profile format", std::to_string(info.NRFCpu.ProfileFormat));
    std::cout << "USB Host Subsystem\n";
    row("Present", info.VNC2.Present ? "True" : "False");
    // The version row appears only for a present chip, matching the JSON below.
    if (info.VNC2.Present) row("FW version", Vnc2Version(info.VNC2));
    std::cout << "Storage\n";
    row("Used", StorageText(info.Nvs));
}

TJson InfoJson(const QString& port, const TDeviceSysInfo& info) {
    TJson storage = TJson::object();
    // The JSON keeps the raw counts. used_percent is added under the same nonzero-total rule as
    // the text. An invalid reading gives only its error code, which may be 0.
    if (info.Nvs.Valid) {
        storage = {{"used", info.Nvs.Used}, {"free", info.Nvs.Free}, {"total", info.Nvs.Total}};
        if (info.Nvs.Total != 0) storage["used_percent"] = NvsUsedPercent(info.Nvs);
    } else {
        storage = {{"error", info.Nvs.Error}};
    }
    TJson usbHost = {{"present", info.VNC2.Present}};
    if (info.VNC2.Present) usbHost["fw_version"] = Vnc2Version(info.VNC2);
    return {{"port", port.toStdString()},
            {"main_system",
             {{"version", info.NRFCpu.AppVersion.toStdString()},
              {"build_type", info.NRFCpu.BuildType.toStdString()},
              {"build_time", info.NRFCpu.BuildTime.toStdString()},
              {"profile_format", info.NRFCpu.ProfileFormat}}},
            {"usb_host", usbHost},
            {"storage", storage}};
}

int RunInfo(const std::vector<std::string>& args) {
    const TCommandLine line(InfoCommand, args, {PortOption, JsonOption});
    line.Operands(0);
    TDeviceSession session(line.Value("--port"));
    const TDeviceSysInfo info = session.SysInfo();
    // The session's port is printed rather than the --port value, because that option may be
    // absent.
    if (line.Has("--json"))
        PrintJson(InfoJson(session.Port(), info));
    else
        PrintText(session.Port(), info);
    return ExitOk;
}

}  // namespace

const TCliCommand InfoCommand{
    "info",
    "[--port PATH] [--json]",
    "the adapter's system information and storage use",
    "Asks the adapter for its system information and storage use and prints them as the\n"
    "system information window shows them: firmware version, build type and time, profile\n"
    "format, the USB host subsystem, and the share of storage in use.\n\n"
    "Example:\n"
    "  veltramx-cli info --port /dev/ttyACM0\n",
    RunInfo,
};

}  // namespace veltramx::cli
