/*
 * Works out where the update looks. The server root comes from the environment variable, the
 * settings file or the built-in address, each passed through AsServerRoot, which takes only https
 * or loopback http and makes the root end in '/'; the URL getters append fixed paths to it. It
 * also picks the local version folder and turns a download address into a file name.
 */
#include "update/WebUpdateLocations.h"

#include "update/WebUpdateTexts.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QStandardPaths>
#include <QUrl>
#include <nlohmann/json.hpp>

#include "profile/FileAccess.h"
#include "profile/JsonDocument.h"

#ifndef VELTRAMX_DEFAULT_UPDATE_URL
#error "VELTRAMX_DEFAULT_UPDATE_URL must be defined by the build"
#endif

namespace veltramx {
namespace {

// Relative to ServerUrl, which already ends in '/', so plain concatenation gives the full address.
const QString VersionFilesPath = QStringLiteral("downloads/app/vel_mx/");

// Plain HTTP only to this machine (a test server): anything that crosses a network must be
// able to prove who it is.
bool IsLoopback(const QUrl& url) {
    // The name "localhost" in any case counts; other host names do not, even if they lead to this
    // machine.
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(url.host());
    // A host that is not a literal IP address gives a null QHostAddress and is refused.
    return !address.isNull() && address.isLoopback();
}

QString AsServerRoot(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // An empty result makes the caller move on to the next candidate.
    if (!url.isValid() || url.host().isEmpty()) return {};
    if (scheme != QLatin1String("https") && !(scheme == QLatin1String("http") && IsLoopback(url))) return {};
    QString root = url.toString();
    // A path ending in a folder name gets a slash, so paths appended later go inside that folder
    // instead of replacing its last segment.
    if (!root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
    return root;
}

QString LocalVersionFolder() {
    const QString relative = QStringLiteral("VeltraMX/updates");
    // An installed copy's version files may lie in a system data folder; the user's comes first.
    const QString found =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative, QStandardPaths::LocateDirectory);
    // QStandardPaths::locate searches the user's writable data location before the system ones, so
    // the user's copy wins.
    if (!found.isEmpty()) return found;
    const QString own =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + relative;
    QDir().mkpath(own);
    return own;
}

}  // namespace

QString TWebUpdateLocations::AppVersionUrl() const { return ServerUrl + VersionFilesPath + QStringLiteral("app.ver"); }
QString TWebUpdateLocations::FirmwareVersionUrl() const {
    return ServerUrl + VersionFilesPath + QStringLiteral("manifest.json");
}
QString TWebUpdateLocations::LocalAppVerPath() const {
    return QDir(LocalVersionFolder).filePath(QStringLiteral("app.ver"));
}
QString TWebUpdateLocations::LocalFwVerPath() const {
    return QDir(LocalVersionFolder).filePath(QStringLiteral("manifest.json"));
}

QString ResolveUpdateServerUrl(const QString& setting) {
    // The environment variable is tried before the setting; an empty or refused candidate falls
    // through to the next one.
    for (const QString& candidate : {qEnvironmentVariable(UpdateServerEnvVar), setting}) {
        const QString root = AsServerRoot(candidate);
        if (!root.isEmpty()) return root;
    }
    // The built-in address passes the same check, so the result is empty if even it is refused.
    return AsServerRoot(QStringLiteral(VELTRAMX_DEFAULT_UPDATE_URL));
}

QString ReadUpdateServerSetting(const QString& settingsFile) {
    TJson doc;
    try {
        std::string text = ReadRegularFile(QFile::encodeName(settingsFile).toStdString(), SmallDocumentLimits.MaxBytes);
        // Strips a leading UTF-8 byte order mark before parsing.
        if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
        doc = ParseJsonDocument(text, SmallDocumentLimits);
    } catch (const std::exception&) {
        // The language settings' reader reports a broken file; here it only means no address.
        return {};
    }
    if (!doc.is_object()) return {};
    const auto it = doc.find(UpdateServerSettingKey);
    // A member that is present but not a string counts as absent.
    return it != doc.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

QString DefaultSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/VeltraMX/settings.json");
}

TWebUpdateLocations DefaultWebUpdateLocations() {
    TWebUpdateLocations locations;
    locations.ServerUrl = ResolveUpdateServerUrl(ReadUpdateServerSetting(DefaultSettingsFile()));
    locations.LocalVersionFolder = LocalVersionFolder();
    locations.FirmwareFolder =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/VeltraMX/Fwupdate");
    // Installers go to the system's temporary folder.
    locations.DownloadFolder = QDir::tempPath();
    return locations;
}

bool LocalFileNameFromUrl(const QString& url, QString& name, QString& error) {
    // Decode only the last segment, so an encoded separator ("%2F") is seen and refused.
    const QString path = QUrl(url).path(QUrl::FullyEncoded);
    // Example: a last segment "fw%20v2.zip" becomes "fw v2.zip".
    name = QUrl::fromPercentEncoding(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).toUtf8());
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0))) {
        error = TWebUpdateText::tr("Unusable file name in download address %1").arg(url);
        // On failure the name is cleared; on success `error` is left as it was.
        name.clear();
        return false;
    }
    return true;
}

}  // namespace veltramx
