/*
 * Implements the flash-usbhost command. It reads the port, JSON, tools and --rom options and picks
 * the ROM file. It then runs a USB-host update operation through RunMaintenance and prints the
 * result. The maintenance paths from the command line supply the tool and work folders, and the
 * operation is built on the controller that the maintenance run hands over.
 */
#include "cli/CliCommand.h"
#include "cli/CommandLine.h"
#include "cli/DeviceSession.h"
#include "cli/MaintenanceRun.h"
#include "maintenance/UsbHostUpdateOperation.h"

#include <QFileInfo>

namespace veltramx::cli {
namespace {

int RunFlashUsbHost(const std::vector<std::string>& args) {
    // The true flag marks --rom as an option that takes a value, as --tools does.
    const TCommandLine line(FlashUsbHostCommand, args, {PortOption, JsonOption, ToolsOption, {"--rom", true}});
    line.Operands(0);
    const TMaintenancePaths paths = MaintenancePaths(line);
    const auto romOption = line.Value("--rom");
    // A --rom value is made absolute against the current directory, so ROM x.rom given in /home/u
    // becomes /home/u/x.rom. Without --rom the ROM comes from the maintenance paths.
    const QString rom = romOption ? QFileInfo(QString::fromStdString(*romOption)).absoluteFilePath() : paths.Vnc2Rom();
    PrintResult(RunMaintenance({AdapterPort(line.Value("--port")),
                                [&](TConnectionController& controller) {
                                    // The lambda captures paths and rom by reference.
                                    // RunMaintenance calls it before returning, while both are
                                    // still alive.
                                    return std::make_unique<TUsbHostUpdateOperation>(controller, paths.Vnc2Tool(), rom,
                                                                                     paths.WorkFolder());
                                },
                                "Flashing the USB-host chip"}),
                line.Has("--json"));
    // Failures leave through the ECliError that RunMaintenance throws, so only a successful
    // operation reaches this return.
    return ExitOk;
}

}  // namespace

const TCliCommand FlashUsbHostCommand{
    "flash-usbhost",
    "[--rom FILE] [--tools DIR] [--port PATH] [--json]",
    "update the adapter's USB-host chip (VNC2)",
    "Updates the adapter's USB-host chip as the maintenance window's \"Update USBH\" does:\n"
    "the adapter bridges its port to the chip's loader, USBH_Flasher flashes the ROM file\n"
    "(HIDUart_1.6.rom in the firmware folder Documents/VeltraMX/Fwupdate, or --rom FILE),\n"
    "and the adapter's port is opened again. USBH_Flasher is looked for in the program's\n"
    "folder, then in the firmware folder; --tools DIR looks in DIR instead of the program's\n"
    "folder. It takes about 75 seconds; Ctrl+C stops it.\n\n"
    "Example:\n"
    "  veltramx-cli flash-usbhost --rom ~/Downloads/HIDUart_1.6.rom\n",
    RunFlashUsbHost,
};

}  // namespace veltramx::cli
