// A read-only field in which the user defines a key combination by pressing it.
// While it has the focus it holds the keyboard, so combinations the desktop would
// otherwise take for itself (Alt+F4, Alt+Tab, Super+...) reach it; it lets go when it
// loses the focus. Tab and Shift+Tab are captured as keys; Ctrl+Tab and Ctrl+Shift+Tab
// leave the field, so keyboard users are never locked in. A modifier key is captured alone
// when it is released before another key is pressed, so that starting a combination (or
// Ctrl+Tab) does not replace the captured one. Where the platform gives no such grab (Wayland), its tooltip says
// which combinations cannot be captured.
#pragma once

#include "i18n/KeyMapping.h"
#include "profile/ProfileTypes.h"

#include <QLineEdit>

#include <functional>
#include <memory>
#include <optional>

namespace veltramx {

class TKeyCaptureEdit : public QLineEdit {
    Q_OBJECT
public:
    using TKeyComboChangedEvent = std::function<void(TKeyCaptureEdit* sender, const THIDKeyConfig& newKeyCombo)>;

    explicit TKeyCaptureEdit(QWidget* aOwner = nullptr);

    THIDKeyConfig KeyCombo() const { return FKeyCombo; }
    void SetKeyCombo(const THIDKeyConfig& keyCombo);
    void ClearKeyCombo();

    // Captures a key the window hands over (Tab) and reports it.
    void HandleVirtualKeyDown(int key, Qt::KeyboardModifiers shift);

    void UpdateDisplay();
    // Shared, so that a window replacing its table never leaves the field with a dangling one.
    void SetKeyMappingList(std::shared_ptr<const TKeyMappingList> list);
    void SetDisplayLang(const QString& lang);
    QString DisplayLang() const { return FLang; }

    TKeyComboChangedEvent OnKeyComboChanged() const { return FOnKeyComboChanged; }
    void SetOnKeyComboChanged(TKeyComboChangedEvent handler) { FOnKeyComboChanged = std::move(handler); }

    // False where the platform cannot hand the whole keyboard to one field (Wayland).
    static bool CanGrabKeyboard();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void CaptureKey(int key, char32_t keyChar, Qt::KeyboardModifiers shift);
    int UsageForVirtualKey(int key) const;

    static bool IsModifierKey(int qtKey);

    // A modifier key that is down and has not yet been followed by another key.
    struct TPendingModifier {
        int QtKey;
        int VirtualKey;
        Qt::KeyboardModifiers Modifiers;
    };
    std::optional<TPendingModifier> FPendingModifier;
    THIDKeyConfig FKeyCombo{};
    TKeyComboChangedEvent FOnKeyComboChanged;
    QString FLang = QStringLiteral("de");
    std::shared_ptr<const TKeyMappingList> KeyMappingList;
};

}  // namespace veltramx
