// Shows the maintenance window, the update status window and the device information
// window in a representative state, for looking at them (screenshots under xvfb-run):
//   ui_window_preview [seconds]     (default: stays open until closed)
// The update window runs a real download against the loopback test server that stalls
// half-way; the maintenance window's bar is set by hand, as an operation would show it.
#include "device/ConnectionController.h"
#include "device/DiagnosticsLog.h"
#include "maintenance/MaintenanceActions.h"
#include "support/TempDir.h"
#include "support/WebUpdateTestEnv.h"
#include "ui/MaintenanceWindow.h"
#include "ui/SysInfoWindow.h"
#include "ui/WebUpdateWindow.h"
#include "update/WebUpdate.h"

#include <QApplication>
#include <QProgressBar>
#include <QTimer>

using namespace veltramx;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    test::TempDir folder;

    TDiagnosticsLog log;
    TConnectionController controller(log);
    TMaintenanceActions actions(controller, TMaintenancePaths::Default());
    TfrmSpecial maintenance(actions);
    maintenance.move(40, 40);
    maintenance.show();
    auto* bar = maintenance.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    bar->setValue(60);
    bar->show();

    test::TWebUpdateTestServer server;
    server.Serve(test::ManifestPath, R"({"name":"veltra_fw_v1_6_0","files":[{"version":"1.6.0"}]})");
    server.Serve(QStringLiteral("downloads/app/vel_mx/veltra_fw_v1_6_0.zip"),
                 test::TRoute{200, QByteArray(100000, 'P'), false, 45000});
    TWebUpdate update(test::TestLocations(server, folder));
    TfrmWebUpdate status(update);
    status.move(660, 40);
    update.ExecuteFirmwareOnly();

    TformSysInfo info;
    TDeviceSysInfo sample;
    sample.NRFCpu.AppVersion = QStringLiteral("1.2.0");
    sample.NRFCpu.BuildType = QStringLiteral("release");
    sample.NRFCpu.BuildTime = QStringLiteral("2025-12-09T14:21:08Z");
    sample.NRFCpu.ProfileFormat = 2;
    sample.VNC2 = {true, 3, 4};
    sample.Nvs = {0x400, 0xC00, 0x1000, true, 0};
    info.SetInfo(sample);
    info.SetNewestFirmwareLookup([] { return QDateTime(QDate(2026, 1, 10), QTime(9, 0), Qt::UTC); });
    info.setModal(false);
    info.move(40, 290);
    info.show();

    if (argc > 1) QTimer::singleShot(QString::fromLocal8Bit(argv[1]).toInt() * 1000, &app, &QApplication::quit);
    return app.exec();
}
