// A read-only field in which the user defines a key combination by pressing it.
#pragma once

#include "i18n/KeyMapping.h"
#include "profile/ProfileTypes.h"

#include <QLineEdit>

#include <functional>
#include <memory>

namespace veltramx {

class TKeyCaptureEdit : public QLineEdit {
    Q_OBJECT
public:
    using TKeyComboChangedEvent = std::function<void(TKeyCaptureEdit* Sender, const THIDKeyConfig& NewKeyCombo)>;

    explicit TKeyCaptureEdit(QWidget* AOwner = nullptr);

    THIDKeyConfig KeyCombo() const { return FKeyCombo; }
    void SetKeyCombo(const THIDKeyConfig& KeyCombo);
    void ClearKeyCombo();

    // Captures a key the window hands over (Tab, Alt+F4) and reports it.
    void HandleVirtualKeyDown(int Key, Qt::KeyboardModifiers Shift);

    void UpdateDisplay();
    // Shared, so that a window replacing its table never leaves the field with a dangling one.
    void SetKeyMappingList(std::shared_ptr<const TKeyMappingList> List);
    void SetDisplayLang(const QString& Lang);
    QString DisplayLang() const { return FLang; }

    TKeyComboChangedEvent OnKeyComboChanged() const { return FOnKeyComboChanged; }
    void SetOnKeyComboChanged(TKeyComboChangedEvent Handler) { FOnKeyComboChanged = std::move(Handler); }

    // For the window's close handler: while a capture field of the window has the
    // focus, a close request (Alt+F4) is captured as Alt+F4 and must be refused.
    // Returns true when it was captured.
    static bool CaptureCloseRequest(QWidget* Window);

protected:
    bool event(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void CaptureKey(int Key, char32_t KeyChar, Qt::KeyboardModifiers Shift);
    int UsageForVirtualKey(int Key) const;

    THIDKeyConfig FKeyCombo{};
    TKeyComboChangedEvent FOnKeyComboChanged;
    QString FLang = QStringLiteral("de");
    std::shared_ptr<const TKeyMappingList> KeyMappingList;
};

}  // namespace veltramx
