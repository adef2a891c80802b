// The first-run dialog: the user picks a language and one of the factory profile sets
// that an empty adapter offers.
#pragma once

#include "device/ConnectionController.h"
#include "device/ProfileSetList.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QPushButton;

namespace veltramx {

class TfrmSetupWizard : public QDialog {
    Q_OBJECT
public:
    // Runs the dialog modally; true when the user chose "Load". The outputs are the tags
    // of the chosen language and set, 0 when cancelled.
    static bool Execute(const QList<TProfileSetEntry>& sets, int& langId, int& setId, QWidget* parent = nullptr);
    static bool Execute(int& langId, int& setId, QWidget* parent = nullptr);
    static bool Execute(int& langId, QWidget* parent = nullptr);

private:
    explicit TfrmSetupWizard(const QList<TProfileSetEntry>& sets, QWidget* parent);

    QLabel* LabelInfo;
    QComboBox* ComboLang;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;
    QLabel* LabelProfileSet;
    QComboBox* ComboProfileSet;
};

// The setup flow's view of the wizard: the dialog over the given window.
class TDialogSetupWizard : public ISetupWizard {
public:
    explicit TDialogSetupWizard(QWidget* parent) : FParent(parent) {}
    bool Execute(const QList<TProfileSetEntry>& sets, int& langId, int& setId) override {
        return TfrmSetupWizard::Execute(sets, langId, setId, FParent);
    }

private:
    QWidget* FParent;
};

}  // namespace veltramx
