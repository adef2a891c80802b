/*
 * Builds the input settings panel and moves its values between the controls and the active
 * profile's HID input configuration. ShowInputSettings fills every control from the profile with
 * FFilling set, so the change signals it sets off end early instead of writing back. Otherwise
 * every control's change signal ends in ReadInputSettingsFromUI, which rebuilds the whole
 * configuration from the controls and hands it to the editor in one call. The two group switches
 * first adjust their rows under FFilling and then read back once. AddFilterRow and AddKeyGroup
 * make the repeated rows and return their controls, which the constructor keeps.
 */
#include "app/InputPanel.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "ui/KeyCaptureEdit.h"

namespace veltramx {

TInputPanel::TInputPanel(TProfileListEditor& editor, QWidget* parent) : QFrame(parent), FEditor(editor) {
    setObjectName("Panel_InputSettings");
    // 300 for the content plus the 12 pixel margins on both sides set just below.
    setFixedWidth(300 + 24);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(8);

    auto* header = new QHBoxLayout;
    auto* back = new QPushButton(QString::fromUtf8("\u2039"), this);
    back->setObjectName("Button2");
    back->setFixedSize(36, 36);
    back->setToolTip(tr("Close the input settings (Escape)"));
    back->setAccessibleName(tr("Close input settings"));
    // The panel does not hide itself; the owner decides what closing means.
    connect(back, &QPushButton::clicked, this, &TInputPanel::closeRequested);
    auto* title = new QLabel(tr("Input Configuration"), this);
    title->setProperty("class", "PanelTitle");
    header->addWidget(back);
    header->addWidget(title, 1);
    outer->addLayout(header);

    auto* tremor = new QGroupBox(tr("Tremor filter"), this);
    auto* tremorLayout = new QVBoxLayout(tremor);
    FTremorSwitch = new TToggleSwitch(tr("Enable Tremor Filter"), tremor);
    FTremorSwitch->setObjectName("Switch_Enable_TremorFilter");
    tremorLayout->addWidget(FTremorSwitch);
    FMouseFilter = AddFilterRow(tremor, "MouseFilter", tr("Mouse Tremor Filter:"), tr("Mouse tremor filter"));
    FButtonFilter = AddFilterRow(tremor, "ButtonFilter", tr("Mouse Button Filter:"), tr("Mouse button filter"));
    FKeyboardFilter =
        AddFilterRow(tremor, "KeyboardFilter", tr("Keyboard Tremor Filter:"), tr("Keyboard tremor filter"));
    connect(FTremorSwitch, &TToggleSwitch::toggled, this, &TInputPanel::TremorFilterSwitched);
    outer->addWidget(tremor);

    auto* buttons = new QGroupBox(tr("Mouse buttons"), this);
    auto* buttonsLayout = new QVBoxLayout(buttons);
    FMouseButtonSwitch = new TToggleSwitch(tr("Disable Mouse Buttons"), buttons);
    FMouseButtonSwitch->setObjectName("Switch_Disable_MouseButton");
    buttonsLayout->addWidget(FMouseButtonSwitch);
    auto* boxes = new QHBoxLayout;
    FLeft = new QCheckBox(tr("Left"), buttons);
    FLeft->setObjectName("CheckBox_MouseButton_left");
    FLeft->setAccessibleName(tr("Disable the left mouse button"));
    FMiddle = new QCheckBox(tr("Middle"), buttons);
    FMiddle->setObjectName("CheckBox_MouseButton_middle");
    FMiddle->setAccessibleName(tr("Disable the middle mouse button"));
    FRight = new QCheckBox(tr("Right"), buttons);
    FRight->setObjectName("CheckBox_MouseButton_right");
    FRight->setAccessibleName(tr("Disable the right mouse button"));
    for (QCheckBox* box : {FLeft, FMiddle, FRight}) {
        boxes->addWidget(box);
        // Each box writes the whole configuration again when it changes.
        connect(box, &QCheckBox::toggled, this, &TInputPanel::ReadInputSettingsFromUI);
    }
    buttonsLayout->addLayout(boxes);
    connect(FMouseButtonSwitch, &TToggleSwitch::toggled, this, &TInputPanel::MouseButtonSwitched);
    outer->addWidget(buttons);

    auto* motion = new QGroupBox(tr("Motion control"), this);
    FMC = AddKeyGroup(motion, "MC", tr("Enable Motion Control"), tr("Motion control key"));
    FKeyMC = FMC.Key;
    // The mode and key controls grey out with the switch, and then the changed switch is written
    // to the profile.
    connect(FMC.Enable, &TToggleSwitch::toggled, this, [this] {
        EnableKeyGroup(FMC);
        ReadInputSettingsFromUI();
    });
    outer->addWidget(motion);

    // The gamepad mode group is filled and read like the others but not shown.
    auto* joystick = new QGroupBox(tr("Joystick mode"), this);
    joystick->setObjectName("GroupJoystickMode");
    FJMC = AddKeyGroup(joystick, "JMC", tr("Enable Joystick Mode"), tr("Joystick mode key"));
    FKeyJMC = FJMC.Key;
    connect(FJMC.Enable, &TToggleSwitch::toggled, this, [this] {
        ReadInputSettingsFromUI();
        EnableKeyGroup(FJMC);
    });
    // The group is hidden, but ShowInputSettings still fills its controls and
    // ReadInputSettingsFromUI reads them. The stored joystick settings are therefore carried
    // through every edit.
    joystick->hide();
    outer->addWidget(joystick);
    outer->addStretch(1);
}

TInputPanel::TFilterRow TInputPanel::AddFilterRow(QGroupBox* group, const QString& name, const QString& caption,
                                                  const QString& spokenName) {
    auto* row = new QHBoxLayout;
    // Both widgets belong to the group box, which owns and deletes them.
    TFilterRow result{new QLabel(caption, group), new TSpinBox(group)};
    result.Label->setObjectName("Label_" + name);
    result.Label->setBuddy(result.Spin);
    // A caption longer than its room (a larger font, another language) takes a second line.
    result.Label->setWordWrap(true);
    result.Spin->setObjectName("SpinBox_" + name);
    // Strength 0 to 10. A stored value outside this range is shown clamped, and the next edit
    // writes it back clamped.
    result.Spin->setRange(0, 10);
    result.Spin->SetName(spokenName);
    result.Spin->setAccessibleDescription(tr("0 switches this filter off, 10 filters most."));
    row->addWidget(result.Label, 1);
    row->addWidget(result.Spin);
    // Precondition: the group already has a QVBoxLayout, as the tremor group does before its rows
    // are added.
    static_cast<QVBoxLayout*>(group->layout())->addLayout(row);
    connect(result.Spin, &QSpinBox::valueChanged, this, &TInputPanel::ReadInputSettingsFromUI);
    return result;
}

TInputPanel::TKeyGroup TInputPanel::AddKeyGroup(QGroupBox* group, const QString& suffix, const QString& caption,
                                                const QString& keyName) {
    // Makes the group's own layout, so the group must not have one yet.
    auto* layout = new QVBoxLayout(group);
    TKeyGroup g{};
    g.Enable = new TToggleSwitch(caption, group);
    g.Enable->setObjectName("Switch_Enable_" + suffix);
    g.While = new QRadioButton(tr("While key is pressed"), group);
    g.While->setObjectName("RadioButton_" + suffix + "_While");
    g.Toggle = new QRadioButton(tr("Toggle on key press"), group);
    g.Toggle->setObjectName("RadioButton_" + suffix + "_Toggle");
    // The button group makes the two radio buttons exclusive; it is a child of the group box and
    // lives as long as the box does.
    auto* radios = new QButtonGroup(group);
    radios->addButton(g.While);
    radios->addButton(g.Toggle);
    g.Key = new TKeyCaptureEdit(group);
    g.Key->setObjectName("Edit_KeyCombo_" + suffix);
    g.Key->setAccessibleName(keyName);
    // A captured key is an edit like any other in the panel.
    connect(g.Key, &QLineEdit::textChanged, this, &TInputPanel::ReadInputSettingsFromUI);
    g.KeyLabel = new QLabel(tr("Select Key:"), group);
    g.KeyLabel->setBuddy(g.Key);
    layout->addWidget(g.Enable);
    layout->addWidget(g.While);
    layout->addWidget(g.Toggle);
    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(g.KeyLabel);
    keyRow->addWidget(g.Key, 1);
    layout->addLayout(keyRow);
    // Only While is connected. In the exclusive pair, picking either button changes While's state,
    // so one signal covers both choices.
    connect(g.While, &QRadioButton::toggled, this, &TInputPanel::ReadInputSettingsFromUI);
    return g;
}

void TInputPanel::EnableKeyGroup(const TKeyGroup& group) {
    // The enable switch itself stays usable, so the group can be switched back on.
    const bool on = group.Enable->isChecked();
    group.While->setEnabled(on);
    group.Toggle->setEnabled(on);
    group.Key->setEnabled(on);
    group.KeyLabel->setEnabled(on);
}

void TInputPanel::ShowKeyGroup(const TKeyGroup& group, bool enabled, bool toggleMode, const THIDKeyConfig& key) {
    group.Enable->setChecked(enabled);
    (toggleMode ? group.Toggle : group.While)->setChecked(true);
    group.Key->SetKeyCombo(key);
    // Called here as well because setChecked emits toggled only on a change. A switch already in
    // the wanted state, such as the unchecked one after construction, would otherwise leave its
    // rows as they were.
    EnableKeyGroup(group);
}

void TInputPanel::ShowInputSettings() {
    // Held until the function returns, so the toggled and valueChanged signals set off by filling
    // end early in ReadInputSettingsFromUI and in the switch handlers.
    const QScopedValueRollback<bool> filling(FFilling, true);
    const THIDInputConfig input = FEditor.ActiveProfile().HIDInput;
    const std::uint8_t strengths[3] = {input.TremorFilterStrengthMouseMovement, input.TremorFilterStrengthMouseClicks,
                                       input.TremorFilterStrengthKeyboard};
    const TFilterRow* rows[3] = {&FMouseFilter, &FButtonFilter, &FKeyboardFilter};
    bool any = false;
    for (int k = 0; k < 3; ++k) {
        rows[k]->Spin->setValue(strengths[k]);
        // A label greys out for its own strength of 0, while the spins follow the group switch
        // below.
        rows[k]->Label->setEnabled(strengths[k] != 0);
        // Reads the spin back after its range has clamped the stored value.
        any = any || rows[k]->Spin->value() > 0;
    }
    // On when any strength is above 0: strengths of 0, 3 and 0 turn it on.
    FTremorSwitch->setChecked(any);
    for (const TFilterRow* row : rows) row->Spin->setEnabled(any);
    // Mask bits: 1 is left, 2 right, 4 middle; a mask of 5 disables left and middle.
    FLeft->setChecked(input.MouseButtonsDisabledMask & 1);
    FRight->setChecked(input.MouseButtonsDisabledMask & 2);
    FMiddle->setChecked(input.MouseButtonsDisabledMask & 4);
    // The switch is not stored; it shows whether the shown profile disables any button,
    // so it never carries over from another profile (or stays on in the cleared state).
    const bool anyDisabled = input.MouseButtonsDisabledMask & 7;
    FMouseButtonSwitch->setChecked(anyDisabled);
    for (QCheckBox* box : {FLeft, FMiddle, FRight}) box->setEnabled(anyDisabled);
    ShowKeyGroup(FMC, input.KeyboardMotionControlEnabled, input.KeyboardMotionControlToggleMode,
                 input.KeyboardMotionControlKey);
    ShowKeyGroup(FJMC, input.KeyboardJoystickModeEnabled, input.KeyboardJoystickControlToggleMode,
                 input.KeyboardJoystickControlKey);
}

void TInputPanel::ReadInputSettingsFromUI() {
    if (FFilling) return;
    // Starts from the profile's stored configuration, so fields this panel has no control for,
    // such as the USB and Bluetooth flags, keep their values.
    THIDInputConfig input = FEditor.ActiveProfile().HIDInput;
    input.TremorFilterStrengthMouseMovement = std::uint8_t(FMouseFilter.Spin->value());
    input.TremorFilterStrengthMouseClicks = std::uint8_t(FButtonFilter.Spin->value());
    input.TremorFilterStrengthKeyboard = std::uint8_t(FKeyboardFilter.Spin->value());
    // Rebuilt from the three boxes with the same bits ShowInputSettings reads, so any bit above 4
    // comes back cleared.
    input.MouseButtonsDisabledMask =
        std::uint8_t((FLeft->isChecked() ? 1 : 0) | (FRight->isChecked() ? 2 : 0) | (FMiddle->isChecked() ? 4 : 0));
    input.KeyboardMotionControlEnabled = FMC.Enable->isChecked();
    input.KeyboardMotionControlToggleMode = FMC.Toggle->isChecked();
    input.KeyboardMotionControlKey = FKeyMC->KeyCombo();
    input.KeyboardJoystickModeEnabled = FJMC.Enable->isChecked();
    input.KeyboardJoystickControlToggleMode = FJMC.Toggle->isChecked();
    input.KeyboardJoystickControlKey = FKeyJMC->KeyCombo();
    // One call carries the whole configuration, whichever control changed.
    FEditor.SetInputSettings(input);
}

void TInputPanel::TremorFilterSwitched() {
    if (FFilling) return;
    const bool on = FTremorSwitch->isChecked();
    const TFilterRow* rows[3] = {&FMouseFilter, &FButtonFilter, &FKeyboardFilter};
    // Taken before any spin changes, so it describes the strengths as they were.
    const bool allZero =
        std::all_of(std::begin(rows), std::end(rows), [](const TFilterRow* r) { return r->Spin->value() == 0; });
    {
        // The three strengths change as one edit, read back once below.
        const QScopedValueRollback<bool> oneEdit(FFilling, true);
        for (const TFilterRow* row : rows) {
            // Turning on with every strength at 0 starts all three at 5; any other strengths, such
            // as 0, 3, 0, stay as they are.
            if (on && allZero) row->Spin->setValue(5);
            // Turning off zeroes all three strengths, so the off state lives in the profile
            // itself; the switch has no stored field of its own.
            if (!on) row->Spin->setValue(0);
            row->Label->setEnabled(on);
            row->Spin->setEnabled(on);
        }
    }
    // Runs after the scope has reset FFilling; inside the scope this call would return at once.
    ReadInputSettingsFromUI();
}

void TInputPanel::MouseButtonSwitched() {
    if (FFilling) return;
    const bool on = FMouseButtonSwitch->isChecked();
    {
        const QScopedValueRollback<bool> oneEdit(FFilling, true);
        for (QCheckBox* box : {FLeft, FMiddle, FRight}) box->setEnabled(on);
        // Turning on with no box checked disables the left button, so switching on stores at least
        // one disabled button.
        if (on && !FLeft->isChecked() && !FMiddle->isChecked() && !FRight->isChecked()) {
            FLeft->setChecked(true);
            FMiddle->setChecked(false);
            FRight->setChecked(false);
        }
        // Turning off enables every button again: the mask becomes 0.
        if (!on)
            for (QCheckBox* box : {FLeft, FMiddle, FRight}) box->setChecked(false);
    }
    ReadInputSettingsFromUI();
}

}  // namespace veltramx
