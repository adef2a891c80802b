/*
 * Checks that VirtualKeyFromKeyEvent turns Qt key events into virtual key codes using keyboard
 * layout tables loaded from JSON, and that HidUsagesForScanCode maps scan codes to lists of HID
 * usages. Each event carries a native scan code that is an input code plus 8, so the layout table
 * decides by physical key. With scan code 0 or no table, the Qt key decides instead.
 */
#include "support/QtApp.h"
#include "ui/KeyEventVirtualKey.h"

#include <gtest/gtest.h>

#include <QApplication>

using namespace veltramx;

namespace {

// Adds 8 to an input code to get the native scan code the events carry, so KeyY 21 becomes 29.
constexpr std::uint32_t Xkb(int inputCode) { return static_cast<std::uint32_t>(inputCode) + 8; }

int VirtualKey(int qtKey, std::uint32_t scanCode, const TKeyMappingList* mapping) {
    // The native virtual key and native modifiers are 0, so only the Qt key and the scan code can
    // drive the result.
    const QKeyEvent event(QEvent::KeyPress, qtKey, Qt::NoModifier, scanCode, 0, 0);
    return VirtualKeyFromKeyEvent(event, mapping);
}

class KeyEventVirtualKeyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        veltramx::test::QtApp<QApplication>();  // key events belong to an input device of the application
        // Loaded once for the suite into static tables that every test shares by pointer.
        German.LoadFromJSON("keyboard_layout_de_windows.json");
        Us.LoadFromJSON("keyboard_layout_en_us_windows.json");
        French.LoadFromJSON("keyboard_layout_fr_windows.json");
    }
    static TKeyMappingList German, Us, French;
};

TKeyMappingList KeyEventVirtualKeyTest::German, KeyEventVirtualKeyTest::Us, KeyEventVirtualKeyTest::French;

TEST_F(KeyEventVirtualKeyTest, PhysicalKeyGivesTheLayoutsVirtualKey) {
    constexpr int KeyY = 21, KeyQ = 16, KeySemicolon = 39, KeyBackslash = 43, Key102nd = 86;
    // The same physical key (input code 21) yields 'Z' under the German table and 'Y' under the US
    // one.
    EXPECT_EQ(VirtualKey(Qt::Key_Z, Xkb(KeyY), &German), 'Z');
    EXPECT_EQ(VirtualKey(Qt::Key_Y, Xkb(KeyY), &Us), 'Y');
    EXPECT_EQ(VirtualKey(Qt::Key_A, Xkb(KeyQ), &French), 'A');
    EXPECT_EQ(VirtualKey(Qt::Key_Odiaeresis, Xkb(KeySemicolon), &German), 0xC0);
    EXPECT_EQ(VirtualKey(Qt::Key_M, Xkb(KeySemicolon), &French), 'M');
    EXPECT_EQ(VirtualKey(Qt::Key_NumberSign, Xkb(KeyBackslash), &German), 0xBF);
    EXPECT_EQ(VirtualKey(Qt::Key_Backslash, Xkb(KeyBackslash), &Us), 0xDC);
    EXPECT_EQ(VirtualKey(Qt::Key_Less, Xkb(Key102nd), &German), 0xE2);
}

TEST_F(KeyEventVirtualKeyTest, ModifiersReportTheModifierCode) {
    constexpr int KeyLeftShift = 42, KeyRightAlt = 100, KeyRightCtrl = 97;
    EXPECT_EQ(VirtualKey(Qt::Key_Shift, Xkb(KeyLeftShift), &German), 0x10);
    EXPECT_EQ(VirtualKey(Qt::Key_AltGr, Xkb(KeyRightAlt), &German), 0x12);
    EXPECT_EQ(VirtualKey(Qt::Key_Control, Xkb(KeyRightCtrl), &Us), 0x11);
    // Modifiers resolve even with no scan code and no table.
    EXPECT_EQ(VirtualKey(Qt::Key_Control, 0, nullptr), 0x11);
}

TEST_F(KeyEventVirtualKeyTest, WithoutScanCodeTheQtKeyDecides) {
    EXPECT_EQ(VirtualKey(Qt::Key_Q, 0, &German), 'Q');
    EXPECT_EQ(VirtualKey(Qt::Key_7, 0, nullptr), '7');
    EXPECT_EQ(VirtualKey(Qt::Key_F5, 0, nullptr), 116);
    EXPECT_EQ(VirtualKey(Qt::Key_PageDown, 0, nullptr), 34);
    EXPECT_EQ(VirtualKey(Qt::Key_Delete, 0, nullptr), 46);
    EXPECT_EQ(VirtualKey(Qt::Key_Return, 0, nullptr), 13);
    EXPECT_EQ(VirtualKey(Qt::Key_Adiaeresis, 0, &German), 0);  // layout-dependent: unknown without the key
    EXPECT_EQ(VirtualKey(Qt::Key_A, Xkb(16), nullptr), 'A');   // no table: the scan code cannot be resolved
}

TEST(HidUsagesForScanCode, KnownAndUnknownCodes) {
    // A scan code may map to more than one usage, and 0, unmapped and out-of-range codes give an
    // empty list.
    EXPECT_EQ(HidUsagesForScanCode(Xkb(30)), std::vector<int>{0x04});
    EXPECT_EQ(HidUsagesForScanCode(Xkb(43)), (std::vector<int>{0x31, 0x32}));
    EXPECT_EQ(HidUsagesForScanCode(Xkb(96)), std::vector<int>{0x58});
    EXPECT_TRUE(HidUsagesForScanCode(0).empty());
    EXPECT_TRUE(HidUsagesForScanCode(Xkb(84)).empty());
    EXPECT_TRUE(HidUsagesForScanCode(100000).empty());
}

}  // namespace
