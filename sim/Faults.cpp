/*
 * Parses fault descriptions and keeps the active faults that the adapter consults per reply.
 * ParseFault strips the optional parts from the right in the order #, =, @, then checks the
 * remaining name against the table of defaults. TFaultSet holds at most one fault per name,
 * because Add clears earlier ones. Take hands out a copy and counts down a limited fault, dropping
 * it when the count reaches zero.
 */
#include "Faults.h"

#include <algorithm>
#include <map>

namespace veltramx::sim {
namespace {

const std::map<std::string, int>& DefaultValues() {
    static const std::map<std::string, int> defaults = {
        {"silence", 0},        {"slow", 500},    {"garbage", 16},        {"split", 30},
        {"truncate", 0},       {"wrong-end", 0}, {"bad-json", 0},        {"bad-length", 4097},
        {"nvs-error", 5},      {"unplug", 100},  {"store-different", 0}, {"store-extra", 8},
        {"unplug-write", 100}, {"stall", 0},     {"gap", 1000},          {"ignore", 0},
    };
    return defaults;
}

std::optional<int> ParseNumber(const std::string& text) {
    // At most nine digits, so the value always fits in an int before stoi sees it.
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), ::isdigit)) return std::nullopt;
    return std::stoi(text);
}

// Cuts "<sep>tail" off the end of text and returns tail, or nothing.
std::optional<std::string> CutSuffix(std::string& text, char separator) {
    // Splits at the first separator; ParseFault cuts '#' before '=' and '=' before '@' for that
    // reason.
    const size_t at = text.find(separator);
    if (at == std::string::npos) return std::nullopt;
    std::string tail = text.substr(at + 1);
    text.erase(at);
    return tail;
}

}  // namespace

// Example: "slow@GETPROFSET=200#3" gives count "3", value "200", command "GETPROFSET" and name
// "slow"; Value becomes 200, Remaining 3.
std::optional<TFault> ParseFault(const std::string& spec) {
    std::string rest = spec;
    TFault fault;
    if (const auto count = CutSuffix(rest, '#')) {
        const auto number = ParseNumber(*count);
        // A count of zero is rejected, since zero would never apply.
        if (!number || *number == 0) return std::nullopt;
        fault.Remaining = *number;
    }
    const std::optional<std::string> value = CutSuffix(rest, '=');
    if (const auto command = CutSuffix(rest, '@')) {
        fault.Command = *command;
        // A leading "*" is dropped, so "@*GETPROFSET" matches the same command as "@GETPROFSET".
        if (fault.Command.rfind('*', 0) == 0) fault.Command.erase(0, 1);
    }
    const auto known = DefaultValues().find(rest);
    if (known == DefaultValues().end()) return std::nullopt;
    fault.Name = rest;
    fault.Value = known->second;
    if (value) {
        const auto number = ParseNumber(*value);
        if (!number) return std::nullopt;
        fault.Value = *number;
    }
    return fault;
}

void TFaultSet::Add(const TFault& fault) {
    Clear(fault.Name);
    FFaults.push_back(fault);
}

void TFaultSet::Clear(const std::string& name) {
    // An empty name matches every fault, so Clear() empties the set.
    std::erase_if(FFaults, [&](const TFault& f) { return name.empty() || f.Name == name; });
}

std::optional<TFault> TFaultSet::Take(const std::string& name, const std::string& command) {
    for (auto it = FFaults.begin(); it != FFaults.end(); ++it) {
        if (it->Name != name || (!it->Command.empty() && it->Command != command)) continue;
        TFault fault = *it;
        // Remaining -1 is never counted down; with Remaining 1 the copy is returned and the entry
        // erased.
        if (it->Remaining > 0 && --it->Remaining == 0) FFaults.erase(it);
        return fault;
    }
    return std::nullopt;
}

std::string TFaultSet::Describe() const {
    std::string text;
    for (const TFault& f : FFaults) {
        if (!text.empty()) text += ' ';
        text += f.Name;
        if (!f.Command.empty()) text += '@' + f.Command;
        text += '=' + std::to_string(f.Value);
        if (f.Remaining > 0) text += '#' + std::to_string(f.Remaining);
    }
    // Example: "slow@GETPROFSET=200#2 garbage=16", or "none" when the set is empty.
    return text.empty() ? "none" : text;
}

}  // namespace veltramx::sim
