// Where the web update looks: the update server's folder of version files, the local
// version files of what is installed, the firmware folder and the installer's download folder.
#pragma once

#include <QString>

namespace veltramx {

// Setting in settings.json and environment variable that replace the built-in server.
inline constexpr const char* UpdateServerSettingKey = "update_server_url";
inline constexpr const char* UpdateServerEnvVar = "VELTRAMX_UPDATE_URL";

struct TWebUpdateLocations {
    QString ServerUrl;           // root of the update server, ending in "/"
    QString LocalVersionFolder;  // holds the installed app.ver and manifest.json (read only)
    QString FirmwareFolder;      // downloaded firmware packages go here
    QString DownloadFolder;      // downloaded installers go here

    QString AppVersionUrl() const;       // app.ver on the server
    QString FirmwareVersionUrl() const;  // manifest.json on the server
    QString LocalAppVerPath() const;
    QString LocalFwVerPath() const;
};

// The server root: VELTRAMX_UPDATE_URL if set, else `setting` if set, else the built-in
// address. Only https:// addresses are taken, and http:// ones of this machine (localhost,
// 127.0.0.0/8, ::1; for tests); anything else is passed over.
QString ResolveUpdateServerUrl(const QString& setting);

// The "update_server_url" member of a settings file; empty when absent or unreadable.
QString ReadUpdateServerSetting(const QString& settingsFile);

// The user's settings file, $XDG_CONFIG_HOME/VeltraMX/settings.json.
QString DefaultSettingsFile();

// The standard folders, with the server from the environment, the user's settings file or the
// built-in address. Creates the local version folder if it is missing.
TWebUpdateLocations DefaultWebUpdateLocations();

// The last path segment of a download address, as the local file name. False, with a reason in
// `error`, when it is empty, "." or "..", or holds a path separator.
bool LocalFileNameFromUrl(const QString& url, QString& name, QString& error);

}  // namespace veltramx
