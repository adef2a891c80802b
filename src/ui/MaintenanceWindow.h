// The maintenance window ("Advanced functions"): four large buttons for firmware update,
// device restart, factory reset and the USB-host chip update, a progress bar under the
// button whose flow runs, and the "Print Profiles" action the main window's toolbar uses.
//
// It shows the state of a TMaintenanceActions and forwards clicks to it; each operation's
// steps appear as notifications, and so does its result (or as a message to acknowledge,
// where the result asks for that). Shown non-modally; hiding it does not stop an operation.
#pragma once

#include "maintenance/MaintenanceActions.h"

#include <QDialog>

#include <functional>

class QAction;
class QPlainTextEdit;
class QProgressBar;

namespace veltramx {

class TActionTileButton;

class TfrmSpecial : public QDialog {
    Q_OBJECT
public:
    // Asks for the firmware file, starting in `folder`; empty when the user cancels.
    using TFirmwareFileChooser = std::function<QString(QWidget* owner, const QString& folder)>;

    explicit TfrmSpecial(TMaintenanceActions& actions, QWidget* parent = nullptr);

    // Replaces the file dialog (tests).
    void SetFirmwareFileChooser(TFirmwareFileChooser chooser) { FChooseFirmwareFile = std::move(chooser); }
    static QString ChooseFirmwareFile(QWidget* owner, const QString& folder);

    QAction* Action_PrintConfiguration;
    QAction* Action_FirmwareUpdate;
    QAction* Action_RestartDevice;
    QAction* Action_FactoryReset;
    QAction* Action_FirmwareUpdate_VNC2;

signals:
    // "Print Profiles" was triggered; the main window writes the report.
    void printConfigurationRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QAction* MakeAction(const QString& objectName);
    // The window's texts in the interface language.
    void Retranslate();
    void ActionListUpdate();
    void ShowProgress();
    void Action_FirmwareUpdateExecute();
    void Action_FactoryResetExecute();
    void ShowResult(const TMaintenanceResult& result);
    void ShowError(const QString& title, const QString& text);

    TMaintenanceActions& FActions;
    TFirmwareFileChooser FChooseFirmwareFile = &TfrmSpecial::ChooseFirmwareFile;
    TActionTileButton* BtnFWUpdate;
    TActionTileButton* BtnDeviceRestart;
    TActionTileButton* BtnFactoryReset;
    TActionTileButton* BtnVNC2Update;
    QProgressBar* ProgressBar1;
    QPlainTextEdit* MemoLog;
};

}  // namespace veltramx
