/*
 * Runs the factory-reset command. It accepts no operands and resolves the port through AdapterPort
 * before any maintenance starts. RunMaintenance runs the factory-reset operation built by the
 * factory callback, and PrintResult shows the result as text or JSON.
 */
#include "cli/CliCommand.h"
#include "cli/CommandLine.h"
#include "cli/DeviceSession.h"
#include "cli/MaintenanceRun.h"
#include "maintenance/RestartOperation.h"

namespace veltramx::cli {
namespace {

int RunFactoryReset(const std::vector<std::string>& args) {
    const TCommandLine line(FactoryResetCommand, args, {PortOption, JsonOption});
    // Called only for its check, so any operand is a usage error.
    line.Operands(0);
    // AdapterPort throws when it finds no usable adapter port, so the run never starts without
    // one.
    PrintResult(RunMaintenance({AdapterPort(line.Value("--port")),
                                [](TConnectionController& controller) {
                                    return std::make_unique<TFactoryResetOperation>(controller);
                                }}),
                line.Has("--json"));
    return ExitOk;
}

}  // namespace

const TCliCommand FactoryResetCommand{
    "factory-reset",
    "[--port PATH] [--json]",
    "erase the adapter's profile set and wait until it is back",
    "Resets the adapter to its factory state as the maintenance window does: its profile\n"
    "set is erased. Waits until the adapter has restarted and come back (up to 40 seconds);\n"
    "an adapter whose port never goes away did not restart, and that is a failure. Back it\n"
    "up first; afterwards give it a set with 'setup' or 'write'.\n\n"
    "Example:\n"
    "  veltramx-cli backup ~/VeltraMX/backups && veltramx-cli factory-reset\n",
    RunFactoryReset,
};

}  // namespace veltramx::cli
