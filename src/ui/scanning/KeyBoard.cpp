#include "ui/scanning/KeyBoard.h"

#include <QPushButton>

#include <algorithm>

#include "i18n/KeyMapping.h"
#include "ui/KeyCaptureEdit.h"

namespace veltramx::scanning {

namespace {

// HID modifier bits of the left-hand keys, and of AltGr (the right Alt).
struct TModifierKey {
    const char* Caption;
    std::uint8_t Bit;
};
constexpr TModifierKey ModifierKeys[] = {
    {QT_TRANSLATE_NOOP("veltramx::scanning::TKeyBoard", "Ctrl"), 0x01},
    {QT_TRANSLATE_NOOP("veltramx::scanning::TKeyBoard", "Shift"), 0x02},
    {QT_TRANSLATE_NOOP("veltramx::scanning::TKeyBoard", "Alt"), 0x04},
    {QT_TRANSLATE_NOOP("veltramx::scanning::TKeyBoard", "AltGr"), 0x40},
    {QT_TRANSLATE_NOOP("veltramx::scanning::TKeyBoard", "Windows"), 0x08},
};

// A modifier's own usage (0xE0 to 0xE7) is not a key of its own on this board.
bool IsModifierUsage(int hid) { return hid >= 0xE0 && hid <= 0xE7; }

}  // namespace

TKeyBoard::TKeyBoard(TKeyCaptureEdit* field, const TKeyMappingList& layout, const QString& lang)
    : TScanBoard(field, tr("Key board")), FField(field) {
    QList<TKey> modifiers;
    for (const TModifierKey& modifier : ModifierKeys) {
        const QString caption = tr(modifier.Caption);
        const std::uint8_t bit = modifier.Bit;
        modifiers.append({caption, {}, [this, bit] { FModifiers ^= bit; }});
    }
    // Checkable, so that the screen reader and the eye tell which are on.
    for (QPushButton* button : AddGroup(tr("Modifiers"), modifiers)) button->setCheckable(true);

    QList<TKey> letters, digits, symbols, named;
    QList<int> seen;
    for (const TKeyMapping& key : layout.Entries()) {
        if (key.HID <= 0 || IsModifierUsage(key.HID) || seen.contains(key.HID)) continue;
        seen << key.HID;
        const int hid = key.HID;
        const QString label = layout.HIDToLabel(hid, lang);
        const QChar c = key.Char.size() == 1 ? key.Char.front() : QChar();
        const QString caption = c.isLetter() ? QString(c.toUpper()) : (c.isNull() ? label : key.Char);
        const TKey entry{caption, tr("Key %1").arg(caption), [this, hid] { Pick(hid); }};
        if (c.isLetter())
            letters << entry;
        else if (c.isDigit())
            digits << entry;
        else if (!c.isNull() && !c.isSpace())
            symbols << entry;
        else if (!label.isEmpty())
            named << entry;
    }
    // Letters and digits in the order people look them up, not in the order of the keys.
    const auto byCaption = [](const TKey& a, const TKey& b) { return a.Caption < b.Caption; };
    std::sort(letters.begin(), letters.end(), byCaption);
    std::sort(digits.begin(), digits.end(), byCaption);
    AddGroup(tr("Letters"), letters);
    AddGroup(tr("Digits"), digits);
    if (!symbols.isEmpty()) AddGroup(tr("Character keys"), symbols);
    if (!named.isEmpty()) AddGroup(tr("Named keys"), named);
    AddGroup(tr("Clear, done"), {{tr("Clear"), tr("Clear the key combination"),
                                  [this] {
                                      if (FField) FField->ClearKeyCombo();
                                      SetPreview(FField ? FField->text() : QString());
                                  }},
                                 {tr("Done"), {}, [this] { accept(); }}});
    SetPreview(field->text());
}

void TKeyBoard::Pick(int hid) {
    if (!FField) return;
    THIDKeyConfig combo;
    combo.Clear();
    combo.Modifiers = FModifiers;
    combo.Keys[0] = static_cast<std::uint8_t>(hid);
    FField->SetKeyCombo(combo);
    SetPreview(FField->text());
}

}  // namespace veltramx::scanning
