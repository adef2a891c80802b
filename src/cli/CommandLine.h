// The options and operands of one command: "--name VALUE", "--name=VALUE" and flags, in
// any order; anything not starting with "-" is an operand. A wrong command line raises a
// ECliError (invalid input) naming the command's usage.
#pragma once

#include "cli/CliCommand.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace veltramx::cli {

struct TOptionSpec {
    std::string_view Name;  // e.g. "--port" or "-o"
    bool TakesValue;
};

// The options every device command takes.
inline constexpr TOptionSpec PortOption{"--port", true};
inline constexpr TOptionSpec JsonOption{"--json", false};

class TCommandLine {
public:
    TCommandLine(const TCliCommand& command, const std::vector<std::string>& args,
                 std::initializer_list<TOptionSpec> options);

    bool Has(std::string_view name) const;
    std::optional<std::string> Value(std::string_view name) const;
    // The option's value as a whole number within [min, max].
    std::optional<int> Number(std::string_view name, int min, int max) const;
    // The text as a whole number within [min, max]; `what` names it in the usage error.
    int NumberIn(const std::string& text, std::string_view what, int min, int max) const;
    // The operands; raises the usage error unless there are exactly `count`.
    const std::vector<std::string>& Operands(std::size_t count) const;

    [[noreturn]] void UsageError(const std::string& problem) const;

private:
    const TCliCommand& FCommand;
    std::map<std::string, std::string, std::less<>> FValues;
    std::set<std::string, std::less<>> FFlags;
    std::vector<std::string> FOperands;
};

}  // namespace veltramx::cli
