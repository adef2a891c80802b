/*
 * Builds display names for keys. KeyComboToText renders a stored HID combination through a
 * layout's labels, and VirtualKeyToText renders a Windows virtual-key code together with Qt
 * modifier flags. Both build their modifiers with ModifierPrefix, which joins the catalogue's
 * prefixes in a fixed Shift, Ctrl, Alt, Win order, whichever modifier was pressed first.
 */
#include "i18n/KeyNames.h"

#include "i18n/TextCatalogue.h"

#include <QCoreApplication>

namespace veltramx {

namespace {

QString ModifierPrefix(bool shift, bool ctrl, bool alt, bool gui) {
    QString prefix;
    // VirtualKeyToText drops the last character of this text, so it relies on each prefix ending
    // in a one-character separator.
    if (shift) prefix += TranslateText(TText::txKeyPrefixShift);
    if (ctrl) prefix += TranslateText(TText::txKeyPrefixCtrl);
    if (alt) prefix += TranslateText(TText::txKeyPrefixAlt);
    if (gui) prefix += TranslateText(TText::txKeyPrefixWin);
    return prefix;
}

QString VirtualKeyName(int key) {
    if (key >= '0' && key <= '9') return QString(QChar(key));
    if (key >= 'A' && key <= 'Z') return QString(QChar(key));
    // Numeric keypad digits: 96 gives "Num 0" and 105 gives "Num 9".
    if (key >= 96 && key <= 105) return QStringLiteral("Num %1").arg(key - 96);
    // Function keys: 112 gives F1 and 123 gives F12; higher codes fall through to the switch and
    // get no name.
    if (key >= 112 && key <= 123) return QStringLiteral("F%1").arg(key - 111);
    // Every code from 186 to 222 gets this numbered text, because the range is checked before the
    // switch.
    if (key >= 186 && key <= 222) return QCoreApplication::translate("KeyNames", "[OEM KeyCode: %1]").arg(key);
    switch (key) {
    case 8: return TranslateText(TText::txKeyBackspace);
    case 9: return TranslateText(TText::txKeyTab);
    case 13: return TranslateText(TText::txKeyEnter);
    case 27: return TranslateText(TText::txKeyEsc);
    case 32: return TranslateText(TText::txKeySpace);
    case 33: return TranslateText(TText::txKeyPageUp);
    case 34: return TranslateText(TText::txKeyPageDown);
    case 35: return TranslateText(TText::txKeyEnd);
    case 36: return TranslateText(TText::txKeyHome);
    case 37: return TranslateText(TText::txKeyLeft);
    case 38: return TranslateText(TText::txKeyUp);
    case 39: return TranslateText(TText::txKeyRight);
    case 40: return TranslateText(TText::txKeyDown);
    case 45: return TranslateText(TText::txKeyInsert);
    case 46: return TranslateText(TText::txKeyDelete);
    case 91: return TranslateText(TText::txKeyLeftWindows);
    case 92: return TranslateText(TText::txKeyRightWindows);
    case 93: return TranslateText(TText::txKeyApplications);
    case 106: return QStringLiteral("*");
    case 107: return QStringLiteral("+");
    case 108: return QCoreApplication::translate("KeyNames", "[NumPad Op: %1]").arg(key);
    case 109: return QStringLiteral("-");
    case 110: return QStringLiteral(".");
    case 111: return QStringLiteral("/");
    case 144: return QCoreApplication::translate("KeyNames", "Num Lock");
    case 160: return TranslateText(TText::txKeyLeftShift);
    case 161: return TranslateText(TText::txKeyRightShift);
    case 162: return TranslateText(TText::txKeyLeftCtrl);
    case 163: return TranslateText(TText::txKeyRightCtrl);
    case 164: return TranslateText(TText::txKeyLeftAlt);
    case 165: return TranslateText(TText::txKeyRightAlt);
    // An unlisted code gives empty text; VirtualKeyToText then returns the modifiers followed by "
    // + " and nothing after it.
    default: return {};
    }
}

}  // namespace

QString KeyComboToText(const THIDKeyConfig& keyCombo, const TKeyMappingList* mapping, const QString& lang) {
    const std::uint8_t modifiers = keyCombo.Modifiers;
    // The GUI (Windows, Super) key of either side shows; the other right-hand bits add nothing.
    const QString prefix = ModifierPrefix(modifiers & 0x02, modifiers & 0x01, modifiers & 0x04, modifiers & 0x88);
    const int usage = keyCombo.Keys[0];
    // Without a layout every key reads as a placeholder, e.g. usage 4 gives "[HID 4]".
    const QString label = mapping ? mapping->HIDToLabel(usage, lang) : QStringLiteral("[HID %1]").arg(usage);
    // Usage 0 means no key, so only the prefix is returned. With a key, e.g. Modifiers 0x03 and
    // Keys[0] 4, the result is the Shift and Ctrl prefixes followed by the label of usage 4.
    if (usage != 0 && !label.isEmpty()) return prefix + label;
    return prefix;
}

QString VirtualKeyToText(int key, Qt::KeyboardModifiers shift) {
    QString modifiers = ModifierPrefix(shift & Qt::ShiftModifier, shift & Qt::ControlModifier, shift & Qt::AltModifier,
                                       shift & Qt::MetaModifier);
    const QString name = VirtualKeyName(key);
    if (modifiers.isEmpty()) return name;
    // Removes the last prefix's trailing separator so that it is not doubled by the " + " join;
    // e.g. Alt with key 115 gives the Alt prefix without its last character, then " + F4".
    modifiers.chop(1);
    return modifiers + QStringLiteral(" + ") + name;
}

}  // namespace veltramx
