/*
 * Looks up only direct members of a non-null object and turns them into plain values. Every number
 * read as an int or bool goes through IntegerOf, so such a number either fits a signed 32-bit int
 * or throws and never falls back to the default. Strings are parsed more loosely: one that does
 * not read cleanly gives the default.
 */
#include "profile/JsonSafe.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>

namespace veltramx {
namespace {

const TJson* Member(const TJson* json, std::string_view name) {
    if (json == nullptr || !json->is_object()) return nullptr;
    const auto it = json->find(name);
    return it == json->end() ? nullptr : &*it;
}

// A float such as 1.5 passes neither test and throws, and so does an unsigned 3000000000, which is
// above 2147483647.
int IntegerOf(const TJson& value, std::string_view name) {
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const auto v = value.get<std::int64_t>();
        if (v >= Min && v <= Max) return static_cast<int>(v);
    } else if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(Max)) return static_cast<int>(v);
    }
    throw EJsonConversionError("\"" + std::string(name) + "\": " + value.dump() + " is not a valid 32-bit integer");
}

bool ParseInt(std::string_view text, int& out) {
    // from_chars accepts a leading '-' but not a '+', so one '+' is dropped below; "+-5" is
    // refused first because dropping the '+' would leave "-5", which parses.
    if (text.starts_with("+-")) return false;
    if (text.starts_with('+')) text.remove_prefix(1);
    // "5x" and " 5" fail because the whole text must be used, and "9999999999" fails as out of
    // range.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

const TJson* JsonSafeObject(const TJson* json, std::string_view name) {
    const TJson* member = Member(json, name);
    return member != nullptr && member->is_object() ? member : nullptr;
}

const TJson* JsonSafeArray(const TJson* json, std::string_view name) {
    const TJson* member = Member(json, name);
    return member != nullptr && member->is_array() ? member : nullptr;
}

int JsonSafeInt(const TJson& json, std::string_view name, int defaultValue) {
    const TJson* v = Member(&json, name);
    if (v == nullptr) return defaultValue;
    if (v->is_number()) return IntegerOf(*v, name);
    if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
    if (v->is_string()) {
        int parsed;
        // Unlike a number, an unparsable or out-of-range string gives the default rather than
        // throwing.
        return ParseInt(v->get_ref<const std::string&>(), parsed) ? parsed : defaultValue;
    }
    return defaultValue;
}

bool JsonSafeBool(const TJson& json, std::string_view name, bool defaultValue) {
    const TJson* v = Member(&json, name);
    if (v == nullptr) return defaultValue;
    if (v->is_boolean()) return v->get<bool>();
    // A fraction such as 0.5 throws here instead of reading as true.
    if (v->is_number()) return IntegerOf(*v, name) != 0;
    if (v->is_string()) {
        // Lowercased so "TRUE" matches; other strings, such as "yes", give the default.
        std::string text = v->get<std::string>();
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (text == "true" || text == "1") return true;
        if (text == "false" || text == "0") return false;
    }
    return defaultValue;
}

std::string JsonSafeStr(const TJson& json, std::string_view name, const std::string& defaultValue) {
    const TJson* v = Member(&json, name);
    // A JSON null counts as missing.
    if (v == nullptr || v->is_null()) return defaultValue;
    if (v->is_string()) return v->get<std::string>();
    // Compact text, e.g. 42 gives "42"; with the replace handler, invalid UTF-8 in a nested string
    // becomes U+FFFD instead of throwing.
    return v->dump(-1, ' ', false, TJson::error_handler_t::replace);
}

}  // namespace veltramx
