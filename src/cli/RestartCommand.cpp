/*
 * Implements the restart command. It resolves the adapter's port, runs a TRestartOperation through
 * RunMaintenance on that port, and prints the result as text or JSON. The run keeps the default
 * progress label.
 */
#include "cli/CliCommand.h"
#include "cli/CommandLine.h"
#include "cli/DeviceSession.h"
#include "cli/MaintenanceRun.h"
#include "maintenance/RestartOperation.h"

namespace veltramx::cli {
namespace {

int RunRestart(const std::vector<std::string>& args) {
    const TCommandLine line(RestartCommand, args, {PortOption, JsonOption});
    line.Operands(0);
    PrintResult(RunMaintenance({AdapterPort(line.Value("--port")),
                                [](TConnectionController& controller) {
                                    return std::make_unique<TRestartOperation>(controller);
                                }}),
                line.Has("--json"));
    return ExitOk;
}

}  // namespace

const TCliCommand RestartCommand{
    "restart",
    "[--port PATH] [--json]",
    "restart the adapter and wait until it is back",
    "Restarts the adapter as the maintenance window does and waits until its port has gone\n"
    "away and an adapter has come back and opened (up to 20 seconds). Prints the port it came\n"
    "back on. An adapter whose port never goes away did not restart: that is a failure.\n\n"
    "Example:\n"
    "  veltramx-cli restart\n",
    RunRestart,
};

}  // namespace veltramx::cli
