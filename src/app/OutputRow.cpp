/*
 * Keeps the active profile's HID output settings and the row's controls in step, both ways. When
 * the user edits the mode combo, the slot combo or the BT button, the row copies the profile's
 * HIDOutput, overwrites its fields from the current control values and hands the copy to
 * SetOutputSettings. The Show and Update methods set the controls from the profile while FFilling
 * is raised, so the combos' change signals do not write the shown values back.
 */
#include "app/OutputRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>

#include "i18n/TextCatalogue.h"
#include "ui/Theme.h"

namespace veltramx {

TOutputRow::TOutputRow(TProfileListEditor& editor, QWidget* parent) : QWidget(parent), FEditor(editor) {
    setObjectName("OutputRow");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto* caption = new QLabel(tr("Output:"), this);
    caption->setProperty("class", "SectionCaption");
    row->addStretch(1);
    row->addWidget(caption);
    FOutputMode = new QComboBox(this);
    FOutputMode->setObjectName("ComboBox_OutputMode");
    FOutputMode->addItems({tr("Standard (BT/USB)"), tr("Gamepad (USB)")});
    FOutputMode->setAccessibleName(tr("Output mode"));
    caption->setBuddy(FOutputMode);
    FOutputMode->setMinimumWidth(170);
    connect(FOutputMode, &QComboBox::currentIndexChanged, this, &TOutputRow::OutputModeChanged);
    row->addWidget(FOutputMode);
    row->addSpacing(14);
    FBTHost = new QPushButton(tr("BT"), this);
    FBTHost->setObjectName("Button_BTHost");
    FBTHost->setProperty("class", "InputButton");
    FBTHost->setToolTip(tr("Save power consumption by turning off"));
    FBTHost->setAccessibleName(tr("Bluetooth host"));
    FBTHost->setAccessibleDescription(FBTHost->toolTip());
    FBTHost->setCheckable(true);
    FBTHost->setCursor(Qt::PointingHandCursor);
    FGlowBTHost = new TGlow(FBTHost, theme::Current().InputGlow, false);
    connect(FBTHost, &QPushButton::clicked, this, &TOutputRow::BTHostClicked);
    row->addWidget(FBTHost);
    auto* slotCaption = new QLabel(tr("Host:"), this);
    row->addWidget(slotCaption);
    FBTSlot = new QComboBox(this);
    slotCaption->setBuddy(FBTSlot);
    FBTSlot->setObjectName("ComboBox_BTHost");
    FBTSlot->addItems({tr("Device 1"), tr("Device 2"), tr("Device 3"), tr("Device 4"), "", ""});
    FBTSlot->setAccessibleName(tr("Bluetooth host device"));
    FBTSlot->setMinimumWidth(110);
    connect(FBTSlot, &QComboBox::currentIndexChanged, this, &TOutputRow::ReadOutputSettingsFromUI);
    row->addWidget(FBTSlot);
    row->addStretch(1);
}

void TOutputRow::OutputModeChanged(int index) {
    // Indexes other than 0 and 1 keep the old tooltip. The tooltip changes even while FFilling is
    // raised, so it follows the mode shown for a newly shown profile.
    if (index == 0) FOutputMode->setToolTip(TranslateText(TText::txOutputStandardHint));
    if (index == 1) FOutputMode->setToolTip(TranslateText(TText::txOutputGamepadHint));
    FOutputMode->setAccessibleDescription(FOutputMode->toolTip());
    ReadOutputSettingsFromUI();
}

void TOutputRow::ReadOutputSettingsFromUI() {
    // FFilling is raised while the controls are filled from the profile, so index changes made by
    // code do not become edits.
    if (FFilling) return;
    THID_OutputConfig output = FEditor.ActiveProfile().HIDOutput;
    // qMax turns the -1 of a combo with no selection into 0.
    output.BT_HostSlot = std::uint8_t(qMax(0, FBTSlot->currentIndex()));
    output.HID_DeviceType = THID_DeviceType(qMax(0, FOutputMode->currentIndex()));
    FEditor.SetOutputSettings(output);
}

void TOutputRow::BTHostClicked() {
    THID_OutputConfig output = FEditor.ActiveProfile().HIDOutput;
    // Both combos are read as well, so a stored slot above 3, which is shown as index 0, is
    // written as 0 on the first click.
    output.BT_HostEnabled = output.BT_HostEnabled ? 0 : 1;
    output.BT_HostSlot = std::uint8_t(qMax(0, FBTSlot->currentIndex()));
    output.HID_DeviceType = THID_DeviceType(qMax(0, FOutputMode->currentIndex()));
    FEditor.SetOutputSettings(output);
    UpdateBTHostButton();
}

void TOutputRow::UpdateBTHostButton() {
    // The rollback restores the earlier value on return, so when this runs inside
    // ShowOutputSettings that method's flag stays raised.
    const QScopedValueRollback<bool> filling(FFilling, true);
    const THID_OutputConfig output = FEditor.ActiveProfile().HIDOutput;
    const bool on = output.BT_HostEnabled != 0;
    FGlowBTHost->Set(theme::Current().InputGlow, on);
    FBTHost->setChecked(on);
    FBTHost->setStyleSheet(theme::TextColorStyle(on ? theme::Current().OnText : theme::Current().SwitchedOffText));
    // The slot can only be picked while the Bluetooth host is on.
    FBTSlot->setEnabled(on);
    // Slots above 3 show as Device 1 (index 0). The profile keeps its stored value until the slot
    // or the button is changed.
    FBTSlot->setCurrentIndex(output.BT_HostSlot > 3 ? 0 : output.BT_HostSlot);
}

void TOutputRow::ShowOutputSettings() {
    const QScopedValueRollback<bool> filling(FFilling, true);
    const THID_OutputConfig output = FEditor.ActiveProfile().HIDOutput;
    FBTSlot->setCurrentIndex(output.BT_HostSlot > 3 ? 0 : output.BT_HostSlot);
    ShowOutputMode();
    UpdateBTHostButton();
}

void TOutputRow::ShowOutputMode() {
    const QScopedValueRollback<bool> filling(FFilling, true);
    FOutputMode->setCurrentIndex(int(FEditor.ActiveProfile().HIDOutput.HID_DeviceType));
}

}  // namespace veltramx
