// Everything the running configurator consists of besides the main window: the
// diagnostics log, the connection controller and its seam, the setup wizard, the
// notifications and the device information window. It wires them to the window once.
#pragma once

#include "app/ControllerSeam.h"
#include "device/ConnectionController.h"
#include "device/DiagnosticsLog.h"
#include "ui/SetupWizard.h"

#include <QObject>
#include <memory>

namespace veltramx {

class TMainform;

class TConfiguratorShell : public QObject {
    Q_OBJECT
public:
    explicit TConfiguratorShell(TMainform& window);
    ~TConfiguratorShell() override;

    TConnectionController& Controller() { return FController; }
    TDiagnosticsLog& Log() { return FLog; }

    // The window is up: watch for the adapter, list its ports and open the first.
    void Start();

private:
    void ShowSysInfo(bool ok);

    TMainform& FWindow;
    TDiagnosticsLog FLog;
    TConnectionController FController;
    TControllerSeam FSeam;
    TDialogSetupWizard FWizard;
};

}  // namespace veltramx
