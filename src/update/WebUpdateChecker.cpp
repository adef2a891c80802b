#include "update/WebUpdateChecker.h"

#include "update/WebUpdateHttp.h"
#include "update/WebUpdateLocalFirmware.h"

#include "profile/FileAccess.h"
#include "profile/JsonDocument.h"

#include <QFile>

#ifndef VELTRAMX_APP_VERSION
#error "VELTRAMX_APP_VERSION must be defined by the build"
#endif

namespace veltramx {

TUpdateChecker::TUpdateChecker(TWebUpdateLocations locations)
    : CurrentAppVersion(BuildAppVersion()), FLocations(std::move(locations)) {}

TVerInfo TUpdateChecker::ReadLocalVerInfo(const QString& path) const {
    TVerInfo info;
    // A missing or unusable local file means nothing is known about what is installed.
    try {
        const std::string text = ReadRegularFile(QFile::encodeName(path).toStdString(), SmallDocumentLimits.MaxBytes);
        if (!ParseVerInfo(QString::fromStdString(text), info)) info = TVerInfo{};
    } catch (const EFileError&) {
        info = TVerInfo{};
    }
    return info;
}

bool TUpdateChecker::HasNewAppFromLocal(QString& downloadUrl) const {
    downloadUrl.clear();
    const TVerInfo local = ReadLocalVerInfo(FLocations.LocalAppVerPath());
    QString text;
    TVerInfo remote;
    if (!TryHttpGetText(VER_URL_APP(), text) || !ParseVerInfo(text, remote)) return false;
    if (!remote.FileName.isEmpty()) downloadUrl = CombineUrl(VER_URL_APP(), remote.FileName);
    return IsRemoteNewer(local, remote);
}

bool TUpdateChecker::HasNewFirmwareFromLocal(QString& downloadUrl) const {
    downloadUrl.clear();
    const TVerInfo local = ReadLocalVerInfo(FLocations.LocalFwVerPath());
    QString text;
    TVerInfo remote;
    if (!TryHttpGetText(VER_URL_FIRMWARE(), text) || !ParseVerInfo(text, remote)) return false;
    downloadUrl = GetFirmwareZipUrl(remote);
    if (downloadUrl.isEmpty()) return false;
    return IsRemoteNewer(local, remote);
}

bool TUpdateChecker::HasNewApp() const {
    QString url;
    return HasNewAppFromLocal(url);
}

bool TUpdateChecker::HasNewFirmware() const {
    QString url;
    return HasNewFirmwareFromLocal(url);
}

bool TUpdateChecker::IsNewAppAvailable(TServerVersion& out) const {
    out = TServerVersion{};
    QString text;
    TVerInfo remote;
    if (!TryHttpGetText(VER_URL_APP(), text) || !ParseVerInfo(text, remote)) return false;
    out.ServerVersion = remote.Version;
    out.ServerStamp = remote.FileStamp;
    if (!remote.FileName.isEmpty()) out.DownloadURL = CombineUrl(VER_URL_APP(), remote.FileName);
    if (CurrentAppFileStamp.isValid() && out.ServerStamp.isValid()) return out.ServerStamp > CurrentAppFileStamp;
    if (!CurrentAppVersion.isEmpty() && !out.ServerVersion.isEmpty())
        return CompareVersions(CurrentAppVersion, out.ServerVersion) < 0;
    return false;
}

bool TUpdateChecker::IsNewFirmwareAvailable(TServerVersion& out) const {
    out = TServerVersion{};
    QString text;
    TVerInfo remote;
    if (!TryHttpGetText(VER_URL_FIRMWARE(), text) || !ParseVerInfo(text, remote)) return false;
    out.ServerVersion = remote.Version;
    out.ServerStamp = remote.FileStamp;
    out.DownloadURL = GetFirmwareZipUrl(remote);
    if (out.DownloadURL.isEmpty()) return false;
    if (CurrentFwFileStamp.isValid() && out.ServerStamp.isValid()) return out.ServerStamp > CurrentFwFileStamp;
    return !out.ServerVersion.isEmpty();
}

QString TUpdateChecker::GetFirmwareZipUrl(const TVerInfo& info) const {
    if (info.ManifestName.isEmpty()) return {};
    const QString url = CombineUrl(VER_URL_FIRMWARE(), info.ManifestName) + QStringLiteral(".zip");
    return UrlExists(url) ? url : QString();
}

bool TUpdateChecker::FindNewestLocalFirmware(QString& zipPath, QString& localVersion, QDateTime& localStamp) const {
    return veltramx::FindNewestLocalFirmware(FLocations.FirmwareFolder, zipPath, localVersion, localStamp);
}

QString BuildAppVersion() { return QStringLiteral(VELTRAMX_APP_VERSION); }

}  // namespace veltramx
