// The update checks: is there a newer installer or firmware package on the update server?
//
// A plain value, so a background task can take its own copy. Every check blocks the calling
// thread for up to the request time-outs (less once the cancel token is set); call them off
// the GUI thread. None of them throws.
#pragma once

#include "update/WebUpdateHttp.h"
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

    // Every request of this checker (and of its copies) ends at once when the token is set.
    void SetCancelToken(TCancelToken token) { FCancel = std::move(token); }

    // Against the local version files of what is installed.
    bool HasNewAppFromLocal(QString& downloadUrl) const;
    bool HasNewFirmwareFromLocal(QString& downloadUrl) const;
    bool HasNewApp() const;
    bool HasNewFirmware() const;

    // Against the running program and the device's firmware.
    bool IsNewAppAvailable(TServerVersion& out) const;
    bool IsNewFirmwareAvailable(TServerVersion& out) const;

    // The server's version file at `url`; false, with the reason in `error`, when it cannot
    // be fetched or says nothing usable.
    bool FetchServerVerInfo(const QString& url, TVerInfo& info, QString* error = nullptr) const;
    // Whether the server's app.ver offers more than what is installed: the local app.ver, or
    // without a usable one this build's own version. A version no newer than this build's
    // is never offered.
    bool IsAppNewerThanInstalled(const TVerInfo& remote) const;
    // The version of what is installed: the local app.ver's, or this build's.
    QString InstalledAppVersion() const;
    // Whether the server's manifest is newer than the local manifest.json.
    bool IsFirmwareNewerThanInstalled(const TVerInfo& remote) const;
    // Whether the server's manifest is newer than the device's firmware (CurrentFwFileStamp).
    bool IsFirmwareNewerThanDevice(const TVerInfo& remote) const;
    // The address of the installer an app.ver names; "" when it names none.
    QString AppDownloadUrl(const TVerInfo& remote) const;

    // The package of a manifest on the server, if it is there; else "".
    QString GetFirmwareZipUrl(const TVerInfo& info) const;

    bool FindNewestLocalFirmware(QString& zipPath, QString& localVersion, QDateTime& localStamp) const;

    QString CurrentAppVersion;      // this program's version, from the build
    QDateTime CurrentAppFileStamp;  // null: unknown
    QDateTime CurrentFwFileStamp;   // the device firmware's build time; null: unknown

private:
    TVerInfo ReadLocalVerInfo(const QString& path) const;

    TWebUpdateLocations FLocations;
    TCancelToken FCancel;
};

// The running program's version, set by the build from the project version.
QString BuildAppVersion();

}  // namespace veltramx
