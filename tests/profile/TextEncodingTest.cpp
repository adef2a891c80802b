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

TEST(TextEncoding, FileTextByByteOrderMark) {
    EXPECT_EQ(DecodeTextFile("\xEF\xBB\xBF[\"\xC3\xBC\"]"), "[\"\u00fc\"]");
    EXPECT_EQ(DecodeTextFile(std::string("\xFF\xFE[\x00\xFC\x00]\x00", 8)), "[\u00fc]");
    EXPECT_EQ(DecodeTextFile(std::string("\xFE\xFF\x00[\xD8\x3D\xDE\x00\x00]", 10)), "[\U0001F600]");
    EXPECT_EQ(DecodeTextFile("[\"\xFC\"]"), "[\"\u00fc\"]");
}

TEST(TextEncoding, NameFieldKeepsSixteenBytes) {
    char name[NameLength];
    std::memset(name, 'x', sizeof name);
    NameFromUtf8(name, "Gr\u00fc\u00dfe aus K\u00f6ln am Rhein");
    EXPECT_EQ(std::string(name, 16),
              "Gr\xFC\xDF"
              "e aus K\xF6ln a");
    EXPECT_EQ(NameToUtf8(name), "Gr\u00fc\u00dfe aus K\u00f6ln a");
    NameFromUtf8(name, "\u4e2d");
    EXPECT_EQ(NameToUtf8(name), "?");
    EXPECT_EQ(name[1], 0);
    NameFromUtf8(name, std::string("a\0b", 3));  // text ends at the zero
    EXPECT_EQ(std::string(name, 3), std::string("a\0\0", 3));
}
