/*
 * Returns the tool's command table, built once on the first call; the order of its entries is the
 * order listed here.
 */
#include "cli/CliCommand.h"

namespace veltramx::cli {

const std::vector<const TCliCommand*>& AllCommands() {
    static const std::vector<const TCliCommand*> commands = {
        &ConvertCommand,      &ShowCommand,   &ReportCommand,       &PortsCommand,  &InfoCommand,       &ReadCommand,
        &WriteCommand,        &BackupCommand, &SetupCommand,        &PressCommand,  &TestSwitchCommand, &RestartCommand,
        &FactoryResetCommand, &FlashCommand,  &FlashUsbHostCommand, &UpdateCommand,
    };
    return commands;
}

}  // namespace veltramx::cli
