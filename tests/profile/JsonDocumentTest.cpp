/*
 * Tests ParseJsonDocument, which reads exactly one JSON document within a TJsonLimits and throws
 * EJsonReadError with a reason otherwise. The Tight limits allow 40 bytes, 3 levels of nesting and
 * 4 elements per container, as the expected messages show. Nested, Array and Object build
 * documents that sit exactly at each limit or one step past it. Further tests check that huge
 * nesting is refused without recursion, how repeated member names merge, and that accepted text
 * reads the same as with the plain nlohmann parser.
 */
#include "profile/JsonDocument.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace veltramx;

namespace {

// Small limits, so that each case shows its edge with a few bytes.
constexpr TJsonLimits Tight{40, 3, 4};

// Nested(3) is "[[[]]]": three levels, which is accepted, while Nested(4) is refused.
std::string Nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// Array(4) gives "[0,0,0,0]", the largest array Tight allows.
std::string Array(int elements) {
    std::string text = "[";
    for (int i = 0; i < elements; ++i) text += i ? ",0" : "0";
    return text + "]";
}

// Object(2) gives {"0":0,"1":0}; the member names count up from zero.
std::string Object(int members) {
    std::string text = "{";
    for (int i = 0; i < members; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
    return text + "}";
}

}  // namespace

TEST(JsonDocument, AcceptsDocumentsWithinTheLimits) {
    const std::pair<const char*, std::string> cases[] = {
        {"object", R"({"a":[1,true,null,2.5]})"},
        {"white space around", " \r\n\t[] \n"},
        {"byte-order mark", "\xEF\xBB\xBF[]"},
        {"deepest", Nested(3)},
        {"longest array", Array(4)},
        {"largest object", Object(4)},
        {"scalar", "7"},
    };
    for (const auto& [name, text] : cases) EXPECT_NO_THROW(ParseJsonDocument(text, Tight)) << name;
    EXPECT_EQ(ParseJsonDocument(R"({"b":[1,{"c":"\u00fc"}],"a":-2})", Tight).dump(), R"({"b":[1,{"c":"ü"}],"a":-2})");
}

TEST(JsonDocument, RefusesWhatIsNotOneDocumentWithinTheLimits) {
    // Messages are compared as prefixes; zero-byte positions count from 1, so the NUL at index 2
    // of "[]\0junk" is reported as byte 3, and "too long" has 42 bytes against the cap of 40.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"empty", "", "not valid JSON (parse error at line 1, column 1"},
        {"trailing bytes", "[] x", "not valid JSON (parse error at line 1, column 4"},
        {"second document", "[][]", "not valid JSON ("},
        {"zero byte and junk after it", std::string("[]\0junk", 7), "not valid JSON (a zero byte at byte 3)"},
        {"zero byte in a string", std::string("[\"a\0\"]", 6), "not valid JSON (a zero byte at byte 4)"},
        {"not UTF-8", "[\"\xFC\"]", "not valid JSON (parse error"},
        {"too long", "[" + std::string(40, ' ') + "]", "the document is longer than 40 bytes"},
        {"too deep", Nested(4), "the document nests deeper than 3 levels"},
        {"too deep inside an object", R"({"a":{"b":{"c":[]}}})", "the document nests deeper than 3 levels"},
        {"too many elements", Array(5), "an object or array holds more than 4 elements"},
        {"too many members", Object(5), "an object or array holds more than 4 elements"},
    };
    for (const auto& [name, text, message] : cases) {
        try {
            ParseJsonDocument(text, Tight);
            ADD_FAILURE() << "accepted: " << name;
        } catch (const EJsonReadError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(message)) << name << ": " << e.what();
        }
    }
}

// The deep nesting sits inside an object member as well as at the top, and the real
// ProfileDocumentLimits apply.
TEST(JsonDocument, HostileDocumentsAreRefusedWithoutRecursion) {
    // Hundreds of thousands of levels: each would cost a stack frame in a recursive reader.
    const std::string deepName = R"({"name":)" + std::string(300000, '{') + std::string(300000, '}') + "}";
    const std::string deepArray = Nested(1000000);
    for (const std::string* text : {&deepName, &deepArray})
        EXPECT_THROW(ParseJsonDocument(*text, ProfileDocumentLimits), EJsonReadError);
}

TEST(JsonDocument, RepeatedNamesKeepTheFirstPlaceAndTheLastValue) {
    // Both ways of finding them: a small object compares pairs, a large one hashes.
    std::string large = R"({"x":1,)";
    for (int i = 0; i < 40; ++i) large += "\"m" + std::to_string(i) + "\":0,";
    large += R"("x":2})";
    // Each expected dump keeps a repeated name at its first position and gives it the value of its
    // last occurrence, even when the value changes kind.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {R"({"a":{"z":1},"a":[]})", R"({"a":[]})"},
        {R"({"a":1,"b":2})", R"({"a":1,"b":2})"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseJsonDocument(text, SmallDocumentLimits).dump(), expected) << text;
    const TJson merged = ParseJsonDocument(large, SmallDocumentLimits);
    // The large object has 42 members in the text; the repeated x merges them to 41.
    EXPECT_EQ(merged.size(), 41u);
    EXPECT_EQ(merged.begin().key(), "x");
    EXPECT_EQ(merged["x"], 2);
}

// Covers the largest unsigned and smallest signed 64-bit integers, a huge double, a surrogate-pair
// escape, and empty containers.
TEST(JsonDocument, ReadsWhatThePlainParserReads) {
    const std::string text =
        R"({"n":[0,-1,18446744073709551615,-9223372036854775808,1e300,0.5],"s":"\ud83d\ude00\n","e":{},"l":[[]]})";
    EXPECT_EQ(ParseJsonDocument(text, SmallDocumentLimits), TJson::parse(text));
}
