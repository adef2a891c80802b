/*
 * Compares the update server's version files with what is installed or running. Each check fetches
 * a version file with FetchServerVerInfo and derives a download address; for firmware, that is a
 * .zip named after the manifest, which must exist on the server. It then compares against one of
 * three things: a local version file read by ReadLocalVerInfo, this build's version, or the
 * device's firmware stamp. Every network call passes FCancel, so setting the token given to
 * SetCancelToken shortens the requests of this checker and of its copies.
 */
#include "update/WebUpdateChecker.h"

#include "update/WebUpdateLocalFirmware.h"
#include "update/WebUpdateTexts.h"

#include "profile/FileAccess.h"
#include "profile/JsonDocument.h"

#include <QCoreApplication>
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
        // The read is capped at SmallDocumentLimits.MaxBytes. Any EFileError, and any parse
        // failure, gives a default TVerInfo.
        const std::string text = ReadRegularFile(QFile::encodeName(path).toStdString(), SmallDocumentLimits.MaxBytes);
        if (!ParseVerInfo(QString::fromStdString(text), info)) info = TVerInfo{};
    } catch (const EFileError&) {
        info = TVerInfo{};
    }
    return info;
}

bool TUpdateChecker::FetchServerVerInfo(const QString& url, TVerInfo& info, QString* error) const {
    // Cleared first, so a failed fetch leaves an empty TVerInfo.
    info = TVerInfo{};
    QString text;
    try {
        // Any std::exception from the request becomes false, with its text in error.
        text = HttpGetText(url, VersionFileTimeoutMs, FCancel);
    } catch (const std::exception& e) {
        if (error) *error = QString::fromUtf8(e.what());
        return false;
    }
    if (ParseVerInfo(text, info)) return true;
    if (error) *error = TWebUpdateText::tr("%1 says nothing usable").arg(url);
    return false;
}

bool TUpdateChecker::IsAppNewerThanInstalled(const TVerInfo& remote) const {
    // For example, this build is 2.1 and the server offers 2.0: the result is false even if the
    // local app.ver says 1.9. The gate is skipped when either version is empty.
    if (!CurrentAppVersion.isEmpty() && !remote.Version.isEmpty() &&
        CompareVersions(remote.Version, CurrentAppVersion) <= 0)
        return false;
    TVerInfo local = ReadLocalVerInfo(FLocations.LocalAppVerPath());
    // Nothing on Linux writes an app.ver: what is installed is then this very program.
    if (!local.IsUsable()) local.Version = CurrentAppVersion;
    return IsRemoteNewer(local, remote);
}

QString TUpdateChecker::InstalledAppVersion() const {
    const TVerInfo local = ReadLocalVerInfo(FLocations.LocalAppVerPath());
    // An empty local version falls back to this build's version, even when the file was otherwise
    // read.
    return local.Version.isEmpty() ? CurrentAppVersion : local.Version;
}

bool TUpdateChecker::IsFirmwareNewerThanInstalled(const TVerInfo& remote) const {
    return IsRemoteNewer(ReadLocalVerInfo(FLocations.LocalFwVerPath()), remote);
}

bool TUpdateChecker::IsFirmwareNewerThanDevice(const TVerInfo& remote) const {
    // Stamps are compared only when both are valid. Otherwise any remote version counts as newer;
    // for example, with the device's build time unknown, a listed server version gives true.
    if (CurrentFwFileStamp.isValid() && remote.FileStamp.isValid()) return remote.FileStamp > CurrentFwFileStamp;
    return !remote.Version.isEmpty();
}

QString TUpdateChecker::AppDownloadUrl(const TVerInfo& remote) const {
    // An app.ver without a file name yields "", which callers treat as nothing to download.
    return remote.FileName.isEmpty() ? QString() : CombineUrl(VER_URL_APP(), remote.FileName);
}

bool TUpdateChecker::HasNewAppFromLocal(QString& downloadUrl) const {
    downloadUrl.clear();
    TVerInfo remote;
    // On a failed fetch, downloadUrl stays cleared.
    if (!FetchServerVerInfo(VER_URL_APP(), remote)) return false;
    downloadUrl = AppDownloadUrl(remote);
    // The url is set before the comparison, so it is returned even when the result is false.
    return IsAppNewerThanInstalled(remote);
}

bool TUpdateChecker::HasNewFirmwareFromLocal(QString& downloadUrl) const {
    downloadUrl.clear();
    TVerInfo remote;
    if (!FetchServerVerInfo(VER_URL_FIRMWARE(), remote)) return false;
    downloadUrl = GetFirmwareZipUrl(remote);
    // Without a package on the server, the result is false before any local comparison.
    if (downloadUrl.isEmpty()) return false;
    return IsFirmwareNewerThanInstalled(remote);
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
    TVerInfo remote;
    if (!FetchServerVerInfo(VER_URL_APP(), remote)) return false;
    out.ServerVersion = remote.Version;
    out.ServerStamp = remote.FileStamp;
    out.DownloadURL = AppDownloadUrl(remote);
    // When both stamps are valid they decide alone; for example, equal stamps give false even if
    // the versions differ. Versions are compared only when a stamp is missing.
    if (CurrentAppFileStamp.isValid() && out.ServerStamp.isValid()) return out.ServerStamp > CurrentAppFileStamp;
    if (!CurrentAppVersion.isEmpty() && !out.ServerVersion.isEmpty())
        return CompareVersions(CurrentAppVersion, out.ServerVersion) < 0;
    // With nothing to compare, no update is reported, unlike IsFirmwareNewerThanDevice.
    return false;
}

bool TUpdateChecker::IsNewFirmwareAvailable(TServerVersion& out) const {
    out = TServerVersion{};
    TVerInfo remote;
    if (!FetchServerVerInfo(VER_URL_FIRMWARE(), remote)) return false;
    out.ServerVersion = remote.Version;
    out.ServerStamp = remote.FileStamp;
    out.DownloadURL = GetFirmwareZipUrl(remote);
    if (out.DownloadURL.isEmpty()) return false;
    return IsFirmwareNewerThanDevice(remote);
}

QString TUpdateChecker::GetFirmwareZipUrl(const TVerInfo& info) const {
    if (info.ManifestName.isEmpty()) return {};
    // The package name is the manifest name with ".zip" appended. A failed or cancelled existence
    // probe yields "", so nothing is offered.
    const QString url = CombineUrl(VER_URL_FIRMWARE(), info.ManifestName) + QStringLiteral(".zip");
    return UrlExists(url, ExistenceCheckTimeoutMs, FCancel) ? url : QString();
}

bool TUpdateChecker::FindNewestLocalFirmware(QString& zipPath, QString& localVersion, QDateTime& localStamp) const {
    return veltramx::FindNewestLocalFirmware(FLocations.FirmwareFolder, zipPath, localVersion, localStamp);
}

// QStringLiteral needs a string literal, so the build must define the macro as a quoted string.
QString BuildAppVersion() { return QStringLiteral(VELTRAMX_APP_VERSION); }

}  // namespace veltramx
