/*
 * Tests how key combinations and Windows virtual-key presses are turned into display text.
 * KeyComboToText takes a THIDKeyConfig built by Combo, an optional TKeyMappingList and a language
 * code. Without a list, it shows keys as usage numbers. VirtualKeyToText takes a virtual-key code
 * and Qt modifier flags and is checked through a parameter table.
 */
#include "i18n/KeyNames.h"

#include <gtest/gtest.h>

using namespace veltramx;

namespace {

// Combo clears the configuration, then sets the modifier byte and only the first key.
THIDKeyConfig Combo(std::uint8_t modifiers, std::uint8_t key) {
    THIDKeyConfig combo;
    combo.Clear();
    combo.Modifiers = modifiers;
    combo.Keys[0] = key;
    return combo;
}

// Names come out in the order Shift, Ctrl, Alt, Win whatever the bit order, each followed by "+".
// So 0x03 gives "Shift+Ctrl+". Key 0 adds nothing, which leaves a trailing "+". Bit 0x80 is also
// shown as Win, while the right-hand bits 0x10, 0x20 and 0x40 add nothing.
TEST(KeyComboToText, WithoutMappingShowsUsageNumber) {
    EXPECT_EQ(KeyComboToText(Combo(0x03, 4), nullptr, "de"), "Shift+Ctrl+[HID 4]");
    EXPECT_EQ(KeyComboToText(Combo(0x07, 0), nullptr, "de"), "Shift+Ctrl+Alt+");
    EXPECT_EQ(KeyComboToText(Combo(0x70, 0), nullptr, "de"), "");  // right Ctrl, Shift, Alt add nothing
    EXPECT_EQ(KeyComboToText(Combo(0x08, 0), nullptr, "de"), "Win+");
    EXPECT_EQ(KeyComboToText(Combo(0x80 | 0x01, 4), nullptr, "de"), "Ctrl+Win+[HID 4]");
    EXPECT_EQ(KeyComboToText(Combo(0, 0), nullptr, "en"), "");
}

// The shipped German layout is opened by its bare file name. Labels follow the given language, and
// "pt" falls back to English. Usage 0xF0 is not in the layout and shows as "[HID 240]".
TEST(KeyComboToText, WithMappingShowsLabelInLanguage) {
    TKeyMappingList list;
    list.LoadFromJSON("keyboard_layout_de_windows.json");
    EXPECT_EQ(KeyComboToText(Combo(0x03, 0x04), &list, "de"), "Shift+Ctrl+A");
    EXPECT_EQ(KeyComboToText(Combo(0x04, 0x2A), &list, "de"), "Alt+Rücktaste");
    EXPECT_EQ(KeyComboToText(Combo(0x04, 0x2A), &list, "en"), "Alt+Backspace");
    EXPECT_EQ(KeyComboToText(Combo(0x04, 0x2A), &list, "fr"), "Alt+Retour arrière");
    EXPECT_EQ(KeyComboToText(Combo(0x04, 0x28), &list, "es"), "Alt+Intro");
    EXPECT_EQ(KeyComboToText(Combo(0x04, 0x4C), &list, "it"), "Alt+Canc");
    EXPECT_EQ(KeyComboToText(Combo(0x04, 0x2A), &list, "pt"), "Alt+Backspace");  // no Portuguese labels
    EXPECT_EQ(KeyComboToText(Combo(0x01, 0xF0), &list, "en"), "Ctrl+[HID 240]");
}

struct VirtualKeyCase {
    int Key;
    Qt::KeyboardModifiers Shift;
    const char* Text;
};

// PrintTo gives gtest a readable parameter in failure messages: the key code and the modifier
// flags as an integer.
void PrintTo(const VirtualKeyCase& c, std::ostream* os) { *os << "vk" << c.Key << "_mod" << c.Shift.toInt(); }

class VirtualKeyToTextTest : public ::testing::TestWithParam<VirtualKeyCase> {};

TEST_P(VirtualKeyToTextTest, NamesTheKeyPress) {
    EXPECT_EQ(VirtualKeyToText(GetParam().Key, GetParam().Shift), QString::fromUtf8(GetParam().Text));
}

// Modifiers are joined with "+", and " + " comes before the key name, unlike in KeyComboToText.
// Letters and digits show as themselves, and keypad codes 96 to 105 as "Num 0" to "Num 9". 107
// gives "+", while 108 and the OEM codes 186 and 222 give bracketed placeholders. 223 gives an
// empty string, and key 0 with Shift gives "Shift + ".
INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKeyToTextTest,
    ::testing::Values(
        VirtualKeyCase{115, Qt::AltModifier, "Alt + F4"},
        VirtualKeyCase{9, Qt::ShiftModifier | Qt::ControlModifier, "Shift+Ctrl + Tab"},
        VirtualKeyCase{9, Qt::NoModifier, "Tab"}, VirtualKeyCase{65, Qt::NoModifier, "A"},
        VirtualKeyCase{48, Qt::NoModifier, "0"}, VirtualKeyCase{96, Qt::NoModifier, "Num 0"},
        VirtualKeyCase{105, Qt::NoModifier, "Num 9"}, VirtualKeyCase{107, Qt::NoModifier, "+"},
        VirtualKeyCase{108, Qt::NoModifier, "[NumPad Op: 108]"}, VirtualKeyCase{123, Qt::NoModifier, "F12"},
        VirtualKeyCase{144, Qt::NoModifier, "Num Lock"}, VirtualKeyCase{165, Qt::NoModifier, "Right Alt"},
        VirtualKeyCase{93, Qt::NoModifier, "Applications"}, VirtualKeyCase{186, Qt::NoModifier, "[OEM KeyCode: 186]"},
        VirtualKeyCase{222, Qt::NoModifier, "[OEM KeyCode: 222]"}, VirtualKeyCase{223, Qt::NoModifier, ""},
        VirtualKeyCase{0, Qt::ShiftModifier, "Shift + "}, VirtualKeyCase{34, Qt::MetaModifier, "Win + Page Down"},
        VirtualKeyCase{115, Qt::AltModifier | Qt::MetaModifier, "Alt+Win + F4"}));

}  // namespace
