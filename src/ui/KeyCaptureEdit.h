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
    using TKeyComboChangedEvent = std::function<void(TKeyCaptureEdit* sender, const THIDKeyConfig& newKeyCombo)>;

    explicit TKeyCaptureEdit(QWidget* aOwner = nullptr);

    THIDKeyConfig KeyCombo() const { return FKeyCombo; }
    void SetKeyCombo(const THIDKeyConfig& keyCombo);
    void ClearKeyCombo();

    // Captures a key the window hands over (Tab, Alt+F4) and reports it.
    void HandleVirtualKeyDown(int key, Qt::KeyboardModifiers shift);

    void UpdateDisplay();
    // Shared, so that a window replacing its table never leaves the field with a dangling one.
    void SetKeyMappingList(std::shared_ptr<const TKeyMappingList> list);
    void SetDisplayLang(const QString& lang);
    QString DisplayLang() const { return FLang; }

    TKeyComboChangedEvent OnKeyComboChanged() const { return FOnKeyComboChanged; }
    void SetOnKeyComboChanged(TKeyComboChangedEvent handler) { FOnKeyComboChanged = std::move(handler); }

    // For the window's close handler: while a capture field of the window has the
    // focus, a close request (Alt+F4) is captured as Alt+F4 and must be refused.
    // Returns true when it was captured.
    static bool CaptureCloseRequest(QWidget* window);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CaptureKey(int key, char32_t keyChar, Qt::KeyboardModifiers shift);
    int UsageForVirtualKey(int key) const;

    THIDKeyConfig FKeyCombo{};
    TKeyComboChangedEvent FOnKeyComboChanged;
    QString FLang = QStringLiteral("de");
    std::shared_ptr<const TKeyMappingList> KeyMappingList;
};

}  // namespace veltramx
