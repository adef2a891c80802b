// Text encodings met at the edges of the profile formats: the adapter's names are
// Windows-1252 bytes, documents and the display use UTF-8.
#pragma once

#include "profile/ProfileTypes.h"

#include <string>
#include <string_view>

namespace veltramx {

// Decodes the UTF-8 character at pos and moves pos past it. A byte that does not start a
// valid character (overlong, surrogate, out of range, truncated) gives false and U+FFFD,
// and pos moves one byte on.
bool NextUtf8(std::string_view text, std::size_t& pos, char32_t& cp);

// Windows-1252 bytes as UTF-8. The five bytes the code page leaves undefined map to
// the C1 controls of the same value, so every byte string survives a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 as Windows-1252 bytes; a character outside the code page, and any byte that is
// not valid UTF-8, becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);

// Whether the code page has the character, or every character of the UTF-8 text (false
// for text that is not valid UTF-8).
bool IsCp1252Character(char32_t cp);
bool Cp1252CanHold(std::string_view utf8);

// The text of a file as UTF-8: a UTF-8 or UTF-16 (either byte order) byte-order mark
// selects that encoding; without one, bytes that are valid UTF-8 are taken as UTF-8 and
// all others as Windows-1252.
std::string DecodeTextFile(std::string_view bytes);

// A 16-byte name field (text up to the first zero byte) as UTF-8, and back: the text is
// converted to Windows-1252 and cut at a zero character; at most 16 bytes are kept and
// the rest is zero.
std::string NameToUtf8(const char (&name)[NameLength]);
void NameFromUtf8(char (&name)[NameLength], std::string_view utf8);

}  // namespace veltramx
