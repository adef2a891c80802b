/*
 * Parses one command's arguments in a single pass against its option specs, sorting each argument
 * into flags, option values or operands. The getters then read these containers. Every rejection
 * goes through UsageError, which throws the invalid-input exit code with the command's usage line.
 */
#include "cli/CommandLine.h"

#include <algorithm>
#include <charconv>

namespace veltramx::cli {

TCommandLine::TCommandLine(const TCliCommand& command, const std::vector<std::string>& args,
                           std::initializer_list<TOptionSpec> options)
    : FCommand(command) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and any word without a leading hyphen are operands.
        if (arg.size() < 2 || arg[0] != '-') {
            FOperands.push_back(arg);
            continue;
        }
        // Only the first '=' splits, so "--port=/dev/x=y" gives --port the value "/dev/x=y".
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const auto spec =
            std::find_if(options.begin(), options.end(), [&](const TOptionSpec& o) { return o.Name == name; });
        if (spec == options.end()) UsageError("unknown option " + name);
        if (!spec->TakesValue) {
            if (equals != std::string::npos) UsageError(name + " takes no value");
            FFlags.insert(name);
        } else if (equals != std::string::npos) {
            FValues[name] = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is taken as the value even when it starts with '-'.
            FValues[name] = args[++i];
        } else {
            UsageError(name + " needs a value");
        }
    }
}

bool TCommandLine::Has(std::string_view name) const { return FFlags.contains(name) || FValues.contains(name); }

std::optional<std::string> TCommandLine::Value(std::string_view name) const {
    const auto it = FValues.find(name);
    return it == FValues.end() ? std::nullopt : std::optional(it->second);
}

std::optional<int> TCommandLine::Number(std::string_view name, int min, int max) const {
    const auto text = Value(name);
    if (!text) return std::nullopt;
    return NumberIn(*text, name, min, max);
}

int TCommandLine::NumberIn(const std::string& text, std::string_view what, int min, int max) const {
    int value = 0;
    // from_chars rejects leading spaces and a '+' sign, and the end check rejects trailing text
    // such as "12a". An out-of-range number fails through the error code.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        UsageError(std::string(what) + " takes a number from " + std::to_string(min) + " to " + std::to_string(max));
    return value;
}

const std::vector<std::string>& TCommandLine::Operands(std::size_t count) const {
    // Too few and too many operands are both usage errors. The whole list is returned, so a caller
    // indexes it, e.g. Operands(1)[0].
    if (FOperands.size() != count) UsageError(FOperands.size() < count ? "missing argument" : "too many arguments");
    return FOperands;
}

void TCommandLine::UsageError(const std::string& problem) const {
    throw ECliError(ExitInvalidInput, problem + "; usage: veltramx-cli " + std::string(FCommand.Name) + " " +
                                          std::string(FCommand.Arguments) + " (see veltramx-cli " +
                                          std::string(FCommand.Name) + " --help)");
}

}  // namespace veltramx::cli
