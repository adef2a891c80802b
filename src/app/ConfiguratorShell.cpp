#include "app/ConfiguratorShell.h"

#include "app/MainForm.h"
#include "ui/Notify.h"
#include "ui/SysInfoWindow.h"

namespace veltramx {

TConfiguratorShell::TConfiguratorShell(TMainform& window)
    : QObject(&window), FWindow(window), FController(FLog), FSeam(FController), FWizard(&window) {
    FController.SetSetupWizard(&FWizard);
    FWindow.SetDeviceSeam(&FSeam);
    connect(&FController, &TConnectionController::notifyUser, this,
            [](const QString& name, const QString& title, const QString& text) { NotifyUser(name, title, text); });
    connect(&FWindow, &TMainform::SysInfoRequested, &FController, &TConnectionController::QuerySysInfo);
    connect(&FController, &TConnectionController::sysInfoQueried, this, &TConfiguratorShell::ShowSysInfo);
}

TConfiguratorShell::~TConfiguratorShell() { FWindow.SetDeviceSeam(nullptr); }

void TConfiguratorShell::Start() {
    FController.SetInitDone(true);
    FController.StartUsbMonitor();
    FController.RefreshPortList();
}

void TConfiguratorShell::ShowSysInfo(bool ok) {
    if (!ok) return;
    TformSysInfo window(&FWindow);
    window.SetInfo(FController.SysInfo());
    window.exec();
}

}  // namespace veltramx
