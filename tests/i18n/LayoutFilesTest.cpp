// The shipped keyboard layout files: complete, consistent, and typing what the
// Windows layout of the same name types.
#include "i18n/KeyMapping.h"
#include "i18n/KeySequenceText.h"

#include <gtest/gtest.h>

#include <QList>

#include <map>
#include <set>
#include <vector>

using namespace veltramx;

namespace {

// Each file is opened by its bare name and follows the pattern
// keyboard_layout_<name>_windows.json, which the test naming below relies on.
const char* const LayoutFiles[] = {
    "keyboard_layout_de_windows.json", "keyboard_layout_en_gb_windows.json", "keyboard_layout_en_us_windows.json",
    "keyboard_layout_fr_windows.json", "keyboard_layout_it_windows.json",    "keyboard_layout_es_windows.json",
};

// Load does not catch errors, so a missing or broken file makes the test fail with EDataFileError.
TKeyMappingList Load(const char* file) {
    TKeyMappingList list;
    list.LoadFromJSON(QString::fromLatin1(file));
    return list;
}

class LayoutFileTest : public ::testing::TestWithParam<const char*> {};

// A layout needs at least 104 entries. Each entry needs a positive usage and vk and a label in all
// five languages, and no usage may repeat.
TEST_P(LayoutFileTest, EveryKeyHasCodesAndLabelsOnce) {
    const TKeyMappingList list = Load(GetParam());
    ASSERT_GE(list.Entries().size(), 104u);
    std::set<int> usages;
    std::map<int, int> virtualKeys;
    for (const TKeyMapping& entry : list.Entries()) {
        EXPECT_GT(entry.HID, 0);
        EXPECT_GT(entry.VK, 0) << entry.HID;
        for (const QString* label : {&entry.LabelDE, &entry.LabelEN, &entry.LabelFR, &entry.LabelES, &entry.LabelIT})
            EXPECT_FALSE(label->isEmpty()) << entry.HID;
        EXPECT_TRUE(usages.insert(entry.HID).second) << "duplicate usage " << entry.HID;
        ++virtualKeys[entry.VK];
    }
    // Enter and keypad Enter share VK_RETURN; usages 0x31 and 0x32 are one key to Windows.
    TKeyMapping besideEnter;
    ASSERT_TRUE(list.TryGetEntry(0x32, besideEnter));
    for (const auto& [vk, count] : virtualKeys)
        EXPECT_EQ(count, vk == 13 || vk == besideEnter.VK ? 2 : 1) << "virtual key " << vk;
    for (const int usage : {0x31, 0x32, 0x64}) EXPECT_TRUE(usages.contains(usage)) << usage;
    TKeyMapping other;
    ASSERT_TRUE(list.TryGetEntry(0x31, other));
    // Usages 0x31 and 0x32 give the same vk, so they must also carry the same plain and Shift
    // characters.
    EXPECT_EQ(other.Char, besideEnter.Char);
    EXPECT_EQ(other.ShiftChar, besideEnter.ShiftChar);
    // VK_RETURN must map to 0x28, the main Enter usage, not to keypad Enter.
    EXPECT_EQ(list.VKToHID(13), 0x28);
    // Windows virtual-key codes for letters and digits equal their ASCII codes, so every one of
    // them must map to some usage.
    for (int letter = 'A'; letter <= 'Z'; ++letter) EXPECT_NE(list.VKToHID(letter), 0) << char(letter);
    for (int digit = '0'; digit <= '9'; ++digit) EXPECT_NE(list.VKToHID(digit), 0) << char(digit);
}

// Each non-empty plain, Shift and AltGr character must be one printable code point, and FromString
// followed by ToString must give it back. The characters are also collected into all for the
// chunked check below.
TEST_P(LayoutFileTest, EveryPrintableCharacterRoundTrips) {
    const TKeyMappingList list = Load(GetParam());
    QString all;
    for (const TKeyMapping& entry : list.Entries()) {
        for (const QString& character : {entry.Char, entry.ShiftChar, entry.AltGrChar}) {
            if (character.isEmpty()) continue;
            ASSERT_EQ(character.toUcs4().size(), 1) << character.toStdString();
            ASSERT_TRUE(character[0].isPrint()) << character.toStdString();
            TKeySequence sequence;
            FromString(sequence, character, list);
            EXPECT_NE(sequence.KeyCodes[0], 0) << character.toStdString();
            EXPECT_EQ(ToString(sequence, list), character);
            all += character;
        }
    }
    // A dead key's character takes two steps, so half as many characters always fit.
    for (qsizetype start = 0; start < all.size(); start += KeySequenceSteps / 2) {
        const QString chunk = all.mid(start, KeySequenceSteps / 2);
        TKeySequence sequence;
        FromString(sequence, chunk, list);
        EXPECT_EQ(ToString(sequence, list), chunk);
    }
}

// substr(16, size - 29) removes the 16-character prefix "keyboard_layout_" and the 13-character
// suffix "_windows.json", so "keyboard_layout_en_gb_windows.json" becomes "en_gb".
INSTANTIATE_TEST_SUITE_P(Shipped, LayoutFileTest, ::testing::ValuesIn(LayoutFiles), [](const auto& info) {
    std::string name = info.param;
    return name.substr(16, name.size() - 16 - 13);  // keyboard_layout_<name>_windows.json
});

// What typing one character on the Windows layout presses.
struct KeyCase {
    // Each case gives a layout file, one UTF-8 character, and the Windows vk, usage and modifier
    // byte of the single step that FromString must choose for it.
    const char* File;
    const char* Character;
    int VK;
    int HID;
    int Modifier;
};

// For example, German 'z' prints as "de_vk90_hid28_mod0", since 'Z' is 90 and 0x1C is 28.
void PrintTo(const KeyCase& c, std::ostream* os) {
    const std::string file = c.File;
    *os << file.substr(16, file.size() - 16 - 13) << "_vk" << c.VK << "_hid" << c.HID << "_mod" << c.Modifier;
}

class LayoutKeyTest : public ::testing::TestWithParam<KeyCase> {};

// Only step 0 is checked, so every character here must take a single step. Its entry must also
// carry the expected vk, which ties the file's usage to the Windows key.
TEST_P(LayoutKeyTest, CharacterIsTypedWithTheWindowsKey) {
    const KeyCase& c = GetParam();
    const TKeyMappingList list = Load(c.File);
    TKeySequence sequence;
    FromString(sequence, QString::fromUtf8(c.Character), list);
    EXPECT_EQ(sequence.KeyCodes[0], c.HID);
    EXPECT_EQ(sequence.Modifiers[0], c.Modifier);
    TKeyMapping entry;
    ASSERT_TRUE(list.TryGetEntry(sequence.KeyCodes[0], entry));
    EXPECT_EQ(entry.VK, c.VK);
}

// 0x02 is the Shift bit and 0x40 is the bit these layouts use for AltGr.
constexpr int None = 0, Shift = 0x02, AltGr = 0x40;
constexpr const char* De = "keyboard_layout_de_windows.json";
constexpr const char* Gb = "keyboard_layout_en_gb_windows.json";
constexpr const char* Us = "keyboard_layout_en_us_windows.json";
constexpr const char* Fr = "keyboard_layout_fr_windows.json";
constexpr const char* It = "keyboard_layout_it_windows.json";
constexpr const char* Es = "keyboard_layout_es_windows.json";

// The cases pin what differs between layouts. German swaps Y and Z (z on 0x1C, Y on 0x1D). French
// moves a to 0x14 and q to 0x04 and puts digits under Shift. '@' sits on a different key or level
// in each layout.
INSTANTIATE_TEST_SUITE_P(
    Windows, LayoutKeyTest,
    ::testing::Values(
        KeyCase{De, "z", 'Z', 0x1C, None}, KeyCase{De, "Y", 'Y', 0x1D, Shift}, KeyCase{De, "@", 'Q', 0x14, AltGr},
        KeyCase{De, "ü", 0xBA, 0x2F, None}, KeyCase{De, "ß", 0xDB, 0x2D, None}, KeyCase{De, "ö", 0xC0, 0x33, None},
        KeyCase{De, "Ä", 0xDE, 0x34, Shift}, KeyCase{De, "#", 0xBF, 0x32, None}, KeyCase{De, "|", 0xE2, 0x64, AltGr},
        KeyCase{De, "-", 0xBD, 0x38, None}, KeyCase{De, "^", 0xDC, 0x35, None}, KeyCase{De, "€", 'E', 0x08, AltGr},
        KeyCase{Gb, "@", 0xC0, 0x34, Shift}, KeyCase{Gb, "#", 0xDE, 0x32, None}, KeyCase{Gb, "\\", 0xDC, 0x64, None},
        KeyCase{Gb, "`", 0xDF, 0x35, None}, KeyCase{Gb, "£", '3', 0x20, Shift}, KeyCase{Gb, "é", 'E', 0x08, AltGr},
        KeyCase{Us, "@", '2', 0x1F, Shift}, KeyCase{Us, "\\", 0xDC, 0x31, None}, KeyCase{Us, "'", 0xDE, 0x34, None},
        KeyCase{Us, "~", 0xC0, 0x35, Shift}, KeyCase{Us, "z", 'Z', 0x1D, None}, KeyCase{Fr, "a", 'A', 0x14, None},
        KeyCase{Fr, "q", 'Q', 0x04, None}, KeyCase{Fr, "w", 'W', 0x1D, None}, KeyCase{Fr, "m", 'M', 0x33, None},
        KeyCase{Fr, ",", 0xBC, 0x10, None}, KeyCase{Fr, "!", 0xDF, 0x38, None}, KeyCase{Fr, "&", '1', 0x1E, None},
        KeyCase{Fr, "1", '1', 0x1E, Shift}, KeyCase{Fr, "@", '0', 0x27, AltGr}, KeyCase{Fr, "ù", 0xC0, 0x34, None},
        KeyCase{Fr, "$", 0xBA, 0x30, None}, KeyCase{Fr, ")", 0xDB, 0x2D, None}, KeyCase{It, "ò", 0xC0, 0x33, None},
        KeyCase{It, "@", 0xC0, 0x33, AltGr}, KeyCase{It, "è", 0xBA, 0x2F, None}, KeyCase{It, "\\", 0xDC, 0x35, None},
        KeyCase{It, "ù", 0xBF, 0x32, None}, KeyCase{It, "#", 0xDE, 0x34, AltGr}, KeyCase{Es, "ñ", 0xC0, 0x33, None},
        KeyCase{Es, "@", '2', 0x1F, AltGr}, KeyCase{Es, "ç", 0xBF, 0x32, None}, KeyCase{Es, "º", 0xDC, 0x35, None},
        KeyCase{Es, "¡", 0xDD, 0x2E, None}, KeyCase{Es, "{", 0xDE, 0x34, AltGr}));

// Characters of dead keys and the accented letters they make: what a sequence presses.
struct DeadKeyCase {
    const char* File;
    const char* Text;
    std::vector<std::pair<int, int>> Steps;  // usage and modifier of each step
};

// For example, German "^" prints as "de_53_44", since it is 0x35 and then Space 0x2C.
void PrintTo(const DeadKeyCase& c, std::ostream* os) {
    const std::string file = c.File;
    *os << file.substr(16, file.size() - 16 - 13) << "_" << c.Steps.front().first << "_" << c.Steps.back().first;
}

class LayoutDeadKeyTest : public ::testing::TestWithParam<DeadKeyCase> {};

// Steps are collected up to the first zero key code, as in KeyMappingTest, and then the text must
// come back unchanged.
TEST_P(LayoutDeadKeyTest, TypesTheTextAsTheWindowsLayoutDoes) {
    const DeadKeyCase& c = GetParam();
    const TKeyMappingList list = Load(c.File);
    TKeySequence sequence;
    FromString(sequence, QString::fromUtf8(c.Text), list);
    std::vector<std::pair<int, int>> steps;
    for (int step = 0; step < KeySequenceSteps && sequence.KeyCodes[step] != 0; ++step)
        steps.emplace_back(sequence.KeyCodes[step], sequence.Modifiers[step]);
    EXPECT_EQ(steps, c.Steps);
    EXPECT_EQ(ToString(sequence, list), QString::fromUtf8(c.Text));
}

// Space is the usage typed after a dead key to make it show its own character.
constexpr int Space = 0x2C;

// A lone dead-key character becomes the dead key plus Space, and an accented letter becomes the
// dead key plus the letter. French "^" on AltGr+9 is a plain character, so it takes one step even
// though French has a ^ dead key at 0x2F. Italian and US type "^" with Shift in one step.
INSTANTIATE_TEST_SUITE_P(Windows, LayoutDeadKeyTest,
                         ::testing::Values(DeadKeyCase{De, "^", {{0x35, None}, {Space, None}}},
                                           DeadKeyCase{De, "´", {{0x2E, None}, {Space, None}}},
                                           DeadKeyCase{De, "`", {{0x2E, Shift}, {Space, None}}},
                                           DeadKeyCase{De, "é", {{0x2E, None}, {0x08, None}}},
                                           DeadKeyCase{Fr, "^", {{0x26, AltGr}}},  // AltGr+9 types it at once
                                           DeadKeyCase{Fr, "¨", {{0x2F, Shift}, {Space, None}}},
                                           DeadKeyCase{Fr, "~", {{0x1F, AltGr}, {Space, None}}},
                                           DeadKeyCase{Fr, "ê", {{0x2F, None}, {0x08, None}}},
                                           DeadKeyCase{Es, "á", {{0x34, None}, {0x04, None}}},
                                           DeadKeyCase{Es, "ü", {{0x34, Shift}, {0x18, None}}},
                                           DeadKeyCase{Es, "~", {{0x21, AltGr}, {Space, None}}},
                                           DeadKeyCase{Es, "^", {{0x2F, Shift}, {Space, None}}},
                                           DeadKeyCase{It, "^", {{0x2E, Shift}}},  // no dead keys on the Italian layout
                                           DeadKeyCase{Us, "^", {{0x23, Shift}}}));

// In the US file, usage 0x64 carries the backslash key's characters and label, and vk 0xE2 maps to
// it.
TEST(LayoutFiles, UsKeyLeftOfZTypesWhatTheBackslashKeyTypes) {
    const TKeyMappingList list = Load(Us);
    EXPECT_EQ(list.GetCharFor(0x64, None), "\\");
    EXPECT_EQ(list.GetCharFor(0x64, Shift), "|");
    EXPECT_EQ(list.HIDToLabel(0x64, "en"), "\\");
    EXPECT_EQ(list.VKToHID(0xE2), 0x64);
}

}  // namespace
