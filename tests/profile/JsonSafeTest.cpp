/*
 * Tests the JsonSafe accessors on one shared document that has a member of each kind.
 * JsonSafeObject and JsonSafeArray return a pointer to a member only when it has that kind, and
 * nullptr otherwise, even for a null or non-object parent. JsonSafeInt, JsonSafeBool and
 * JsonSafeStr convert what they can, return the caller's default for a missing, null or
 * unconvertible member, and throw EJsonConversionError for some numbers.
 */
#include "profile/JsonSafe.h"

#include <gtest/gtest.h>

using namespace veltramx;

namespace {
const TJson Doc = TJson::parse(R"({
  "int": 42, "neg": -7, "big": 2147483648, "frac": 1.5, "exp": 1e2, "t": true, "f": false,
  "s_int": "17", "s_neg": "-3", "s_text": "yes", "s_frac": "1.5", "s_true": "TRUE", "s_one": "1",
  "s_false": "False", "s_zero": "0", "null": null, "obj": {"a": 1}, "arr": [1, 2]
})");
}

TEST(JsonSafe, ObjectAndArrayOnlyOfTheirKind) {
    EXPECT_EQ(JsonSafeObject(&Doc, "obj"), &Doc["obj"]);
    EXPECT_EQ(JsonSafeObject(&Doc, "arr"), nullptr);
    EXPECT_EQ(JsonSafeObject(&Doc, "missing"), nullptr);
    EXPECT_EQ(JsonSafeObject(nullptr, "obj"), nullptr);
    EXPECT_EQ(JsonSafeObject(&Doc["arr"], "obj"), nullptr);
    EXPECT_EQ(JsonSafeArray(&Doc, "arr"), &Doc["arr"]);
    EXPECT_EQ(JsonSafeArray(&Doc, "obj"), nullptr);
}

// Booleans read as 1 and 0, integer strings are parsed, and anything else falls back to 99;
// numbers that are too large or not whole (2147483648, 1.5 and 1e2) throw instead of falling back.
TEST(JsonSafe, Int) {
    const std::pair<const char*, int> cases[] = {
        {"int", 42},    {"neg", -7},    {"t", 1},     {"f", 0},    {"s_int", 17}, {"s_neg", -3},
        {"s_text", 99}, {"s_frac", 99}, {"null", 99}, {"obj", 99}, {"arr", 99},   {"missing", 99},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(JsonSafeInt(Doc, name, 99), expected) << name;
    for (const char* name : {"big", "frac", "exp"})
        EXPECT_THROW(JsonSafeInt(Doc, name, 0), EJsonConversionError) << name;
}

// "TRUE" and "1" read as true, "False" and "0" as false; other strings, null and arrays give the
// default, so "s_text" follows it; a nonzero integer is true and a fraction throws.
TEST(JsonSafe, Bool) {
    const std::pair<const char*, bool> trueDefault[] = {
        {"t", true},        {"f", false},      {"int", true},    {"s_true", true}, {"s_one", true},
        {"s_false", false}, {"s_zero", false}, {"s_text", true}, {"null", true},   {"arr", true},
    };
    for (const auto& [name, expected] : trueDefault) EXPECT_EQ(JsonSafeBool(Doc, name, true), expected) << name;
    EXPECT_FALSE(JsonSafeBool(Doc, "s_text", false));
    EXPECT_THROW(JsonSafeBool(Doc, "frac", false), EJsonConversionError);
}

// Values that are not strings come back as their compact JSON text; only null and missing members
// give the default.
TEST(JsonSafe, Str) {
    const std::pair<const char*, const char*> cases[] = {
        {"s_text", "yes"},     {"int", "42"},    {"t", "true"},    {"f", "false"},
        {"obj", R"({"a":1})"}, {"arr", "[1,2]"}, {"null", "dflt"}, {"missing", "dflt"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(JsonSafeStr(Doc, name, "dflt"), expected) << name;
}
