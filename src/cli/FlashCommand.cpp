/*
 * Runs the flash command. It checks the firmware file by extension and readability, and resolves
 * the port, or none for an adapter already in its bootloader. RunMaintenance then gets a factory
 * that builds the application-update operation from the tool paths and the absolute image path,
 * together with the progress label. PrintResult prints the outcome.
 */
#include "cli/CliCommand.h"
#include "cli/CommandLine.h"
#include "cli/DeviceSession.h"
#include "cli/MaintenanceRun.h"
#include "device/PortSearch.h"
#include "maintenance/ApplicationUpdateOperation.h"

#include <QFileInfo>

#include <algorithm>

namespace veltramx::cli {
namespace {

void CheckFirmwareFile(const std::string& file) {
    const QFileInfo info(QString::fromStdString(file));
    const QString suffix = info.suffix().toLower();
    // The extension is compared case-insensitively, so FW.ZIP passes.
    if (suffix != QLatin1String("zip") && suffix != QLatin1String("bin"))
        throw ECliError(ExitInvalidInput, file + ": not a firmware file (use a .zip package or a .bin image)");
    // Checked after the extension, so a missing file with a wrong extension is reported for its
    // type first.
    if (!info.isFile() || !info.isReadable()) throw ECliError(ExitInvalidInput, file + ": cannot be read");
}

// The adapter's port; none when no port is named and only an adapter in its bootloader is
// plugged in, which is then updated as it is.
std::optional<QString> PortToOpen(const std::optional<std::string>& requested) {
    // A named port is always used as given.
    if (!requested) {
        const QList<TSerialPortInfo> ports = ListSerialPorts();
        const auto is = [&](TAdapterMode mode) {
            return std::any_of(ports.begin(), ports.end(), [&](const auto& p) { return AdapterModeOf(p) == mode; });
        };
        // Only a bootloader with no application-mode adapter gives no port. With both plugged in,
        // AdapterPort picks the application port.
        if (is(TAdapterMode::amBootloader) && !is(TAdapterMode::amApplication)) return std::nullopt;
    }
    return AdapterPort(requested);
}

int RunFlash(const std::vector<std::string>& args) {
    const TCommandLine line(FlashCommand, args, {PortOption, JsonOption, ToolsOption});
    const std::string file = line.Operands(1)[0];
    CheckFirmwareFile(file);
    // Made absolute here, so a relative path given on the command line is resolved against the
    // current folder at once.
    const QString image = QFileInfo(QString::fromStdString(file)).absoluteFilePath();
    const TMaintenancePaths paths = MaintenancePaths(line);
    PrintResult(RunMaintenance({PortToOpen(line.Value("--port")),
                                [&](TConnectionController& controller) {
                                    return std::make_unique<TApplicationUpdateOperation>(
                                        controller, paths, image, TApplicationUpdateOperation::TEntry::enDialog);
                                },
                                "Uploading firmware"}),
                line.Has("--json"));
    return ExitOk;
}

}  // namespace

const TCliCommand FlashCommand{
    "flash",
    "FILE [--tools DIR] [--port PATH] [--json]",
    "update the adapter's application firmware from a .zip or .bin",
    "Updates the adapter's application firmware as the maintenance window does: the adapter\n"
    "changes into its bootloader, mcumgr-client uploads the image (a .bin, or the image of\n"
    "a .zip package), the adapter restarts, and the command waits until it is back as the\n"
    "application and answers; it prints the firmware version before and after. An adapter\n"
    "already in its bootloader is updated as it is; one left in its bootloader is a failure,\n"
    "and the message says what to do. mcumgr-client is looked for in the program's folder,\n"
    "then in the firmware folder (Documents/VeltraMX/Fwupdate); --tools DIR looks in DIR\n"
    "instead of the program's folder. Ctrl+C stops the update and says where the adapter\n"
    "is. Do not unplug the adapter while this runs.\n\n"
    "Example:\n"
    "  veltramx-cli flash ~/Downloads/veltramx-1.4.0.zip\n",
    RunFlash,
};

}  // namespace veltramx::cli
