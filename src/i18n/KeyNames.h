// Display texts of key combinations and key presses.
#pragma once

#include "i18n/KeyMapping.h"
#include "profile/ProfileTypes.h"

#include <Qt>

namespace veltramx {

// "Shift+Ctrl+A": the modifier prefixes (Shift, Ctrl, Alt, Win) and the label of the
// first key in the given language; "[HID n]" for the key without a mapping.
// A combination without a labelled key gives the prefixes alone.
QString KeyComboToText(const THIDKeyConfig& keyCombo, const TKeyMappingList* mapping, const QString& lang);

// "Alt + F4": the pressed modifiers and the name of a Windows virtual key.
QString VirtualKeyToText(int key, Qt::KeyboardModifiers shift);

}  // namespace veltramx
