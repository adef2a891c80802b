// "veltramx-cli update check": installed and available versions side by side.
#include "cli/CliCommand.h"
#include "cli/CliOutput.h"
#include "cli/CommandLine.h"
#include "cli/DeviceSession.h"
#include "cli/UpdateCommands.h"
#include "device/UsbIds.h"

#include <nlohmann/json.hpp>

#include <iomanip>
#include <iostream>

namespace veltramx::cli {
namespace {

// What the check found for the configurator. Empty strings mean unknown and become null in JSON.
struct TAppFacts {
    QString Installed, Available, DownloadUrl;
    bool Newer = false;
};

// The same facts for the firmware: Adapter is the plugged-in adapter's version, and Downloaded is
// the newest local package.
struct TFirmwareFacts {
    QString Adapter, Downloaded, Available, DownloadUrl;
    bool Newer = false;
};

// The firmware of the adapter at `port`, or of the first one found; none when there is
// none (or, without --port, when it does not answer: the check is about the server).
std::optional<TDeviceSysInfo> AdapterInfo(const std::optional<std::string>& port) {
    // With an explicit port, a session failure propagates as an error; only the automatic search
    // below swallows it.
    if (port) return TDeviceSession(port).SysInfo();
    QStringList found;
    GetComPortsByVidPid(QLatin1String(usb::VendorText), QLatin1String(usb::ApplicationText), found);
    if (found.isEmpty()) return std::nullopt;
    try {
        // Only the first port that matches the adapter's USB IDs is tried.
        return TDeviceSession(found.first().toStdString()).SysInfo();
    } catch (const ECliError&) {
        return std::nullopt;
    }
}

TAppFacts CheckApp(const TUpdateChecker& checker) {
    const TVerInfo remote = FetchServerVerInfo(checker, checker.VER_URL_APP());
    TAppFacts facts;
    facts.Installed = checker.InstalledAppVersion();
    facts.Available = remote.Version;
    facts.DownloadUrl = checker.AppDownloadUrl(remote);
    // Newer stays false when the server names no download, whatever the versions say.
    facts.Newer = !facts.DownloadUrl.isEmpty() && checker.IsAppNewerThanInstalled(remote);
    return facts;
}

TFirmwareFacts CheckFirmware(TUpdateChecker& checker, const std::optional<TDeviceSysInfo>& adapter) {
    const TVerInfo remote = FetchServerVerInfo(checker, checker.VER_URL_FIRMWARE());
    TFirmwareFacts facts;
    QDateTime adapterBuilt;
    const bool adapterTimeKnown = adapter && TryParseBuildTime(adapter->NRFCpu.BuildTime, adapterBuilt);
    if (adapter) facts.Adapter = adapter->NRFCpu.AppVersion;
    // Stored in the checker before the comparison so that the checker holds the adapter's build
    // time. When that time cannot be parsed, the comparison below uses the installed firmware
    // instead.
    if (adapterTimeKnown) checker.CurrentFwFileStamp = adapterBuilt;
    QString path;
    QDateTime stamp;
    // Only the found version is kept; path and stamp are outputs this check does not use.
    checker.FindNewestLocalFirmware(path, facts.Downloaded, stamp);
    facts.Available = remote.Version;
    facts.DownloadUrl = checker.GetFirmwareZipUrl(remote);
    // As the start-up check decides: against the adapter when its build time is known.
    facts.Newer = !facts.DownloadUrl.isEmpty() && (adapterTimeKnown ? checker.IsFirmwareNewerThanDevice(remote)
                                                                    : checker.IsFirmwareNewerThanInstalled(remote));
    return facts;
}

// An empty string gives JSON null rather than "".
TJson TextOrNull(const QString& text) { return text.isEmpty() ? TJson(nullptr) : TJson(text.toStdString()); }

// Text output prints "unknown" for an empty version; the adapter and downloaded fields use "none"
// instead, as written inline in PrintText.
std::string Shown(const QString& text) { return text.isEmpty() ? "unknown" : text.toStdString(); }

void PrintText(const QString& server, const TAppFacts& app, const TFirmwareFacts& firmware) {
    const auto row = [](const char* label, const std::string& text) {
        // Labels are left-aligned in a 16-column field so that the values line up.
        std::cout << std::left << std::setw(16) << label << Visible(text) << "\n";
    };
    row("Update server", server.toStdString());
    row("Application", "installed " + Shown(app.Installed) + ", available " + Shown(app.Available) +
                           (app.Newer ? ": newer (veltramx-cli update download --app)" : ""));
    row("Firmware", "adapter " + (firmware.Adapter.isEmpty() ? std::string("none") : firmware.Adapter.toStdString()) +
                        ", downloaded " +
                        (firmware.Downloaded.isEmpty() ? std::string("none") : firmware.Downloaded.toStdString()) +
                        ", available " + Shown(firmware.Available) +
                        (firmware.Newer ? ": newer (veltramx-cli update download)" : ""));
}

TJson Json(const QString& server, const TAppFacts& app, const TFirmwareFacts& firmware) {
    return {{"server", server.toStdString()},
            {"application",
             {{"installed", TextOrNull(app.Installed)},
              {"available", TextOrNull(app.Available)},
              {"newer", app.Newer},
              {"download_url", TextOrNull(app.DownloadUrl)}}},
            {"firmware",
             {{"adapter", TextOrNull(firmware.Adapter)},
              {"downloaded", TextOrNull(firmware.Downloaded)},
              {"available", TextOrNull(firmware.Available)},
              {"newer", firmware.Newer},
              {"download_url", TextOrNull(firmware.DownloadUrl)}}}};
}

}  // namespace

int RunUpdateCheck(const std::vector<std::string>& args) {
    const TCommandLine line(UpdateCommand, args, {PortOption, JsonOption});
    // The command takes no operands; the returned list is not used.
    line.Operands(0);
    TUpdateChecker checker(DefaultWebUpdateLocations());
    // The adapter is queried first because the firmware comparison needs its build time. The two
    // server fetches follow, and a failure of either one ends the command with an error.
    const std::optional<TDeviceSysInfo> adapter = AdapterInfo(line.Value("--port"));
    const TAppFacts app = CheckApp(checker);
    const TFirmwareFacts firmware = CheckFirmware(checker, adapter);
    const QString server = checker.Locations().ServerUrl;
    if (line.Has("--json"))
        PrintJson(Json(server, app, firmware));
    else
        PrintText(server, app, firmware);
    return ExitOk;
}

}  // namespace veltramx::cli
