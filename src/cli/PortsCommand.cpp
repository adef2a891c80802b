/*
 * Implements the ports command. It walks the serial ports and keeps those that AdapterModeOf
 * recognises as an adapter in application or bootloader mode. It records each kept port both as a
 * JSON entry and as a text line. Only the form that was asked for is printed at the end.
 */
#include "cli/CliCommand.h"
#include "cli/CliOutput.h"
#include "cli/CommandLine.h"
#include "cli/DeviceSession.h"
#include "device/UsbIds.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace veltramx::cli {
namespace {

int RunPorts(const std::vector<std::string>& args) {
    const TCommandLine line(PortsCommand, args, {JsonOption});
    line.Operands(0);
    TJson ports = TJson::array();
    std::string text;
    for (const TSerialPortInfo& port : ListSerialPorts()) {
        const TAdapterMode mode = AdapterModeOf(port);
        // Ports that are not adapters are skipped. With no adapter connected, the text output is
        // empty and the JSON holds an empty array.
        if (mode == TAdapterMode::amNone) continue;
        const bool bootloader = mode == TAdapterMode::amBootloader;
        ports.push_back({{"port", port.Node.toStdString()}, {"bootloader", bootloader}});
        // Bootloader ports carry a marker in the text, and a true flag in the JSON.
        text += Visible(port.Node.toStdString()) + (bootloader ? " (bootloader)" : "") + "\n";
    }
    if (line.Has("--json"))
        PrintJson({{"ports", ports}});
    else
        std::cout << text;
    return ExitOk;
}

}  // namespace

const TCliCommand PortsCommand{
    "ports",
    "[--json]",
    "list the adapter's serial ports",
    "Lists the serial ports of connected adapters (USB " VELTRAMX_USB_VENDOR_TEXT ":" VELTRAMX_USB_APPLICATION_TEXT
    "), one a line, and ports\n"
    "of adapters in their bootloader (" VELTRAMX_USB_VENDOR_TEXT ":" VELTRAMX_USB_BOOTLOADER_TEXT
    "), marked \"(bootloader)\". Ports another\n"
    "program holds are listed too. Nothing is printed when no adapter is connected.\n\n"
    "Example:\n"
    "  veltramx-cli ports\n"
    "  /dev/ttyACM0\n",
    RunPorts,
};

}  // namespace veltramx::cli
