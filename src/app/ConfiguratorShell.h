// Everything the running configurator consists of besides the main window: the
// diagnostics log, the connection controller and the window's connection to it, the setup wizard, the
// notifications, the device information, maintenance and web update windows, the profile
// report, the start-up update check and the firmware folder watch. It wires them to the
// window once.
#pragma once

#include "app/ControllerConnection.h"
#include "device/ConnectionController.h"
#include "device/DiagnosticsLog.h"
#include "maintenance/MaintenanceActions.h"
#include "ui/SetupWizard.h"
#include "update/WebUpdate.h"
#include "update/WebUpdateFirmwareWatch.h"
#include "update/WebUpdateStartupCheck.h"

#include <QObject>
#include <QTimer>

namespace veltramx {

class TMainform;
class TfrmSpecial;
class TfrmWebUpdate;

class TConfiguratorShell : public QObject {
    Q_OBJECT
public:
    static constexpr int StartupCheckDelayMs = 5000;

    explicit TConfiguratorShell(TMainform& window);
    ~TConfiguratorShell() override;

    TConnectionController& Controller() { return FController; }
    TDiagnosticsLog& Log() { return FLog; }

    // The window is up: watch for the adapter, list its ports and open the first; start the
    // firmware folder watch and, a few seconds later, the update check.
    void Start();

private:
    void ShowSysInfo(bool ok);
    void SaveDiagnosticsLog();
    void PrintReport();
    void AskStartupQuestions(const TStartupUpdateOffer& offer);
    void FirmwareWatchTick();

    TMainform& FWindow;
    TDiagnosticsLog FLog;
    TConnectionController FController;
    TControllerConnection FConnection;
    TDialogSetupWizard FWizard;
    TMaintenanceActions FMaintenance;
    TfrmSpecial* FSpecial;
    TWebUpdate FWebUpdate;
    TfrmWebUpdate* FWebWindow;
    TFirmwareWatch FFirmwareWatch;
    QTimer FFwWatchTimer;
};

}  // namespace veltramx
