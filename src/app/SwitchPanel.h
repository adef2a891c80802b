// The switch panel: the action type of the shown switch's short press and the
// rows of that type. Every change the user makes goes to the editor as the switch's
// new press; the rows show what the editor then holds.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPropertyAnimation>

#include "editor/ProfileListEditor.h"
#include "editor/SwitchTexts.h"
#include "ui/Glow.h"

class QLineEdit;

namespace veltramx {

class TKeyCaptureEdit;

class TSwitchPanel : public QFrame {
    Q_OBJECT
public:
    TSwitchPanel(TProfileListEditor& editor, const TSwitchTextContext& texts, QWidget* parent = nullptr);

    int CurrentSwitchIndex() const { return FCurrentSwitch; }
    bool IsShortPressShown() const;
    QWidget* DynamicFields() const { return FDynamicFields; }
    TGlow* ActivationGlow() const { return FActivationGlow; }
    // Where the focus goes when the panel opens for a switch.
    QComboBox* TypeCombo() const { return FType; }
    // The key capture control of the current key-combination row, if any.
    TKeyCaptureEdit* KeyComboEdit() const;

    void SelectSwitch(int n);
    void BuildSwitchDetailFields(const TSwitchBehavior& behavior);
    void ApplySwitchDetailFields(int index);

signals:
    void closeRequested();

private:
    TSwitchBehavior ShownBehavior() const;
    QComboBox* AddComboRow(const QString& caption, const QString& name, const QStringList& entries,
                           void (TSwitchPanel::*handler)(int));
    QLineEdit* AddEditRow(const QString& caption, const QString& name);
    TKeyCaptureEdit* AddKeyCaptureRow(const QString& caption, const QString& name);
    QLabel* AddRowLabel(const QString& caption);
    void PlaceRowControl(QWidget* control, QLabel* label);
    void ClearDetailFields();
    void FillRowValues(const TSwitchBehavior& behavior);
    QComboBox* FieldCombo(const char* name) const;

    void TypeChanged(int index);
    void KeyCombiModeChanged(int index);
    void KeyComboTextChanged();
    void KeySequenceChanged(const QString& text);
    void ConsumerCategoryChanged(int index);
    void ApplyShownSwitch(int);
    void ChangeProfileKindChanged(int index);
    void ChangeProfileTargetChanged(int index);
    void TremorActionChanged(int index);

    TProfileListEditor& FEditor;
    TSwitchTextContext FTexts;
    int FCurrentSwitch = 0;
    bool FFilling = false;
    int FRowY = 0;
    QWidget* FLastRowControl = nullptr;

    QComboBox* FPressType;
    QComboBox* FType;
    QLabel* FDetailLabel;
    QPropertyAnimation* FFade;
    QWidget* FDynamicFields;
    TGlow* FActivationGlow;
};

}  // namespace veltramx
