/*
 * Turns a Qt key event into a Windows virtual-key code. The native scan code is taken as an xkb
 * key code and lowered by 8 to a Linux input code. That code is looked up in a fixed table of HID
 * usages, and each usage found is tried in the given layout mapping. Modifier usages are answered
 * directly with the generic Shift, Control and Menu codes. Without a mapping, or when no usage
 * yields a code, a switch over layout-independent Qt keys decides.
 */
#include "ui/KeyEventVirtualKey.h"

#include <array>

namespace veltramx {

namespace {

// HID keyboard usage by Linux input event code (linux/input-event-codes.h).
constexpr std::array<std::uint8_t, 128> UsageByInputCode = [] {
    // Entries not set below stay 0, which HidUsagesForScanCode treats as no known key; input codes
    // 89 to 95 are an example.
    std::array<std::uint8_t, 128> usage{};
    const std::uint8_t firstRows[] = {
        0,    0x29, 0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x2D, 0x2E, 0x2A, 0x2B,  //  0..15
        0x14, 0x1A, 0x08, 0x15, 0x17, 0x1C, 0x18, 0x0C, 0x12, 0x13, 0x2F, 0x30, 0x28, 0xE0, 0x04, 0x16,  // 16..31
        0x07, 0x09, 0x0A, 0x0B, 0x0D, 0x0E, 0x0F, 0x33, 0x34, 0x35, 0xE1, 0x31, 0x1D, 0x1B, 0x06, 0x19,  // 32..47
        0x05, 0x11, 0x10, 0x36, 0x37, 0x38, 0xE5, 0x55, 0xE2, 0x2C, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E,  // 48..63
        0x3F, 0x40, 0x41, 0x42, 0x43, 0x53, 0x47, 0x5F, 0x60, 0x61, 0x56, 0x5C, 0x5D, 0x5E, 0x57, 0x59,  // 64..79
        0x5A, 0x5B, 0x62, 0x63, 0,    0,    0x64, 0x44, 0x45,                                            // 80..88
    };
    for (std::size_t code = 0; code < std::size(firstRows); ++code) usage[code] = firstRows[code];
    usage[96] = 0x58;   // keypad Enter
    usage[97] = 0xE4;   // right Ctrl
    usage[98] = 0x54;   // keypad /
    usage[99] = 0x46;   // Print Screen
    usage[100] = 0xE6;  // right Alt
    usage[102] = 0x4A;  // Home
    usage[103] = 0x52;  // Up
    usage[104] = 0x4B;  // Page Up
    usage[105] = 0x50;  // Left
    usage[106] = 0x4F;  // Right
    usage[107] = 0x4D;  // End
    usage[108] = 0x51;  // Down
    usage[109] = 0x4E;  // Page Down
    usage[110] = 0x49;  // Insert
    usage[111] = 0x4C;  // Delete
    usage[119] = 0x48;  // Pause
    usage[125] = 0xE3;  // left GUI
    usage[126] = 0xE7;  // right GUI
    usage[127] = 0x65;  // Menu
    return usage;
}();

// Windows reports a Shift, Ctrl or Alt key press with the code of the modifier,
// not of its side.
constexpr int VirtualKeyShift = 0x10;
constexpr int VirtualKeyControl = 0x11;
constexpr int VirtualKeyMenu = 0x12;

// Each pair collapses to one code: 0xE0 and 0xE4 both give 0x11. Any other usage gives 0, so the
// caller goes on to the layout table.
int ModifierVirtualKey(int usage) {
    switch (usage) {
    case 0xE0:
    case 0xE4: return VirtualKeyControl;
    case 0xE1:
    case 0xE5: return VirtualKeyShift;
    case 0xE2:
    case 0xE6: return VirtualKeyMenu;
    default: return 0;
    }
}

constexpr std::uint32_t XkbKeycodeOffset = 8;
constexpr int InputCodeBackslash = 43;
constexpr int UsageIsoHash = 0x32;

}  // namespace

std::vector<int> HidUsagesForScanCode(std::uint32_t scanCode) {
    // Tested before subtracting, so the unsigned difference cannot wrap. For example, 5 gives an
    // empty result, and so does 136, whose input code 128 is past the table.
    if (scanCode < XkbKeycodeOffset || scanCode - XkbKeycodeOffset >= UsageByInputCode.size()) return {};
    const std::uint32_t inputCode = scanCode - XkbKeycodeOffset;
    const int usage = UsageByInputCode[inputCode];
    if (usage == 0) return {};
    // Scan code 51 gives input code 43 and returns {0x31, 0x32}, so a layout that lists only the
    // second usage still maps that key.
    if (inputCode == InputCodeBackslash) return {usage, UsageIsoHash};
    return {usage};
}

int VirtualKeyFromQtKey(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    // F1 to F24 run on from 0x70; for example, F5 gives 0x74.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_CapsLock: return 0x14;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Print: return 0x2C;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    case Qt::Key_Menu: return 0x5D;
    case Qt::Key_NumLock: return 0x90;
    case Qt::Key_ScrollLock: return 0x91;
    case Qt::Key_Shift: return VirtualKeyShift;
    case Qt::Key_Control: return VirtualKeyControl;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return VirtualKeyMenu;
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return 0x5B;
    case Qt::Key_Super_R: return 0x5C;
    default: return 0;
    }
}

int VirtualKeyFromKeyEvent(const QKeyEvent& event, const TKeyMappingList* mapping) {
    if (mapping) {
        // Usages are tried in order, so for input code 43 the first usage wins when the layout
        // maps both.
        for (const int usage : HidUsagesForScanCode(event.nativeScanCode())) {
            if (const int modifier = ModifierVirtualKey(usage)) return modifier;
            TKeyMapping entry;
            // Only a positive VK counts; otherwise the next usage decides, and after the last one
            // the Qt key.
            if (mapping->TryGetEntry(static_cast<std::uint8_t>(usage), entry) && entry.VK > 0) return entry.VK;
        }
    }
    // Reached without a mapping, with an unknown scan code, or when no usage produced a code.
    return VirtualKeyFromQtKey(event.key());
}

}  // namespace veltramx
