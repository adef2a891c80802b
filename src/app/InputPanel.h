// The input settings panel: tremor filter, disabled mouse buttons, and the keys
// that switch on keyboard motion control and the keyboard gamepad mode.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>

#include "editor/ProfileListEditor.h"
#include "ui/SpinBox.h"
#include "ui/ToggleSwitch.h"

class QGroupBox;

namespace veltramx {

class TKeyCaptureEdit;

// Edits the active profile's HID input settings through the editor it is given. Only a reference
// is kept, so the editor must outlive the panel.
class TInputPanel : public QFrame {
    Q_OBJECT
public:
    explicit TInputPanel(TProfileListEditor& editor, QWidget* parent = nullptr);

    void ShowInputSettings();
    // Public so a caller can push the shown state to the editor; it does nothing while FFilling is
    // set.
    void ReadInputSettingsFromUI();

    // The two key fields, exposed so they can be handed the display language and the key mapping.
    TKeyCaptureEdit* KeyComboMC() const { return FKeyMC; }
    TKeyCaptureEdit* KeyComboJMC() const { return FKeyJMC; }

signals:
    void closeRequested();

private:
    struct TFilterRow {
        QLabel* Label;
        TSpinBox* Spin;
    };
    // The controls of one key group; the panel keeps one for motion control and one for the
    // joystick mode.
    struct TKeyGroup {
        TToggleSwitch* Enable;
        QRadioButton* While;
        QRadioButton* Toggle;
        TKeyCaptureEdit* Key;
        QLabel* KeyLabel;
    };

    TFilterRow AddFilterRow(QGroupBox* group, const QString& name, const QString& caption, const QString& spokenName);
    TKeyGroup AddKeyGroup(QGroupBox* group, const QString& suffix, const QString& caption, const QString& keyName);
    void EnableKeyGroup(const TKeyGroup& group);
    void ShowKeyGroup(const TKeyGroup& group, bool enabled, bool toggleMode, const THIDKeyConfig& key);

    void TremorFilterSwitched();
    void MouseButtonSwitched();

    TProfileListEditor& FEditor;
    // Set while controls are filled or changed together, so their change signals do not write the
    // profile.
    bool FFilling = false;
    TToggleSwitch* FTremorSwitch;
    TFilterRow FMouseFilter, FButtonFilter, FKeyboardFilter;
    TToggleSwitch* FMouseButtonSwitch;
    QCheckBox* FLeft;
    QCheckBox* FMiddle;
    QCheckBox* FRight;
    TKeyGroup FMC, FJMC;
    // The same object as FMC.Key.
    TKeyCaptureEdit* FKeyMC;
    TKeyCaptureEdit* FKeyJMC;
};

}  // namespace veltramx
