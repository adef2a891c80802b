// The update checks: is there a newer installer or firmware package on the update server?
//
// A plain value, so a background task can take its own copy. Every check blocks the calling
// thread for up to the request time-outs; call them off the GUI thread. None of them throws.
#pragma once

#include "update/WebUpdateLocations.h"
#include "update/WebUpdateVersion.h"

#include <QDateTime>
#include <QString>

namespace veltramx {

struct TServerVersion {
    QString DownloadURL;
    QString ServerVersion;
    QDateTime ServerStamp;
};

class TUpdateChecker {
public:
    explicit TUpdateChecker(TWebUpdateLocations locations);

    const TWebUpdateLocations& Locations() const { return FLocations; }
    QString VER_URL_APP() const { return FLocations.AppVersionUrl(); }
    QString VER_URL_FIRMWARE() const { return FLocations.FirmwareVersionUrl(); }

    // Against the local version files of what is installed.
    bool HasNewAppFromLocal(QString& downloadUrl) const;
    bool HasNewFirmwareFromLocal(QString& downloadUrl) const;
    bool HasNewApp() const;
    bool HasNewFirmware() const;

    // Against the running program and the device's firmware.
    bool IsNewAppAvailable(TServerVersion& out) const;
    bool IsNewFirmwareAvailable(TServerVersion& out) const;

    // The package of a manifest on the server, if it is there; else "".
    QString GetFirmwareZipUrl(const TVerInfo& info) const;

    bool FindNewestLocalFirmware(QString& zipPath, QString& localVersion, QDateTime& localStamp) const;

    QString CurrentAppVersion;      // this program's version, from the build
    QDateTime CurrentAppFileStamp;  // null: unknown
    QDateTime CurrentFwFileStamp;   // the device firmware's build time; null: unknown

private:
    TVerInfo ReadLocalVerInfo(const QString& path) const;

    TWebUpdateLocations FLocations;
};

// The running program's version, set by the build from the project version.
QString BuildAppVersion();

}  // namespace veltramx
