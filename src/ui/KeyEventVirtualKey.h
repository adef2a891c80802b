// The Windows virtual-key code of a key press, as a Windows machine with the
// same keyboard layout would report it. Linux key events carry no such code:
// the physical key (native scan code) gives the HID usage, and the layout's key
// table gives that key's virtual-key code. Without a scan code (the offscreen
// platform) or a table, letters, digits, function, navigation and editing keys
// are recognised from the Qt key. As on Windows, Shift, Ctrl and Alt report the
// code of the modifier (VK_SHIFT, VK_CONTROL, VK_MENU), not of their side.
#pragma once

#include "i18n/KeyMapping.h"

#include <QKeyEvent>

#include <cstdint>
#include <vector>

namespace veltramx {

// 0 when the key has no virtual-key code we know.
int VirtualKeyFromKeyEvent(const QKeyEvent& event, const TKeyMappingList* mapping);

// HID usages of the physical key with this xkb key code (Linux input code + 8);
// the key beside Enter has two (ANSI backslash and ISO hash). Empty when unknown.
std::vector<int> HidUsagesForScanCode(std::uint32_t scanCode);

// Layout-independent virtual-key code of a Qt key; 0 for keys that depend on the layout.
int VirtualKeyFromQtKey(int qtKey);

}  // namespace veltramx
