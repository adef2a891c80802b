/*
 * Tests the conversions between Windows-1252 and UTF-8. Code page bytes go out as UTF-8, and UTF-8
 * comes back with '?' for whatever the code page lacks or cannot decode. DecodeTextFile chooses a
 * byte order mark if present, else UTF-8 if the whole input is valid UTF-8, else the code page.
 * NameFromUtf8 and NameToUtf8 hold a name in the 16-byte field.
 */
#include "profile/TextEncoding.h"

#include <gtest/gtest.h>

using namespace veltramx;

TEST(TextEncoding, Cp1252ToUtf8) {
    EXPECT_EQ(Cp1252ToUtf8("B\xFC"
                           "ro \x80 \x9F"),
              "B\u00fcro \u20ac \u0178");
    EXPECT_EQ(Cp1252ToUtf8("\x81\x8D"), "\u0081\u008d");  // undefined bytes keep their value
}

TEST(TextEncoding, Utf8ToCp1252ReplacesWhatTheCodePageLacks) {
    struct Case {
        const char* utf8;
        const char* cp1252;
    };
    const Case cases[] = {
        {"Office", "Office"},
        {"B\u00fcro \u20ac",
         "B\xFC"
         "ro \x80"},
        {"\u0081", "\x81"},
        {"\u4e2d\u6587", "??"},
        {"\U0001F600!", "?!"},
        {"\xC3", "?"},            // truncated sequence
        {"\xC0\xAF", "??"},       // overlong
        {"\xED\xA0\x80", "???"},  // surrogate
        {"a\xFF"
         "b",
         "a?b"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
}

TEST(TextEncoding, FileTextByByteOrderMarkElseUtf8ElseTheCodePage) {
    const std::pair<std::string, std::string> cases[] = {
        {"\xEF\xBB\xBF[\"\xC3\xBC\"]", "[\"\u00fc\"]"},
        {std::string("\xFF\xFE[\x00\xFC\x00]\x00", 8), "[\u00fc]"},
        {std::string("\xFE\xFF\x00[\xD8\x3D\xDE\x00\x00]", 10), "[\U0001F600]"},
        {"[\"M\xC3\xBCller \xE2\x82\xAC\"]", "[\"M\u00fcller \u20ac\"]"},  // UTF-8 as Linux tools write it
        {"[\"\xFC\"]", "[\"\u00fc\"]"},                                    // Windows-1252
        {"[\"M\xC3\xBC \xFC\"]", "[\"M\u00c3\u00bc \u00fc\"]"},            // not all UTF-8: the code page
        {"plain ASCII", "plain ASCII"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(DecodeTextFile(bytes), text) << bytes;
}

TEST(TextEncoding, WhatTheCodePageCanHold) {
    const std::pair<const char*, bool> cases[] = {
        {"M\u00fcller \u20ac \u0178", true},
        {"", true},
        {"\u0081", true},
        {"\u0141\u00f3d\u017a", false},
        {"\u4e2d", false},
        {"\U0001F600", false},
        {"\xC3", false},  // not UTF-8
    };
    // An empty string fits, while characters outside the code page or bytes that are not UTF-8 do
    // not.
    for (const auto& [text, holds] : cases) EXPECT_EQ(Cp1252CanHold(text), holds) << text;
}

TEST(TextEncoding, NameFieldKeepsSixteenBytes) {
    char name[NameLength];
    std::memset(name, 'x', sizeof name);
    // The cut comes after conversion. ü and ß take one byte each, so the first 16 bytes end at
    // "a".
    NameFromUtf8(name, "Gr\u00fc\u00dfe aus K\u00f6ln am Rhein");
    EXPECT_EQ(std::string(name, 16),
              "Gr\xFC\xDF"
              "e aus K\xF6ln a");
    EXPECT_EQ(NameToUtf8(name), "Gr\u00fc\u00dfe aus K\u00f6ln a");
    NameFromUtf8(name, "\u4e2d");
    // The unmappable character becomes one '?', and the rest of the field is zero-filled.
    EXPECT_EQ(NameToUtf8(name), "?");
    EXPECT_EQ(name[1], 0);
    NameFromUtf8(name, std::string("a\0b", 3));  // text ends at the zero
    EXPECT_EQ(std::string(name, 3), std::string("a\0\0", 3));
}
