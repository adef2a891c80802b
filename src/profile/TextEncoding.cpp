/*
 * Converts between Windows-1252 bytes, UTF-8 and UTF-16 without a library codec. NextUtf8 is the
 * only UTF-8 decoder; validation, conversion to the code page and the fit check all step through
 * text with it, so they share its rule that a bad byte costs one replacement and one byte. Bytes
 * 0x80..0x9F go through Cp1252High and all other bytes to the code point of the same value, and
 * AppendUtf8 writes every UTF-8 result. Name fields pass through the code page and stay
 * zero-padded to 16 bytes.
 */
#include "profile/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace veltramx {
namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// U+FFFD, the Unicode replacement character.
constexpr char32_t Replacement = 0xFFFD;

// Writes one code point as 1 to 4 UTF-8 bytes chosen by its range; for example U+00E9 is below
// 0x800 and gives 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Stops at the first bad sequence; an empty string counts as valid.
bool IsValidUtf8(std::string_view bytes) {
    char32_t cp;
    for (std::size_t pos = 0; pos < bytes.size();)
        if (!NextUtf8(bytes, pos, cp)) return false;
    return true;
}

// The code page's byte for a character; nullopt when it has none.
std::optional<char> ToCp1252(char32_t cp) {
    // ASCII and 0xA0..0xFF are the same byte; 0x80..0x9F are found only by searching the table, so
    // other C1 code points get nullopt.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < Cp1252High.size(); ++i)
        if (Cp1252High[i] == cp) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// Reads 16-bit units in the given byte order. A high surrogate followed by a low one is combined,
// e.g. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600; a lone surrogate becomes U+FFFD,
// as does a trailing odd byte.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    const auto unit = [&](std::size_t i) -> char16_t {
        const auto b0 = static_cast<std::uint8_t>(bytes[i]);
        const auto b1 = static_cast<std::uint8_t>(bytes[i + 1]);
        return static_cast<char16_t>(bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0);
    };
    std::string out;
    const std::size_t units = bytes.size() / 2;
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t u = unit(2 * i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            const char16_t low = unit(2 * (i + 1));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        AppendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? Replacement : char32_t(u));
    }
    if (bytes.size() % 2 != 0) AppendUtf8(out, Replacement);
    return out;
}

}  // namespace

// Requires pos < s.size(), since the lead byte is read before any check. The lead byte selects the
// number of continuation bytes and the smallest code point that length may hold.
bool NextUtf8(std::string_view s, std::size_t& pos, char32_t& cp) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    const std::uint8_t lead = byte(pos);
    const auto invalid = [&] {
        ++pos;
        cp = Replacement;
        return false;
    };
    int extra;
    char32_t minimum;
    if (lead < 0x80) {
        ++pos;
        cp = lead;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return invalid();
    }
    // The last continuation byte sits at pos + extra, so that index must still be inside the text.
    if (pos + extra >= s.size()) return invalid();
    for (int i = 1; i <= extra; ++i) {
        const std::uint8_t b = byte(pos + i);
        if ((b & 0xC0) != 0x80) return invalid();
        // E.g. E2 82 AC: 0x2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // A value below the length's minimum is overlong, e.g. C0 80 decodes to 0 < 0x80 and is
    // rejected.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return invalid();
    pos += 1 + extra;
    return true;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // A lower bound only: bytes from 0x80 on take two or three UTF-8 bytes.
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        AppendUtf8(out, (b >= 0x80 && b < 0xA0) ? char32_t(Cp1252High[b - 0x80]) : char32_t(b));
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    char32_t cp;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const bool valid = NextUtf8(utf8, pos, cp);
        out += valid ? ToCp1252(cp).value_or('?') : '?';
    }
    return out;
}

bool IsCp1252Character(char32_t cp) { return ToCp1252(cp).has_value(); }

// Empty text gives true.
bool Cp1252CanHold(std::string_view utf8) {
    char32_t cp;
    for (std::size_t pos = 0; pos < utf8.size();)
        if (!NextUtf8(utf8, pos, cp) || !IsCp1252Character(cp)) return false;
    return true;
}

std::string DecodeTextFile(std::string_view bytes) {
    // After a UTF-8 mark the rest is returned as it is, without checking it.
    if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE")) return Utf16ToUtf8(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return Utf16ToUtf8(bytes.substr(2), true);
    // What Linux editors and tools write; text in the old code page is almost never valid UTF-8.
    if (IsValidUtf8(bytes)) return std::string(bytes);
    return Cp1252ToUtf8(bytes);
}

std::string NameToUtf8(const char (&name)[NameLength]) {
    // NameByteLength stops at 16, so a full field with no zero byte is still read safely within
    // its bounds.
    return Cp1252ToUtf8(std::string_view(name, static_cast<std::size_t>(NameByteLength(name))));
}

void NameFromUtf8(char (&name)[NameLength], std::string_view utf8) {
    // The text ends at a zero byte; nothing after it is kept, so the field stays canonical.
    std::string bytes = Utf8ToCp1252(utf8);
    // find gives npos when there is no zero byte, so it then does not limit the length; each code
    // page character is one byte, so 20 characters keep the first 16.
    bytes.resize(std::min({bytes.size(), bytes.find('\0'), std::size_t{NameLength}}));
    // Zero padding matters because records compare with memcmp: stale bytes after the text would
    // make equal names unequal.
    std::memset(name, 0, NameLength);
    std::memcpy(name, bytes.data(), bytes.size());
}

}  // namespace veltramx
