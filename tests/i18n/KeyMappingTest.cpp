#include "i18n/KeyMapping.h"
#include "i18n/KeySequenceText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace veltramx;
using veltramx::test::TempDir;

namespace {

// A small layout: the A key twice (the first one wins), a key without vk, one without hid.
constexpr const char* SmallLayout = R"({"key_mapping": [
  {"vk": 65, "hid": 4, "char": "a", "shift_char": "A", "altgr_char": "æ", "labels": {"de": "A-de", "en": "A-en"}},
  {"vk": 49, "hid": 30, "char": "1", "shift_char": "!", "labels": {"de": "1", "en": "1"}},
  {"vk": 81, "hid": 30, "char": "x", "labels": {"de": "second", "en": "second"}},
  {"hid": 47, "char": "ü", "shift_char": "Ü", "labels": {"de": "Ü", "en": "Ue"}},
  {"vk": 90, "char": "z", "labels": {"de": "Z"}},
  {"vk": 66, "hid": 5, "char": "b", "shift_char": "B", "altgr_char": "B", "labels": {"de": "B", "en": "B"}}
]})";

class KeyMappingTest : public ::testing::Test {
protected:
    void SetUp() override {
        veltramx::test::WriteFile(Dir.File("layout.json"), SmallLayout);
        List.LoadFromJSON(QString::fromStdString(Dir.File("layout.json").string()));
    }
    TempDir Dir;
    TKeyMappingList List;
};

TEST_F(KeyMappingTest, ReadsEveryMemberAndDefaultsMissingOnes) {
    ASSERT_EQ(List.Entries().size(), 6u);
    const TKeyMapping& noHid = List.Entries()[4];
    EXPECT_EQ(noHid.VK, 90);
    EXPECT_EQ(noHid.HID, -1);
    EXPECT_EQ(noHid.LabelDE, "Z");
    EXPECT_EQ(noHid.LabelEN, "");
    EXPECT_EQ(noHid.ShiftChar, "");
    EXPECT_EQ(List.Entries()[3].VK, -1);
}

TEST_F(KeyMappingTest, FirstEntryInFileOrderWins) {
    EXPECT_EQ(List.HIDToLabel(30, "en"), "1");
    TKeyMapping entry;
    ASSERT_TRUE(List.TryGetEntry(30, entry));
    EXPECT_EQ(entry.VK, 49);
}

TEST_F(KeyMappingTest, LabelLanguageIsEnglishOnlyForEn) {
    EXPECT_EQ(List.HIDToLabel(4, "EN"), "A-en");
    EXPECT_EQ(List.HIDToLabel(4, "fr"), "A-de");
    EXPECT_EQ(List.HIDToLabel(4, "de"), "A-de");
    EXPECT_EQ(List.HIDToLabel(200, "en"), "[HID 200]");
}

TEST_F(KeyMappingTest, EntriesWithoutCodesAreNeverFound) {
    EXPECT_EQ(List.VKToHID(-1), 0);
    EXPECT_EQ(List.VKToHID(90), -1);
    EXPECT_EQ(List.VKToHID(1234), 0);
    EXPECT_EQ(List.HIDToLabel(-1, "de"), "[HID -1]");
}

TEST_F(KeyMappingTest, CharacterLookups) {
    EXPECT_EQ(List.CharToHID(U'ü', "de"), 47);  // label "Ü", compared without case
    EXPECT_EQ(List.CharToHID(U'ü', "en"), 0);
    EXPECT_EQ(List.CharToHID(U'a', "fr"), 0);
    EXPECT_EQ(List.CharToHIDSmart(U'A', false), 0);
    EXPECT_EQ(List.CharToHIDSmart(U'A', true), 4);
    EXPECT_EQ(List.CharToHIDSmart(U'a', false), 4);
    TKeyMapping entry;
    ASSERT_TRUE(List.TryGetEntryForChar(U'æ', entry));
    EXPECT_EQ(entry.HID, 4);
    EXPECT_FALSE(List.TryGetEntryForChar(U'Æ', entry));
}

TEST_F(KeyMappingTest, GetCharForPrefersAltGrOverShiftAndIgnoresOtherBits) {
    EXPECT_EQ(List.GetCharFor(4, 0x42), "æ");
    EXPECT_EQ(List.GetCharFor(4, 0x02), "A");
    EXPECT_EQ(List.GetCharFor(4, 0x20), "a");  // right Shift is not a character level
    EXPECT_EQ(List.GetCharFor(4, 0x00), "a");
    EXPECT_EQ(List.GetCharFor(99, 0x00), "");
}

TEST_F(KeyMappingTest, FromStringLeavesUntypableCharactersEmpty) {
    TKeySequence sequence;
    FromString(sequence, QStringLiteral("a%A"), List);
    EXPECT_EQ(sequence.KeyCodes[0], 4);
    EXPECT_EQ(sequence.Modifiers[0], 0);
    EXPECT_EQ(sequence.KeyCodes[1], 0);
    EXPECT_EQ(sequence.Modifiers[1], 0);
    EXPECT_EQ(sequence.KeyCodes[2], 4);
    EXPECT_EQ(sequence.Modifiers[2], 0x02);
    EXPECT_EQ(ToString(sequence, List), "a");         // the text ends at the empty step
    FromString(sequence, QStringLiteral("z"), List);  // its entry has no usage
    EXPECT_TRUE(sequence.IsEmpty());
}

TEST_F(KeyMappingTest, FromStringTakesAtMost32Characters) {
    TKeySequence sequence;
    FromString(sequence, QString(40, QLatin1Char('a')), List);
    for (int step = 0; step < KeySequenceSteps; ++step) EXPECT_EQ(sequence.KeyCodes[step], 4) << step;
    EXPECT_EQ(ToString(sequence, List), QString(32, QLatin1Char('a')));
}

TEST_F(KeyMappingTest, FromStringPrefersAltGrWhenCharacterIsOnBothLevels) {
    TKeySequence sequence;
    FromString(sequence, QStringLiteral("Bæ"), List);
    EXPECT_EQ(sequence.Modifiers[0], 0x40);
    EXPECT_EQ(sequence.Modifiers[1], 0x40);
    EXPECT_EQ(ToString(sequence, List), "Bæ");
}

TEST_F(KeyMappingTest, ToStringStopsAtFirstStepWithoutKeyEvenWithModifier) {
    TKeySequence sequence;
    sequence.Clear();
    sequence.KeyCodes[0] = 5;
    sequence.Modifiers[1] = 0x02;
    sequence.KeyCodes[2] = 4;
    EXPECT_EQ(ToString(sequence, List), "b");
}

}  // namespace
