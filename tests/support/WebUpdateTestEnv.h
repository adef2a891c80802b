// Shared setup of the web update tests: one application object, short time-outs, and a
// folder layout that points the web update at a test server.
#pragma once

#include "device/TimeScale.h"
#include "support/TempDir.h"
#include "support/WebUpdateTestServer.h"
#include "update/WebUpdateLocations.h"

#include <QCoreApplication>
#include <QDir>

namespace veltramx::test {

// Never destroyed: tearing Qt down during static destruction crashes.
inline QCoreApplication& CoreTestApp() {
    static int argc = 1;
    static char name[] = "veltramx-tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return *app;
}

// Time-outs at a twentieth: 500 ms for version files, 250 ms for the existence check.
inline void UseShortTimeouts() { SetTimeScale(0.05); }

inline QString QPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

inline TWebUpdateLocations TestLocations(const TWebUpdateTestServer& server, const TempDir& dir) {
    TWebUpdateLocations locations;
    locations.ServerUrl = server.BaseUrl();
    locations.LocalVersionFolder = QPath(dir.File("updates"));
    locations.FirmwareFolder = QPath(dir.File("Fwupdate"));
    locations.DownloadFolder = QPath(dir.File("tmp"));
    QDir().mkpath(locations.LocalVersionFolder);
    return locations;
}

inline const QString AppVerPath = QStringLiteral("downloads/app/vel_mx/app.ver");
inline const QString ManifestPath = QStringLiteral("downloads/app/vel_mx/manifest.json");

// A firmware package on the server and the manifest that names it.
inline const QString PackagePath = QStringLiteral("downloads/app/vel_mx/veltra_fw_v1_6_0.zip");
inline const QByteArray Manifest = R"({"name":"veltra_fw_v1_6_0","files":[{"version":"1.6.0","modtime":1765290000}]})";
inline const QByteArray Package(200000, 'P');

}  // namespace veltramx::test
