/*
 * Turns key presses into a THIDKeyConfig that holds HID modifier bits and one usage in Keys[0],
 * and shows it through KeyComboToText. event catches shortcut overrides and Tab before QLineEdit
 * sees them. keyPressEvent captures other keys at once but holds a lone modifier in
 * FPendingModifier until it is released. Only SetKeyCombo and HandleVirtualKeyDown call the change
 * handler; captures made by key presses only update the field.
 */
#include "ui/KeyCaptureEdit.h"

#include "i18n/KeyNames.h"
#include "ui/KeyEventVirtualKey.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace veltramx {

namespace {

constexpr int VirtualKeyTab = 9;

// HID modifier bits: left Ctrl, Shift, Alt and GUI. Qt reports the Super (Windows) key
// as the Meta modifier.
std::uint8_t ModifierMask(Qt::KeyboardModifiers shift) {
    // Example: Ctrl+Shift gives 0x01 | 0x02 = 0x03. Qt does not tell left from right, so
    // right-hand modifiers set the left-hand bits too.
    std::uint8_t mask = 0;
    if (shift & Qt::ControlModifier) mask |= 0x01;
    if (shift & Qt::ShiftModifier) mask |= 0x02;
    if (shift & Qt::AltModifier) mask |= 0x04;
    if (shift & Qt::MetaModifier) mask |= 0x08;
    return mask;
}

THIDKeyConfig Combination(Qt::KeyboardModifiers shift, int usage) {
    THIDKeyConfig combo;
    // Cleared first, so nothing but the modifiers and Keys[0] carries a value; each capture holds
    // a single key.
    combo.Clear();
    combo.Modifiers = ModifierMask(shift);
    combo.Keys[0] = static_cast<std::uint8_t>(usage);
    return combo;
}

}  // namespace

TKeyCaptureEdit::TKeyCaptureEdit(QWidget* aOwner) : QLineEdit(aOwner) {
    FKeyCombo.Clear();
    setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleDescription(
        tr("Press the key combination to capture it; every key is captured, Tab too. Ctrl+Tab moves on to the "
           "next control, Ctrl+Shift+Tab back."));
    if (!CanGrabKeyboard())
        setToolTip(
            tr("Key combinations the desktop keeps for itself, such as Alt+F4, Alt+Tab and combinations "
               "with the Super (Windows) key, cannot be captured here on this desktop (Wayland)."));
}

bool TKeyCaptureEdit::CanGrabKeyboard() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void TKeyCaptureEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (CanGrabKeyboard()) grabKeyboard();
}

void TKeyCaptureEdit::focusOutEvent(QFocusEvent* event) {
    // Dropping the pending modifier here means a modifier released after focus left is never
    // captured later.
    FPendingModifier.reset();
    releaseKeyboard();
    QLineEdit::focusOutEvent(event);
}

void TKeyCaptureEdit::SetKeyCombo(const THIDKeyConfig& keyCombo) {
    FKeyCombo = keyCombo;
    UpdateDisplay();
    if (FOnKeyComboChanged) FOnKeyComboChanged(this, FKeyCombo);
}

void TKeyCaptureEdit::ClearKeyCombo() {
    THIDKeyConfig empty;
    empty.Clear();
    SetKeyCombo(empty);
}

int TKeyCaptureEdit::UsageForVirtualKey(int key) const {
    // Without a key table, the low byte of the virtual key is used as the usage.
    return KeyMappingList ? KeyMappingList->VKToHID(key) : (key & 0xFF);
}

void TKeyCaptureEdit::HandleVirtualKeyDown(int key, Qt::KeyboardModifiers shift) {
    if (key == 0) return;
    FKeyCombo = Combination(shift, UsageForVirtualKey(key));
    setText(VirtualKeyToText(key, shift));
    if (FOnKeyComboChanged) FOnKeyComboChanged(this, FKeyCombo);
}

void TKeyCaptureEdit::CaptureKey(int key, char32_t keyChar, Qt::KeyboardModifiers shift) {
    // The virtual key comes first. A key without one falls back to its typed character, mapped
    // with the Shift state. With neither, the press is ignored. Without a table, a character gives
    // usage 0, which is still stored with its modifiers.
    int usage = 0;
    if (key != 0)
        usage = UsageForVirtualKey(key);
    else if (keyChar != 0)
        usage = KeyMappingList ? KeyMappingList->CharToHIDSmart(keyChar, shift & Qt::ShiftModifier) : 0;
    else
        return;
    FKeyCombo = Combination(shift, usage);
    UpdateDisplay();
}

void TKeyCaptureEdit::UpdateDisplay() { setText(KeyComboToText(FKeyCombo, KeyMappingList.get(), FLang)); }

void TKeyCaptureEdit::SetKeyMappingList(std::shared_ptr<const TKeyMappingList> list) {
    KeyMappingList = std::move(list);
    UpdateDisplay();
}

void TKeyCaptureEdit::SetDisplayLang(const QString& lang) {
    if (lang == FLang) return;
    FLang = lang;
    UpdateDisplay();
}

bool TKeyCaptureEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Every key belongs to the capture while the field has the focus, so
        // window shortcuts do not fire.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        // QWidget::event moves the focus on Tab before keyPressEvent would see it, so Tab has to
        // be taken here.
        if (keyEvent->key() == Qt::Key_Tab || keyEvent->key() == Qt::Key_Backtab) {
            keyEvent->accept();
            // Tab ends any waiting modifier, so Ctrl+Tab does not later capture Ctrl on its own.
            FPendingModifier.reset();
            // Ctrl+Tab leaves the field (with Shift, backwards); any other Tab is captured.
            if (keyEvent->modifiers() & Qt::ControlModifier) {
                const bool backwards =
                    keyEvent->key() == Qt::Key_Backtab || (keyEvent->modifiers() & Qt::ShiftModifier);
                focusNextPrevChild(!backwards);
                return true;
            }
            // Example: Shift+Tab stores modifier bits 0x02 with Tab's usage and is reported to the
            // handler.
            HandleVirtualKeyDown(VirtualKeyTab, keyEvent->modifiers());
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TKeyCaptureEdit::keyPressEvent(QKeyEvent* event) {
    // Worked out before the modifier check, so a pending modifier keeps its own virtual key for
    // its release.
    const int key = VirtualKeyFromKeyEvent(*event, KeyMappingList.get());
    event->accept();
    if (IsModifierKey(event->key())) {
        // A modifier is the start of a combination, or of Ctrl+Tab that leaves the field:
        // it is captured alone only when it is released before another key comes.
        if (!event->isAutoRepeat()) FPendingModifier = {event->key(), key, event->modifiers()};
        return;
    }
    FPendingModifier.reset();
    const QList<uint> characters = event->text().toUcs4();
    // The typed character is used only when there is no virtual key. A key that types nothing
    // gives 0, and CaptureKey then ignores it.
    const char32_t keyChar = key == 0 && !characters.isEmpty() ? characters.front() : 0;
    CaptureKey(key, keyChar, event->modifiers());
}

void TKeyCaptureEdit::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    // Only a real release of the same modifier captures it; a release of any other key leaves it
    // waiting.
    if (FPendingModifier && FPendingModifier->QtKey == event->key() && !event->isAutoRepeat()) {
        const TPendingModifier pending = *FPendingModifier;
        FPendingModifier.reset();
        // The modifiers come from the press event, so the capture reflects the state while the key
        // was down.
        CaptureKey(pending.VirtualKey, 0, pending.Modifiers);
    }
}

// AltGr and the Super and Hyper keys count as modifiers too, so none of them is captured before it
// is released.
bool TKeyCaptureEdit::IsModifierKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R: return true;
    default: return false;
    }
}

}  // namespace veltramx
