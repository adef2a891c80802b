/*
 * Builds a form with two check boxes, a mode combo box, an interval spin box in seconds and two
 * key combo boxes. ShowSettings mirrors FSettings into these controls, and ReadControls reads them
 * back whenever any of them signals a change. FShowing makes ReadControls return at once while
 * ShowSettings writes the controls, so showing settings never emits settingsChanged. ReadControls
 * rebuilds a whole TScanSettings from every control. When select and move share a key, it shows a
 * hint and restores the last accepted settings; otherwise it stores the settings and emits them.
 * Retranslate sets every visible and accessible text, and changeEvent reruns it on a language
 * change.
 */
#include "ui/scanning/ScanSettingsPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace veltramx::scanning {

namespace {

// Keys a switch interface can be set to send; modifiers are not among them, since they
// change the keys pressed with them.
QList<int> SwitchKeys() {
    // This order is the combo boxes' order. ShowSettings finds a key by its item data, so a stored
    // key missing from this list leaves its combo box with no entry shown.
    QList<int> keys = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,  Qt::Key_Backspace,
                       Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Left,  Qt::Key_Right};
    // Relies on Qt's key codes being consecutive for F1 to F12, 0 to 9 and A to Z.
    for (int f = Qt::Key_F1; f <= Qt::Key_F12; ++f) keys << f;
    for (int d = Qt::Key_0; d <= Qt::Key_9; ++d) keys << d;
    for (int l = Qt::Key_A; l <= Qt::Key_Z; ++l) keys << l;
    return keys;
}

}  // namespace

TScanSettingsPanel::TScanSettingsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ScanSettingsPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FEnabled = new QCheckBox(this);
    FEnabled->setObjectName(QStringLiteral("ScanEnabled"));
    layout->addWidget(FEnabled);

    auto* form = new QFormLayout;
    FMode = new QComboBox(this);
    FMode->setObjectName(QStringLiteral("ScanMode"));
    // Two untitled items: index 0 is Automatic and 1 is Step. Retranslate fills in their text, and
    // ShowSettings and ReadControls depend on this order.
    FMode->addItems({QString(), QString()});
    FModeCaption = new QLabel(this);
    form->addRow(FModeCaption, FMode);

    FInterval = new QDoubleSpinBox(this);
    FInterval->setObjectName(QStringLiteral("ScanInterval"));
    // The spin box shows seconds: 500 to 5000 ms become 0.5 to 5.0 s, and with one decimal each
    // 0.1 s step is 100 ms.
    FInterval->setRange(TScanSettings::MinIntervalMs / 1000.0, TScanSettings::MaxIntervalMs / 1000.0);
    FInterval->setDecimals(1);
    FInterval->setSingleStep(0.1);
    // Up and Down (and the scan's own steps) change it; small arrow buttons would be hard to hit.
    FInterval->setButtonSymbols(QAbstractSpinBox::NoButtons);
    FIntervalCaption = new QLabel(this);
    form->addRow(FIntervalCaption, FInterval);

    FSelectKey = MakeKeyBox();
    FSelectKey->setObjectName(QStringLiteral("ScanSelectKey"));
    FSelectKeyCaption = new QLabel(this);
    form->addRow(FSelectKeyCaption, FSelectKey);
    FMoveKey = MakeKeyBox();
    FMoveKey->setObjectName(QStringLiteral("ScanMoveKey"));
    FMoveKeyCaption = new QLabel(this);
    form->addRow(FMoveKeyCaption, FMoveKey);
    layout->addLayout(form);
    // Assistive technology names a combo box by the label it is labelled by.
    FModeCaption->setBuddy(FMode);
    FIntervalCaption->setBuddy(FInterval);
    FSelectKeyCaption->setBuddy(FSelectKey);
    FMoveKeyCaption->setBuddy(FMoveKey);

    FSound = new QCheckBox(this);
    FSound->setObjectName(QStringLiteral("ScanSound"));
    layout->addWidget(FSound);

    FHint = new QLabel(this);
    FHint->setObjectName(QStringLiteral("ScanSettingsHint"));
    FHint->setProperty("class", "Hint");
    FHint->setWordWrap(true);
    layout->addWidget(FHint);

    // All six controls feed one slot, which reads every control rather than just the one that
    // changed.
    connect(FEnabled, &QCheckBox::toggled, this, &TScanSettingsPanel::ReadControls);
    connect(FSound, &QCheckBox::toggled, this, &TScanSettingsPanel::ReadControls);
    connect(FMode, &QComboBox::currentIndexChanged, this, &TScanSettingsPanel::ReadControls);
    connect(FInterval, &QDoubleSpinBox::valueChanged, this, &TScanSettingsPanel::ReadControls);
    connect(FSelectKey, &QComboBox::currentIndexChanged, this, &TScanSettingsPanel::ReadControls);
    connect(FMoveKey, &QComboBox::currentIndexChanged, this, &TScanSettingsPanel::ReadControls);
    // Texts are set first so the controls are labelled, then the default FSettings is shown,
    // before any SetSettings call.
    Retranslate();
    ShowSettings();
}

void TScanSettingsPanel::changeEvent(QEvent* event) {
    // Only a language change retranslates; every event still reaches QWidget's handler.
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(event);
}

void TScanSettingsPanel::Retranslate() {
    // The settings window captions the section with its title.
    setWindowTitle(tr("Switch scanning"));
    FEnabled->setText(tr("Switch scanning"));
    FEnabled->setAccessibleDescription(
        tr("The highlight walks through the window and the user's switches move it and select"));
    FMode->setItemText(0, tr("Automatic: the highlight moves by itself, one switch selects"));
    FMode->setItemText(1, tr("Step: one switch moves the highlight, a second one selects"));
    FMode->setAccessibleName(tr("Scanning mode"));
    FModeCaption->setText(tr("Mode:"));
    FInterval->setSuffix(tr(" s"));
    FInterval->setAccessibleName(tr("Time the highlight stays on each item"));
    FIntervalCaption->setText(tr("Interval:"));
    FSelectKey->setAccessibleName(tr("Key of the select switch"));
    FSelectKeyCaption->setText(tr("Select switch:"));
    FMoveKey->setAccessibleName(tr("Key of the move switch (step scanning)"));
    FMoveKeyCaption->setText(tr("Move switch:"));
    // MakeKeyBox leaves the items' text empty; this loop fills it from each item's key data, in
    // the current language.
    for (QComboBox* box : {FSelectKey, FMoveKey})
        for (int i = 0; i < box->count(); ++i) box->setItemText(i, KeyDisplayName(box->itemData(i).toInt()));
    FSound->setText(tr("Short sound on each step"));
}

QString TScanSettingsPanel::HintText() const { return FHint->text(); }

QComboBox* TScanSettingsPanel::MakeKeyBox() {
    auto* box = new QComboBox(this);
    // The key goes in as item data, which ShowSettings finds and ReadControls reads back.
    for (int key : SwitchKeys()) box->addItem(QString(), key);
    return box;
}

void TScanSettingsPanel::SetSettings(const TScanSettings& settings) {
    // Emits nothing: FShowing keeps the controls' signals from reaching ReadControls.
    FSettings = settings;
    ShowSettings();
}

void TScanSettingsPanel::ShowSettings() {
    // Each setter below may fire a signal bound to ReadControls. Without the flag, ReadControls
    // would read half-updated controls, such as a new Enabled with the old Mode, and emit them.
    FShowing = true;
    FEnabled->setChecked(FSettings.Enabled);
    FMode->setCurrentIndex(FSettings.Mode == TScanMode::Step ? 1 : 0);
    FInterval->setValue(FSettings.IntervalMs / 1000.0);
    FSelectKey->setCurrentIndex(FSelectKey->findData(FSettings.SelectKey));
    FMoveKey->setCurrentIndex(FMoveKey->findData(FSettings.MoveKey));
    // The move key is used only in step mode, so its combo box is disabled otherwise but keeps its
    // value.
    FMoveKey->setEnabled(FSettings.Mode == TScanMode::Step);
    FSound->setChecked(FSettings.Sound);
    FShowing = false;
}

void TScanSettingsPanel::ReadControls() {
    if (FShowing) return;
    TScanSettings settings = FSettings;
    settings.Enabled = FEnabled->isChecked();
    settings.Mode = FMode->currentIndex() == 1 ? TScanMode::Step : TScanMode::Automatic;
    // Rounds instead of truncating, so a seconds value held as a binary fraction still gives whole
    // milliseconds, for example 1.5 s gives 1500.
    settings.IntervalMs = qRound(FInterval->value() * 1000);
    settings.SelectKey = FSelectKey->currentData().toInt();
    settings.MoveKey = FMoveKey->currentData().toInt();
    settings.Sound = FSound->isChecked();
    // Example: with select Space and move Return, picking Return for select shows the hint, and
    // ShowSettings puts the select combo box back on Space; nothing is emitted.
    if (settings.SelectKey == settings.MoveKey) {
        FHint->setText(tr("The select and the move switch need different keys; the change was not made."));
        ShowSettings();
        return;
    }
    // An accepted change clears any earlier refusal hint.
    FHint->clear();
    FSettings = settings;
    // The mode may just have changed, so the move-key combo box is enabled or disabled here as
    // ShowSettings would do it.
    FMoveKey->setEnabled(settings.Mode == TScanMode::Step);
    emit settingsChanged(FSettings);
}

}  // namespace veltramx::scanning
