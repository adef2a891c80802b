/*
 * Builds every part of the running configurator apart from the main window and wires them to the
 * window with signal connections. The constructor only connects and configures; nothing polls the
 * device, runs the firmware timer or checks for updates until Start is called. Each request from
 * the window, the controller, the web update or the timer is handled by one private slot.
 */
#include "app/ConfiguratorShell.h"

#include "app/MainForm.h"
#include "maintenance/MaintenancePaths.h"
#include "report/ProfileReport.h"
#include "report/ProfileReportPrint.h"
#include "ui/FirmwareBadgeLabel.h"
#include "ui/MaintenanceWindow.h"
#include "ui/Notify.h"
#include "ui/SysInfoWindow.h"
#include "ui/WebUpdateWindow.h"
#include "update/WebUpdateLocalFirmware.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QShortcut>

namespace veltramx {

// Members are built in the order they are declared in the header: the log before the controller,
// the controller before the connection and the maintenance actions, and the web update before its
// window and the firmware watch. Reordering the declarations would hand a member an object that is
// not yet built. The shell and both windows are parented to the main window, so Qt deletes them
// with it.
TConfiguratorShell::TConfiguratorShell(TMainform& window)
    : QObject(&window)
    , FWindow(window)
    , FController(FLog)
    , FConnection(FController)
    , FWizard(&window)
    , FMaintenance(FController, TMaintenancePaths::Default())
    , FSpecial(new TfrmSpecial(FMaintenance, &window))
    , FWebUpdate(DefaultWebUpdateLocations())
    , FWebWindow(new TfrmWebUpdate(FWebUpdate, &window))
    , FFirmwareWatch(FWebUpdate.Checker().Locations().FirmwareFolder) {
    FController.SetSetupWizard(&FWizard);
    FWindow.SetDeviceConnection(&FConnection);
    connect(&FController, &TConnectionController::notifyUser, this,
            [](const QString& name, const QString& title, const QString& text) { NotifyUser(name, title, text); });

    connect(&FController, &TConnectionController::portsChanged, &FWindow, &TMainform::SetPorts);
    connect(&FWindow, &TMainform::portPicked, &FController, &TConnectionController::SelectPort);
    // Support requests: the diagnostics log is saved with Ctrl+Shift+L.
    auto* saveLog = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+L")), &FWindow);
    connect(saveLog, &QShortcut::activated, this, &TConfiguratorShell::SaveDiagnosticsLog);
    connect(&FWindow, &TMainform::sysInfoRequested, &FController, &TConnectionController::QuerySysInfo);
    connect(&FController, &TConnectionController::sysInfoQueried, this, &TConfiguratorShell::ShowSysInfo);
    connect(&FWindow, &TMainform::maintenanceRequested, FSpecial, [this] {
        FSpecial->show();
        FSpecial->raise();
        FSpecial->activateWindow();
    });
    connect(&FWindow, &TMainform::reportRequested, this, &TConfiguratorShell::PrintReport);
    connect(FSpecial, &TfrmSpecial::printConfigurationRequested, this, &TConfiguratorShell::PrintReport);

    connect(&FWebUpdate, &TWebUpdate::startupCheckDone, this, &TConfiguratorShell::AskStartupQuestions);
    // Queued, so the application quits from the event loop after the web update's emitting call
    // has returned, not inside it.
    connect(&FWebUpdate, &TWebUpdate::quitRequested, qApp, &QApplication::quit, Qt::QueuedConnection);
    // The interval is set here, but the timer only runs once Start starts it.
    FFwWatchTimer.setInterval(TFirmwareWatch::IntervalMs);
    connect(&FFwWatchTimer, &QTimer::timeout, this, &TConfiguratorShell::FirmwareWatchTick);
}

// Clears the window's pointer to FConnection, because FConnection, a member, is destroyed after
// this body runs.
TConfiguratorShell::~TConfiguratorShell() { FWindow.SetDeviceConnection(nullptr); }

void TConfiguratorShell::Start() {
    FController.SetInitDone(true);
    FController.StartUsbMonitor();
    FController.RefreshPortList();
    FFwWatchTimer.start();
    // The read after connecting has fetched the device's build time by then.
    QTimer::singleShot(StartupCheckDelayMs, this,
                       [this] { FWebUpdate.StartStartupCheck(FController.SysInfo().NRFCpu.BuildTime); });
}

void TConfiguratorShell::SaveDiagnosticsLog() {
    const QString path = QFileDialog::getSaveFileName(&FWindow, tr("Save diagnostics log"),
                                                      QStringLiteral("veltramx-log.txt"), tr("Text files (*.txt)"));
    // An empty path means the dialog was cancelled, so nothing is saved and no warning is shown.
    if (!path.isEmpty() && !FLog.SaveTo(path))
        QMessageBox::warning(&FWindow, QStringLiteral("Veltra MX"), tr("The log could not be saved to %1.").arg(path));
}

void TConfiguratorShell::ShowSysInfo(bool ok) {
    // A failed query opens no window.
    if (!ok) return;
    TformSysInfo window(&FWindow);
    window.SetInfo(FController.SysInfo());
    const QString folder = FWebUpdate.Checker().Locations().FirmwareFolder;
    // The folder is captured by value. The lookup yields no time when FindNewestLocalFirmware
    // finds no firmware there.
    window.SetNewestFirmwareLookup([folder]() -> std::optional<QDateTime> {
        QString path, version;
        QDateTime stamp;
        if (!FindNewestLocalFirmware(folder, path, version, stamp)) return std::nullopt;
        return stamp;
    });
    // An update request from the information window shows the maintenance window. The connection
    // ends when the modal window is destroyed at the end of this function.
    connect(&window, &TformSysInfo::updateRequested, FSpecial, &QWidget::show);
    window.exec();
}

void TConfiguratorShell::PrintReport() {
    try {
        PrintProfileReport(FWindow.Editor().Profiles(), FWindow.SwitchTextContext());
    } catch (const EProfileReportError& e) {
        // Only report errors are caught here; any other exception leaves this method.
        QMessageBox::information(&FWindow, tr("Print Profiles"), QString::fromUtf8(e.what()));
    }
}

void TConfiguratorShell::AskStartupQuestions(const TStartupUpdateOffer& offer) {
    auto ask = [this](const QString& question) {
        // An empty question shows no dialog and counts as No.
        return !question.isEmpty() && QMessageBox::question(&FWindow, QStringLiteral("Veltra MX"), question,
                                                            QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    if (ask(offer.AppQuestion)) {
        FWebUpdate.ExecuteAppOnly();
        // Accepting the application update ends here, so the firmware question is not asked.
        return;
    }
    if (ask(offer.FirmwareQuestion)) FWebUpdate.ExecuteFirmwareOnly();
}

void TConfiguratorShell::FirmwareWatchTick() {
    // Runs on each timer tick, using the build time the controller holds at that moment.
    const TFirmwareBadge badge = FFirmwareWatch.Tick(FController.SysInfo().NRFCpu.BuildTime);
    FWindow.FirmwareBadge()->ShowCount(badge.Visible, badge.Count);
}

}  // namespace veltramx
