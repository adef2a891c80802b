/*
 * Exercises the lookups of TKeyMappingList and the FromString and ToString conversions between
 * text and a TKeySequence, on small layouts defined in the file. LoadLayout writes the JSON to a
 * temporary file and calls LoadFromJSON, so every test goes through the real parser. SmallLayout
 * holds a duplicate usage and entries that lack vk or hid, to show the defaults and the first-wins
 * rule. DeadKeyLayout adds dead keys, where one character may take a dead-key step followed by a
 * letter, or by Space to show the accent alone.
 */
#include "i18n/KeyMapping.h"
#include "i18n/KeySequenceText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace veltramx;
using veltramx::test::TempDir;

namespace {

// A small layout: the A key twice (the first one wins), a key without vk, one without hid.
constexpr const char* SmallLayout = R"({"key_mapping": [
  {"vk": 65, "hid": 4, "char": "a", "shift_char": "A", "altgr_char": "æ", "labels": {"de": "A-de", "en": "A-en", "fr": "A-fr"}},
  {"vk": 49, "hid": 30, "char": "1", "shift_char": "!", "labels": {"de": "1", "en": "1"}},
  {"vk": 81, "hid": 30, "char": "x", "labels": {"de": "second", "en": "second"}},
  {"hid": 47, "char": "ü", "shift_char": "Ü", "labels": {"de": "Ü", "en": "Ue"}},
  {"vk": 90, "char": "z", "labels": {"de": "Z"}},
  {"vk": 66, "hid": 5, "char": "b", "shift_char": "B", "altgr_char": "B", "labels": {"de": "B", "en": "B"}}
]})";

// The layout read from a file, as the program reads it.
TKeyMappingList LoadLayout(const char* json) {
    TempDir dir;
    veltramx::test::WriteFile(dir.File("layout.json"), json);
    TKeyMappingList list;
    list.LoadFromJSON(QString::fromStdString(dir.File("layout.json").string()));
    return list;
}

class KeyMappingTest : public ::testing::Test {
protected:
    // Each test gets a freshly loaded SmallLayout, with its entries in file order.
    TKeyMappingList List = LoadLayout(SmallLayout);
};

// Entry 3 lacks vk and entry 4 lacks hid. Missing numbers read as -1 and missing strings as empty,
// and both entries are still kept, so all 6 are present.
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

// Usage 30 belongs to both vk 49 and vk 81. Lookups by usage return the earlier entry, vk 49 with
// English label "1", never "second".
TEST_F(KeyMappingTest, FirstEntryInFileOrderWins) {
    EXPECT_EQ(List.HIDToLabel(30, "en"), "1");
    TKeyMapping entry;
    ASSERT_TRUE(List.TryGetEntry(30, entry));
    EXPECT_EQ(entry.VK, 49);
}

// The language code is compared without regard to case. The label comes from the requested
// language, else English, else German. For usage 4, "es" and "pt" have no label and get "A-en".
// The Ü key has no Italian label, so it gets "Ue". An unknown usage gives the "[HID n]"
// placeholder.
TEST_F(KeyMappingTest, LabelInTheLanguageElseEnglishElseGerman) {
    EXPECT_EQ(List.HIDToLabel(4, "EN"), "A-en");
    EXPECT_EQ(List.HIDToLabel(4, "FR"), "A-fr");
    EXPECT_EQ(List.HIDToLabel(4, "de"), "A-de");
    EXPECT_EQ(List.HIDToLabel(4, "es"), "A-en");
    EXPECT_EQ(List.HIDToLabel(4, "pt"), "A-en");
    EXPECT_EQ(List.HIDToLabel(47, "it"), "Ue");
    EXPECT_EQ(List.HIDToLabel(200, "en"), "[HID 200]");
}

// VKToHID returns 0 when no vk matches, so -1 does not find entry 3, whose vk is missing. vk 90 is
// found and yields its own HID of -1. HIDToLabel(-1) still gives the placeholder, so the -1 usage
// of that entry is not looked up.
TEST_F(KeyMappingTest, EntriesWithoutCodesAreNeverFound) {
    EXPECT_EQ(List.VKToHID(-1), 0);
    EXPECT_EQ(List.VKToHID(90), -1);
    EXPECT_EQ(List.VKToHID(1234), 0);
    EXPECT_EQ(List.HIDToLabel(-1, "de"), "[HID -1]");
}

// CharToHID compares the character, ignoring case, with the label in the given language only, with
// no fallback. So 'a' finds nothing under "it", and 'ü' matches "Ü" under "de" but not "Ue" under
// "en". CharToHIDSmart checks shift_char when its flag is true and char otherwise.
// TryGetEntryForChar also finds AltGr characters but keeps case, so 'Æ' is not found.
TEST_F(KeyMappingTest, CharacterLookups) {
    EXPECT_EQ(List.CharToHID(U'ü', "de"), 47);  // label "Ü", compared without case
    EXPECT_EQ(List.CharToHID(U'ü', "en"), 0);
    EXPECT_EQ(List.CharToHID(U'a', "it"), 0);
    EXPECT_EQ(List.CharToHIDSmart(U'A', false), 0);
    EXPECT_EQ(List.CharToHIDSmart(U'A', true), 4);
    EXPECT_EQ(List.CharToHIDSmart(U'a', false), 4);
    TKeyMapping entry;
    ASSERT_TRUE(List.TryGetEntryForChar(U'æ', entry));
    EXPECT_EQ(entry.HID, 4);
    EXPECT_FALSE(List.TryGetEntryForChar(U'Æ', entry));
}

// Bit 0x40 selects the AltGr character and wins over the Shift bit 0x02, so 0x42 gives "æ". An
// unknown usage gives an empty string.
TEST_F(KeyMappingTest, GetCharForPrefersAltGrOverShiftAndIgnoresOtherBits) {
    EXPECT_EQ(List.GetCharFor(4, 0x42), "æ");
    EXPECT_EQ(List.GetCharFor(4, 0x02), "A");
    EXPECT_EQ(List.GetCharFor(4, 0x20), "a");  // right Shift is not a character level
    EXPECT_EQ(List.GetCharFor(4, 0x00), "a");
    EXPECT_EQ(List.GetCharFor(99, 0x00), "");
}

// '%' has no key, so step 1 stays 0 with no modifier, yet 'A' still goes into step 2 with Shift.
// ToString stops at the first zero key code, so only "a" comes back. The "z" entry has a vk but a
// hid of -1, so it yields no step at all.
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

// Only KeySequenceSteps characters are placed. The last 8 of the 40 'a's are dropped without
// error, and ToString gives back 32.
TEST_F(KeyMappingTest, FromStringTakesAtMost32Characters) {
    TKeySequence sequence;
    FromString(sequence, QString(40, QLatin1Char('a')), List);
    for (int step = 0; step < KeySequenceSteps; ++step) EXPECT_EQ(sequence.KeyCodes[step], 4) << step;
    EXPECT_EQ(ToString(sequence, List), QString(32, QLatin1Char('a')));
}

// 'B' is both shift_char and altgr_char of usage 5, and FromString picks AltGr (0x40). ToString
// reads the same step back as "B" because GetCharFor also prefers AltGr.
TEST_F(KeyMappingTest, FromStringPrefersAltGrWhenCharacterIsOnBothLevels) {
    TKeySequence sequence;
    FromString(sequence, QStringLiteral("Bæ"), List);
    EXPECT_EQ(sequence.Modifiers[0], 0x40);
    EXPECT_EQ(sequence.Modifiers[1], 0x40);
    EXPECT_EQ(ToString(sequence, List), "Bæ");
}

// Step 1 has a modifier but key code 0, which ends the text. Step 2 (usage 4) is never shown, so
// only usage 5 appears, as "b".
TEST_F(KeyMappingTest, ToStringStopsAtFirstStepWithoutKeyEvenWithModifier) {
    TKeySequence sequence;
    sequence.Clear();
    sequence.KeyCodes[0] = 5;
    sequence.Modifiers[1] = 0x02;
    sequence.KeyCodes[2] = 4;
    EXPECT_EQ(ToString(sequence, List), "b");
}

// A German-like layout with dead keys: ^ (plain), ` (Shift) and ~ (AltGr) on their keys,
// and the letters they accent.
constexpr const char* DeadKeyLayout = R"({"key_mapping": [
  {"vk": 220, "hid": 53, "char": "^", "shift_char": "°", "dead": {"char": "âêÂÊ"}, "labels": {"en": "^"}},
  {"vk": 221, "hid": 46, "char": "´", "shift_char": "`", "altgr_char": "~",
   "dead": {"char": "áé", "shift_char": "àè", "altgr_char": "ãñ"}, "labels": {"en": "´"}},
  {"vk": 65, "hid": 4, "char": "a", "shift_char": "A", "labels": {"en": "A"}},
  {"vk": 69, "hid": 8, "char": "e", "shift_char": "E", "labels": {"en": "E"}},
  {"vk": 78, "hid": 17, "char": "n", "shift_char": "N", "labels": {"en": "N"}},
  {"vk": 88, "hid": 27, "char": "x", "labels": {"en": "X"}},
  {"vk": 32, "hid": 44, "char": " ", "labels": {"en": "Space"}}
]})";

using TSteps = std::vector<std::pair<int, int>>;  // (usage, modifier) of each step

// Steps stop at the first zero key code, so cleared trailing steps take no part in the comparisons
// below.
TSteps Steps(const TKeySequence& sequence) {
    TSteps steps;
    for (int step = 0; step < KeySequenceSteps && sequence.KeyCodes[step] != 0; ++step)
        steps.emplace_back(sequence.KeyCodes[step], sequence.Modifiers[step]);
    return steps;
}

// Tracing "a^`": 'a' is (4,0). '^' is the plain character of dead key 53, so it becomes (53,0)
// followed by Space (44,0). '`' is the Shift character of dead key 46, so it becomes (46,2)
// followed by Space. In "ñà", ñ comes from 46's AltGr dead list ("ãñ") and gives (46,0x40) then n.
// à comes from its Shift list and gives (46,2) then a.
TEST(DeadKeys, TextBecomesTheStepsThatTypeIt) {
    const TKeyMappingList list = LoadLayout(DeadKeyLayout);
    const struct {
        const char* Text;
        TSteps Steps;
    } cases[] = {
        {"^", {{53, 0}, {44, 0}}},  // the dead key, then Space to show it
        {"a^`", {{4, 0}, {53, 0}, {44, 0}, {46, 2}, {44, 0}}},
        {"~", {{46, 0x40}, {44, 0}}},  // AltGr dead key
        {"ê", {{53, 0}, {8, 0}}},      // dead key and letter
        {"Ê", {{53, 0}, {8, 2}}},
        {"ñà", {{46, 0x40}, {17, 0}, {46, 2}, {4, 0}}},
        {"x°", {{27, 0}, {53, 2}}},  // ° is no dead key's character
        {"xõ", {{27, 0}}},           // no key makes õ: the text ends there
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.Text);
        TKeySequence sequence;
        FromString(sequence, text, list);
        EXPECT_EQ(Steps(sequence), c.Steps) << c.Text;
        // "xõ" is cut off after "x", so converting it back would not return the full text.
        if (text != QStringLiteral("xõ")) {
            EXPECT_EQ(ToString(sequence, list), text) << c.Text;
        }
    }
}

// A dead key followed by a letter from its list shows the accented letter. Followed by any other
// key, or at the end, it shows its own character. In the last case, Shift+N is not in the AltGr
// list "ãñ", which holds only the lowercase ñ, so the result is "~N".
TEST(DeadKeys, ShowsWhatTheStepsType) {
    const TKeyMappingList list = LoadLayout(DeadKeyLayout);
    const struct {
        TSteps Steps;
        const char* Text;
    } cases[] = {
        {{{53, 0}, {4, 0}}, "â"},       // a dead key joins the letter it accents
        {{{53, 0}, {27, 0}}, "^x"},     // and types itself before one it does not
        {{{53, 0}, {46, 0}}, "^´"},     // or before another dead key
        {{{4, 0}, {53, 0}}, "a^"},      // at the end it still shows
        {{{46, 0x40}, {17, 2}}, "~N"},  // Ñ is not among its letters
    };
    for (const auto& c : cases) {
        TKeySequence sequence;
        sequence.Clear();
        for (std::size_t i = 0; i < c.Steps.size(); ++i) {
            sequence.KeyCodes[i] = std::uint8_t(c.Steps[i].first);
            sequence.Modifiers[i] = std::uint8_t(c.Steps[i].second);
        }
        EXPECT_EQ(ToString(sequence, list), QString::fromUtf8(c.Text)) << c.Text;
    }
}

// Thirty-one 'a's fill steps 0 to 30. "^" needs two steps, but only step 31 is left, so it is
// dropped. The final 'a' is not placed in step 31 either, so conversion ends at the first
// character that does not fit.
TEST(DeadKeys, ACharacterWhoseStepsDoNotFitIsLeftOut) {
    const TKeyMappingList list = LoadLayout(DeadKeyLayout);
    TKeySequence sequence;
    FromString(sequence, QString(31, QLatin1Char('a')) + QStringLiteral("^a"), list);
    EXPECT_EQ(ToString(sequence, list), QString(31, QLatin1Char('a')));
    EXPECT_EQ(sequence.KeyCodes[31], 0);
}

}  // namespace
