#include "cli/CliCommand.h"

namespace veltramx::cli {

const std::vector<const TCliCommand*>& AllCommands() {
    static const std::vector<const TCliCommand*> commands = {&ConvertCommand, &ShowCommand, &ReportCommand};
    return commands;
}

void RequireArgumentCount(const TCliCommand& command, const std::vector<std::string>& args, std::size_t count) {
    if (args.size() == count) return;
    throw TCliError(ExitInvalidInput, "usage: veltramx-cli " + std::string(command.Name) + " " +
                                          std::string(command.Arguments) + " (see veltramx-cli " +
                                          std::string(command.Name) + " --help)");
}

}  // namespace veltramx::cli
