// The command-line tool's commands: each lives in a file of its own and is listed once
// in Commands.cpp; main.cpp dispatches to them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace veltramx::cli {

enum TExitCode : int {
    ExitOk = 0,
    ExitFailure = 1,       // the adapter or a file could not be reached, a wrong answer, a time-out
    ExitInvalidInput = 2,  // unreadable or invalid input, or a wrong command line
};

// Ends a command with an exit code and one line for standard error.
class ECliError : public std::runtime_error {
public:
    ECliError(TExitCode code, const std::string& message) : std::runtime_error(message), FCode(code) {}
    TExitCode Code() const { return FCode; }

private:
    TExitCode FCode;
};

struct TCliCommand {
    std::string_view Name;
    std::string_view Arguments;  // as shown in the usage line, e.g. "IN OUT"
    std::string_view Summary;    // one line for the tool's help
    std::string_view Help;       // the command's own help text after the usage line
    int (*Run)(const std::vector<std::string>& args);
};

const std::vector<const TCliCommand*>& AllCommands();

extern const TCliCommand ConvertCommand;
extern const TCliCommand ShowCommand;
extern const TCliCommand PortsCommand;
extern const TCliCommand InfoCommand;
extern const TCliCommand ReadCommand;
extern const TCliCommand WriteCommand;
extern const TCliCommand BackupCommand;
extern const TCliCommand SetupCommand;
extern const TCliCommand PressCommand;
extern const TCliCommand TestSwitchCommand;
extern const TCliCommand RestartCommand;
extern const TCliCommand FactoryResetCommand;
extern const TCliCommand FlashCommand;
extern const TCliCommand FlashUsbHostCommand;
extern const TCliCommand UpdateCommand;
extern const TCliCommand ReportCommand;

}  // namespace veltramx::cli
