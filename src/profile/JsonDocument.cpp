#include "profile/JsonDocument.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace veltramx {
namespace {

using TMembers = TJson::object_t;
// The plain vector under the ordered map: appending there skips the map's search for an
// equal name, which would make every member cost as much as all before it.
using TMemberVector = TMembers::Container;

// nlohmann prefixes its messages with an id such as "[json.exception.parse_error.101] ".
std::string WithoutExceptionId(const char* message) {
    std::string text = message;
    if (text.starts_with("[json.exception.")) {
        const auto end = text.find("] ");
        if (end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}

// Objects of our documents hold a dozen members; comparing each pair is cheaper there
// than hashing.
constexpr std::size_t PairwiseCheckLimit = 16;

bool HasRepeatedNames(const TMembers& members) {
    if (members.size() <= PairwiseCheckLimit) {
        for (auto later = members.begin(); later != members.end(); ++later)
            for (auto earlier = members.begin(); earlier != later; ++earlier)
                if (earlier->first == later->first) return true;
        return false;
    }
    std::unordered_set<std::string_view> seen;
    seen.reserve(members.size());
    for (const auto& member : members)
        if (!seen.insert(member.first).second) return true;
    return false;
}

// A repeated name keeps its first place and takes the last value, as nlohmann's own
// parser does.
void MergeRepeatedNames(TMembers& members) {
    TMembers merged;
    std::unordered_map<std::string_view, std::size_t> placeOf;
    for (auto& [name, value] : members) {
        const auto [place, isNew] = placeOf.try_emplace(name, merged.size());
        if (isNew)
            static_cast<TMemberVector&>(merged).emplace_back(name, std::move(value));
        else
            (merged.begin() + static_cast<std::ptrdiff_t>(place->second))->second = std::move(value);
    }
    members = std::move(merged);
}

// Builds the document from the parser's events with an explicit stack of the open
// objects and arrays; each event costs the same however large the document already is.
class TDocumentBuilder {
public:
    using number_integer_t = TJson::number_integer_t;
    using number_unsigned_t = TJson::number_unsigned_t;
    using number_float_t = TJson::number_float_t;
    using string_t = TJson::string_t;
    using binary_t = TJson::binary_t;

    explicit TDocumentBuilder(const TJsonLimits& limits) : FLimits(limits) {}

    bool null() { return Add(nullptr) != nullptr; }
    bool boolean(bool value) { return Add(value) != nullptr; }
    bool number_integer(number_integer_t value) { return Add(value) != nullptr; }
    bool number_unsigned(number_unsigned_t value) { return Add(value) != nullptr; }
    bool number_float(number_float_t value, const string_t&) { return Add(value) != nullptr; }
    bool string(string_t& value) { return Add(std::move(value)) != nullptr; }
    bool binary(binary_t&) { return Fail("binary data is not JSON text"); }

    bool start_object(std::size_t) { return Open(TJson::value_t::object); }
    bool key(string_t& name) {
        if (FOpen.back()->size() >= FLimits.MaxElements) return TooManyElements();
        FName = std::move(name);
        return true;
    }
    bool end_object() {
        TMembers& members = FOpen.back()->get_ref<TMembers&>();
        if (members.size() > 1 && HasRepeatedNames(members)) MergeRepeatedNames(members);
        FOpen.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return Open(TJson::value_t::array); }
    bool end_array() {
        FOpen.pop_back();
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        return Fail("not valid JSON (" + WithoutExceptionId(error.what()) + ")");
    }

    TJson TakeDocument() { return std::move(FDocument); }
    const std::optional<std::string>& Error() const { return FError; }

private:
    // The new value's place in the document, or nullptr when a limit stops the parse.
    TJson* Add(TJson&& value) {
        if (FOpen.empty()) {
            FDocument = std::move(value);
            return &FDocument;
        }
        TJson& container = *FOpen.back();
        if (container.is_object()) {
            TMemberVector& members = container.get_ref<TMembers&>();
            members.emplace_back(std::move(FName), std::move(value));
            return &members.back().second;
        }
        TJson::array_t& elements = container.get_ref<TJson::array_t&>();
        if (elements.size() >= FLimits.MaxElements) {
            TooManyElements();
            return nullptr;
        }
        elements.push_back(std::move(value));
        return &elements.back();
    }

    bool Open(TJson::value_t kind) {
        if (FOpen.size() >= static_cast<std::size_t>(FLimits.MaxDepth))
            return Fail("the document nests deeper than " + std::to_string(FLimits.MaxDepth) + " levels");
        TJson* opened = Add(TJson(kind));
        if (opened == nullptr) return false;
        FOpen.push_back(opened);
        return true;
    }

    bool TooManyElements() {
        return Fail("an object or array holds more than " + std::to_string(FLimits.MaxElements) + " elements");
    }

    bool Fail(std::string message) {
        if (!FError) FError = std::move(message);
        return false;
    }

    const TJsonLimits& FLimits;
    TJson FDocument;
    // The objects and arrays not yet closed, innermost last. Each is the last value of the
    // one before it, so adding to the innermost never moves the others.
    std::vector<TJson*> FOpen;
    string_t FName;
    std::optional<std::string> FError;
};

}  // namespace

TJson ParseJsonDocument(std::string_view utf8, const TJsonLimits& limits) {
    if (utf8.size() > limits.MaxBytes)
        throw EJsonReadError("the document is longer than " + std::to_string(limits.MaxBytes) + " bytes");
    // The parser takes a zero byte for the end of the text and would not look beyond it.
    if (const void* zero = std::memchr(utf8.data(), 0, utf8.size()))
        throw EJsonReadError("not valid JSON (a zero byte at byte " +
                             std::to_string(static_cast<const char*>(zero) - utf8.data() + 1) + ")");
    TDocumentBuilder builder(limits);
    if (!TJson::sax_parse(utf8, &builder, TJson::input_format_t::json, true))
        throw EJsonReadError(builder.Error().value_or("not valid JSON"));
    return builder.TakeDocument();
}

}  // namespace veltramx
