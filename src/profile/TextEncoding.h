// Text encodings met at the edges of the profile formats: the adapter's names are
// Windows-1252 bytes, documents and the display use UTF-8.
#pragma once

#include "profile/ProfileTypes.h"

#include <string>
#include <string_view>

namespace veltramx {

// Windows-1252 bytes as UTF-8. The five bytes the code page leaves undefined map to
// the C1 controls of the same value, so every byte string survives a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 as Windows-1252 bytes; a character outside the code page, and any byte that is
// not valid UTF-8, becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);

// The text of a file as UTF-8: a UTF-8 or UTF-16 (either byte order) byte-order mark
// selects that encoding, otherwise the bytes are read as Windows-1252.
std::string DecodeTextFile(std::string_view bytes);

// A 16-byte name field (text up to the first zero byte) as UTF-8, and back: the text is
// converted to Windows-1252 and cut at a zero character; at most 16 bytes are kept and
// the rest is zero.
std::string NameToUtf8(const char (&name)[NameLength]);
void NameFromUtf8(char (&name)[NameLength], std::string_view utf8);

}  // namespace veltramx
