// The one way in for JSON text from outside the program: profile files, set documents,
// settings, data files, package and update manifests, device replies. Whatever the text
// holds, reading it costs time and memory in proportion to its length and never deep
// recursion, so that later readers (the tolerant getters, dump()) can walk the result
// without running out of stack.
#pragma once

#include "profile/JsonFwd.h"
#include "profile/JsonSafe.h"

#include <cstddef>
#include <string_view>

namespace veltramx {

struct TJsonLimits {
    std::size_t MaxBytes;
    // Nesting of objects and arrays; the document itself is level 1.
    int MaxDepth;
    // Members of one object or elements of one array.
    std::size_t MaxElements;
};

// No document of ours nests beyond eight levels or holds more than a few hundred
// elements in one place; a profile list of 10000 profiles takes 11 MB in memory.
inline constexpr TJsonLimits ProfileDocumentLimits{std::size_t{16} << 20, 64, 10000};
// Settings, data files, manifests and device replies: a few kilobytes each.
inline constexpr TJsonLimits SmallDocumentLimits{std::size_t{1} << 20, 64, 10000};

// Parses UTF-8 JSON text in one pass. Raises EJsonReadError, whose message says what is
// wrong, for text that is not one JSON document (also when anything but white space, a
// zero byte included, follows it) or that exceeds the limits. Members of an object that
// share a name keep the first one's place and the last one's value.
TJson ParseJsonDocument(std::string_view utf8, const TJsonLimits& limits);

}  // namespace veltramx
