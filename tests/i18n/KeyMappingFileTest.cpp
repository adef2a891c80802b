/*
 * Checks how TKeyMappingList::LoadFromJSON reacts to malformed, empty, mistyped and UTF-16 JSON
 * files written into a temporary directory. Each parameterized case first loads a valid one-entry
 * file and then the case file into the same list. The expected entry count therefore shows whether
 * a failing load clears the list, keeps what it had, or leaves it partly filled. EDataFileError is
 * the only exception these tests expect.
 */
#include "i18n/JsonFile.h"
#include "i18n/KeyMapping.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace veltramx;
using veltramx::test::TempDir;

namespace {

// Content holds the raw bytes of the file. Throws says whether LoadFromJSON must throw
// EDataFileError. Entries is the list size expected after the call, even when it throws.
struct FileCase {
    const char* Name;
    std::string Content;
    bool Throws;
    std::size_t Entries;
};

class KeyMappingFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(KeyMappingFileTest, LoadsOrFailsAsDocumented) {
    TempDir dir;
    veltramx::test::WriteFile(dir.File("layout.json"), GetParam().Content);
    TKeyMappingList list;
    // Loading one entry first gives a count of 0 its meaning: the earlier entry was discarded by
    // the failing load, not merely left in place.
    veltramx::test::WriteFile(dir.File("good.json"), R"({"key_mapping": [{"vk": 1, "hid": 2}]})");
    list.LoadFromJSON(QString::fromStdString(dir.File("good.json").string()));
    const QString path = QString::fromStdString(dir.File("layout.json").string());
    if (GetParam().Throws)
        EXPECT_THROW(list.LoadFromJSON(path), EDataFileError);
    else
        EXPECT_NO_THROW(list.LoadFromJSON(path));
    EXPECT_EQ(list.Entries().size(), GetParam().Entries);
}

// Text that is not JSON, an empty file, 100 nested arrays, a root array and a non-array
// key_mapping all throw and leave 0 entries. A root without key_mapping, or with null, loads
// without error and gives 0 entries. In ElementNotObject the load throws yet leaves 3 entries, one
// per array element. A leading UTF-8 byte-order mark is skipped.
INSTANTIATE_TEST_SUITE_P(
    Files, KeyMappingFileTest,
    ::testing::Values(FileCase{"NotJson", "this is not { json", true, 0}, FileCase{"Empty", "", true, 0},
                      FileCase{"TooDeep", std::string(100, '[') + std::string(100, ']'), true, 0},
                      FileCase{"NoMember", R"({"other": 1})", false, 0},
                      FileCase{"NullMember", R"({"key_mapping": null})", false, 0},
                      FileCase{"RootArray", R"([{"vk": 1, "hid": 2}])", true, 0},
                      FileCase{"MemberNotArray", R"({"key_mapping": {"vk": 1}})", true, 0},
                      FileCase{"ElementNotObject", R"({"key_mapping": [{"vk": 1, "hid": 2}, 7, {"vk": 3, "hid": 4}]})",
                               true, 3},
                      FileCase{"ByteOrderMark", "\xEF\xBB\xBF{\"key_mapping\": [{\"vk\": 65, \"hid\": 4}]}", false, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

// Once "x" is met, the load throws but keeps one entry per element. Only the first entry is filled
// (HID 2). The string element and the valid object after it keep 0, not the -1 that a read entry
// gets for a missing member, so they were never read.
TEST(KeyMappingFile, ElementThatIsNotAnObjectLeavesEmptyEntriesFromThereOn) {
    TempDir dir;
    veltramx::test::WriteFile(dir.File("l.json"),
                              R"({"key_mapping": [{"vk": 1, "hid": 2}, "x", {"vk": 3, "hid": 4}]})");
    TKeyMappingList list;
    EXPECT_THROW(list.LoadFromJSON(QString::fromStdString(dir.File("l.json").string())), EDataFileError);
    ASSERT_EQ(list.Entries().size(), 3u);
    EXPECT_EQ(list.Entries()[0].HID, 2);
    EXPECT_EQ(list.Entries()[1].HID, 0);
    EXPECT_EQ(list.Entries()[2].VK, 0);
}

// A member of the wrong JSON kind counts as missing: numbers become -1 and strings become empty.
// Labels are read per language, so the number under "de" gives "" while the string under "en" is
// kept.
TEST(KeyMappingFile, WrongKindsGiveDefaults) {
    TempDir dir;
    veltramx::test::WriteFile(
        dir.File("l.json"),
        R"({"key_mapping": [{"vk": "65", "hid": [4], "char": 1, "labels": {"de": 5, "en": "A"}}]})");
    TKeyMappingList list;
    list.LoadFromJSON(QString::fromStdString(dir.File("l.json").string()));
    const TKeyMapping& entry = list.Entries().at(0);
    EXPECT_EQ(entry.VK, -1);
    EXPECT_EQ(entry.HID, -1);
    EXPECT_EQ(entry.Char, "");
    EXPECT_EQ(entry.LabelDE, "");
    EXPECT_EQ(entry.LabelEN, "A");
}

// A file that cannot be opened also throws, and it clears the entry loaded before rather than
// keeping the previous layout.
TEST(KeyMappingFile, MissingFileThrowsAndEmptiesTheList) {
    TempDir dir;
    veltramx::test::WriteFile(dir.File("good.json"), R"({"key_mapping": [{"vk": 1, "hid": 2}]})");
    TKeyMappingList list;
    list.LoadFromJSON(QString::fromStdString(dir.File("good.json").string()));
    EXPECT_THROW(list.LoadFromJSON(QString::fromStdString(dir.File("missing.json").string())), EDataFileError);
    EXPECT_TRUE(list.Entries().empty());
}

TEST(KeyMappingFile, Utf16WithByteOrderMarkIsRead) {
    TempDir dir;
    const QString text =
        QStringLiteral("{\"key_mapping\": [{\"vk\": 220, \"hid\": 53, \"char\": \"^\", \"shift_char\": \"°\"}]}");
    // FF FE is the little-endian UTF-16 byte-order mark. The appended code units are raw bytes
    // from QString's storage in the host's byte order, so they match that mark on a little-endian
    // host.
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    veltramx::test::WriteFile(dir.File("l.json"), bytes.toStdString());
    TKeyMappingList list;
    list.LoadFromJSON(QString::fromStdString(dir.File("l.json").string()));
    ASSERT_EQ(list.Entries().size(), 1u);
    // ° lies outside ASCII, so reading it back correctly shows the file was decoded as UTF-16.
    EXPECT_EQ(list.Entries()[0].ShiftChar, "°");
}

}  // namespace
