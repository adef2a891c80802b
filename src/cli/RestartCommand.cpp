#include "cli/CliCommand.h"
#include "cli/CommandLine.h"
#include "cli/DeviceSession.h"
#include "cli/MaintenanceRun.h"

namespace veltramx::cli {
namespace {

int RunRestart(const std::vector<std::string>& args) {
    const TCommandLine line(RestartCommand, args, {PortOption, JsonOption});
    line.Operands(0);
    PrintOutcome(RunMaintenance({AdapterPort(line.Value("--port")), std::nullopt,
                                 [](TMaintenanceFlow& flow) { flow.Action_RestartDeviceExecute(); }}),
                 line.Has("--json"));
    return ExitOk;
}

}  // namespace

const TCliCommand RestartCommand{
    "restart",
    "[--port PATH] [--json]",
    "restart the adapter and wait until it is back",
    "Restarts the adapter as the maintenance window does and waits until it has come back\n"
    "and its port opens again (up to 20 seconds). Prints the port it came back on.\n\n"
    "Example:\n"
    "  veltramx-cli restart\n",
    RunRestart,
};

}  // namespace veltramx::cli
