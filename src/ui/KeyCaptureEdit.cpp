#include "ui/KeyCaptureEdit.h"

#include "i18n/KeyNames.h"
#include "ui/KeyEventVirtualKey.h"

#include <QKeyEvent>

namespace veltramx {

namespace {

constexpr int VirtualKeyTab = 9;
constexpr int VirtualKeyF4 = 115;

std::uint8_t ModifierMask(Qt::KeyboardModifiers shift) {
    std::uint8_t mask = 0;
    if (shift & Qt::ControlModifier) mask |= 0x01;
    if (shift & Qt::ShiftModifier) mask |= 0x02;
    if (shift & Qt::AltModifier) mask |= 0x04;
    return mask;
}

THIDKeyConfig Combination(Qt::KeyboardModifiers shift, int usage) {
    THIDKeyConfig combo;
    combo.Clear();
    combo.Modifiers = ModifierMask(shift);
    combo.Keys[0] = static_cast<std::uint8_t>(usage);
    return combo;
}

}  // namespace

TKeyCaptureEdit::TKeyCaptureEdit(QWidget* AOwner) : QLineEdit(AOwner) {
    FKeyCombo.Clear();
    setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
}

void TKeyCaptureEdit::SetKeyCombo(const THIDKeyConfig& KeyCombo) {
    FKeyCombo = KeyCombo;
    UpdateDisplay();
    if (FOnKeyComboChanged) FOnKeyComboChanged(this, FKeyCombo);
}

void TKeyCaptureEdit::ClearKeyCombo() {
    THIDKeyConfig empty;
    empty.Clear();
    SetKeyCombo(empty);
}

int TKeyCaptureEdit::UsageForVirtualKey(int Key) const {
    return KeyMappingList ? KeyMappingList->VKToHID(Key) : (Key & 0xFF);
}

void TKeyCaptureEdit::HandleVirtualKeyDown(int Key, Qt::KeyboardModifiers Shift) {
    if (Key == 0) return;
    FKeyCombo = Combination(Shift, UsageForVirtualKey(Key));
    setText(VirtualKeyToText(Key, Shift));
    if (FOnKeyComboChanged) FOnKeyComboChanged(this, FKeyCombo);
}

void TKeyCaptureEdit::CaptureKey(int Key, char32_t KeyChar, Qt::KeyboardModifiers Shift) {
    int usage = 0;
    if (Key != 0)
        usage = UsageForVirtualKey(Key);
    else if (KeyChar != 0)
        usage = KeyMappingList ? KeyMappingList->CharToHIDSmart(KeyChar, Shift & Qt::ShiftModifier) : 0;
    else
        return;
    FKeyCombo = Combination(Shift, usage);
    UpdateDisplay();
}

void TKeyCaptureEdit::UpdateDisplay() { setText(KeyComboToText(FKeyCombo, KeyMappingList.get(), FLang)); }

void TKeyCaptureEdit::SetKeyMappingList(std::shared_ptr<const TKeyMappingList> List) {
    KeyMappingList = std::move(List);
    UpdateDisplay();
}

void TKeyCaptureEdit::SetDisplayLang(const QString& Lang) {
    if (Lang == FLang) return;
    FLang = Lang;
    UpdateDisplay();
}

bool TKeyCaptureEdit::CaptureCloseRequest(QWidget* Window) {
    auto* edit = Window ? qobject_cast<TKeyCaptureEdit*>(Window->focusWidget()) : nullptr;
    if (!edit) return false;
    edit->HandleVirtualKeyDown(VirtualKeyF4, Qt::AltModifier);
    return true;
}

bool TKeyCaptureEdit::event(QEvent* Event) {
    if (Event->type() == QEvent::ShortcutOverride) {
        // Every key belongs to the capture while the field has the focus, so
        // window shortcuts do not fire.
        Event->accept();
        return true;
    }
    if (Event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(Event);
        if (keyEvent->key() == Qt::Key_Tab || keyEvent->key() == Qt::Key_Backtab) {
            // Tab is captured instead of moving the focus.
            HandleVirtualKeyDown(VirtualKeyTab, keyEvent->modifiers());
            keyEvent->accept();
            return true;
        }
    }
    return QLineEdit::event(Event);
}

void TKeyCaptureEdit::keyPressEvent(QKeyEvent* Event) {
    const int key = VirtualKeyFromKeyEvent(*Event, KeyMappingList.get());
    const QList<uint> characters = Event->text().toUcs4();
    const char32_t keyChar = key == 0 && !characters.isEmpty() ? characters.front() : 0;
    CaptureKey(key, keyChar, Event->modifiers());
    Event->accept();
}

}  // namespace veltramx
