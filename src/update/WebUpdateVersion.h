// Version files of the update server (app.ver, manifest.json) and the rules that say
// whether a published version is newer than the one at hand.
//
// Time stamps are wall-clock date-times carried as Qt::UTC, the same way the device's
// build times are (see device/DeviceSysInfo.h), so that all of them compare as plain
// calendar values. A null QDateTime stands for "no stamp".
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace veltramx {

struct TVerInfo {
    QString FileName;  // file to download (app.ver) or firmware image inside the package (manifest)
    QString Version;
    QDateTime FileStamp;   // null when absent
    QString ManifestName;  // also the base name of the firmware package on the server

    // At least one field says something.
    bool IsUsable() const;
};

// Reads a version file: a text starting with "{" (after trimming) is a manifest, anything else
// the INI form of app.ver. Returns whether the record is usable; `info` is cleared first.
bool ParseVerInfo(const QString& text, TVerInfo& info);
bool ParseManifest(const QString& text, TVerInfo& info);

// "fw_v1_2_3" or "pkg-1.2.3" give "1.2.3"; no three-number group gives "".
QString ExtractVersionFromName(const QString& name);

// "V1.2.3+build" gives {1, 2, 3}; pieces that are not numbers count as 0.
std::vector<long long> VersionParts(const QString& version);

// -1 when a is older than b, 1 when newer, 0 when equal (a missing part counts as 0).
int CompareVersions(const QString& a, const QString& b);

// Whether the remote version file describes something newer than the local one.
// Stamps decide when both have one, else versions when both have one; else any usable
// remote file is new.
bool IsRemoteNewer(const TVerInfo& local, const TVerInfo& remote);

// The address of `name` in the folder of `base`.
QString CombineUrl(const QString& base, const QString& name);

// Unix seconds as local wall-clock time, and a file's modification time the same way.
QDateTime WallClockFromUnix(long long seconds);
QDateTime WallClock(const QDateTime& moment);

}  // namespace veltramx
