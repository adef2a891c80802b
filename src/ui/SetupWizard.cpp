/*
 * Builds the first-run dialog that offers a fixed list of adapter languages and a list of profile
 * sets, and reads the user's pick back out. The static Execute overloads are the only way in. The
 * widest one zeroes its outputs, runs the dialog modally and, on accept, copies the item data of
 * both combo boxes into them. The two shorter overloads pass an empty set list, so the dialog then
 * offers just the device's factory profile with tag 0.
 */
#include "ui/SetupWizard.h"

#include "ui/DialogButtons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltramx {

TfrmSetupWizard::TfrmSetupWizard(const QList<TProfileSetEntry>& sets, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Device Setup"));
    setObjectName(QStringLiteral("TfrmSetupWizard"));
    resize(420, 280);

    LabelInfo = new QLabel(tr("Device reports no profile set. Select language and load a factory profile set."), this);
    LabelInfo->setObjectName(QStringLiteral("LabelInfo"));
    LabelInfo->setWordWrap(true);
    ComboLang = new QComboBox(this);
    ComboLang->setObjectName(QStringLiteral("ComboLang"));
    ComboLang->setAccessibleName(tr("Language"));
    LabelProfileSet = new QLabel(tr("Profile set"), this);
    LabelProfileSet->setObjectName(QStringLiteral("LabelProfileSet"));
    ComboProfileSet = new QComboBox(this);
    ComboProfileSet->setObjectName(QStringLiteral("ComboProfileSet"));
    ComboProfileSet->setAccessibleName(tr("Profile set"));
    BtnOk = new QPushButton(tr("Load"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setDefault(true);
    BtnCancel = new QPushButton(tr("Cancel"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    for (QPushButton* button : {BtnOk, BtnCancel}) button->setMinimumSize(DialogButtonSize);
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The tag is the adapter's language number.
    const std::pair<const char*, int> languages[] = {{"English", 0}, {"Deutsch", 1}, {"Français", 2}, {"Español", 3}};
    // Each item's data is its tag, which Execute hands back; the visible text is the language's
    // own name.
    for (const auto& [text, tag] : languages) ComboLang->addItem(QString::fromUtf8(text), tag);
    ComboLang->setCurrentIndex(0);
    // With no sets the box still gets one entry, so it is never empty and Execute always finds a
    // current item. That entry's tag 0 is also the value a cancel leaves in setId.
    if (sets.isEmpty()) {
        ComboProfileSet->addItem(tr("Factory profile (device)"), 0);
    } else {
        // Entries keep the order of sets, and the first one is preselected below.
        for (const TProfileSetEntry& entry : sets) ComboProfileSet->addItem(entry.Name, entry.ID);
    }
    ComboProfileSet->setCurrentIndex(0);

    auto* language = new QLabel(tr("Language"), this);
    // A buddy ties each caption to its box, so the caption is linked to the control it describes.
    language->setBuddy(ComboLang);
    LabelProfileSet->setBuddy(ComboProfileSet);
    auto* form = new QVBoxLayout;
    form->addWidget(language);
    form->addWidget(ComboLang);
    form->addSpacing(8);
    form->addWidget(LabelProfileSet);
    form->addWidget(ComboProfileSet);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnCancel);
    buttons->addWidget(BtnOk);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(LabelInfo);
    layout->addSpacing(12);
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);
    setTabOrder(ComboLang, ComboProfileSet);
    ComboLang->setFocus();
}

bool TfrmSetupWizard::Execute(const QList<TProfileSetEntry>& sets, int& langId, int& setId, QWidget* parent) {
    // Outputs are zeroed first, so a cancelled or closed dialog leaves both at 0.
    langId = 0;
    setId = 0;
    TfrmSetupWizard dialog(sets, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The index check covers an empty box; with both boxes filled in the constructor it always
    // passes. For example, choosing "Français" yields langId 2.
    langId = dialog.ComboLang->currentIndex() >= 0 ? dialog.ComboLang->currentData().toInt() : 0;
    setId = dialog.ComboProfileSet->currentIndex() >= 0 ? dialog.ComboProfileSet->currentData().toInt() : 0;
    return true;
}

bool TfrmSetupWizard::Execute(int& langId, int& setId, QWidget* parent) { return Execute({}, langId, setId, parent); }

// The chosen set is read into a local and dropped; only the language reaches the caller.
bool TfrmSetupWizard::Execute(int& langId, QWidget* parent) {
    int setId = 0;
    return Execute({}, langId, setId, parent);
}

}  // namespace veltramx
