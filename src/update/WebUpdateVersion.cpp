/*
 * Reads version descriptions, either a JSON manifest or an INI file with an [info] section, into
 * TVerInfo and compares two of them. IsRemoteNewer compares time stamps first, then version
 * numbers through VersionParts and CompareVersions. The helpers at the end turn Unix seconds and
 * file times into wall-clock values, so stamps from manifests and from files compare alike.
 */
#include "update/WebUpdateVersion.h"

#include "device/DeviceSysInfo.h"

#include <ini.h>
#include <QRegularExpression>
#include "profile/JsonDocument.h"

#include <nlohmann/json.hpp>

namespace veltramx {
namespace {

// Null for a non-object or a missing key, so callers need no checks of their own.
const TJson* Member(const TJson& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

QString StringMember(const TJson& object, const char* key) {
    const TJson* value = Member(object, key);
    return value && value->is_string() ? QString::fromStdString(value->get<std::string>()) : QString();
}

bool IntegerMember(const TJson& object, const char* key, long long& out) {
    const TJson* value = Member(object, key);
    if (!value || !value->is_number_integer()) return false;
    out = value->get<long long>();
    return true;
}

// The "files" entry that describes the application image: the first of type "application",
// else the first element when it is an object.
const TJson* ChooseFileEntry(const TJson& files) {
    for (const TJson& entry : files) {
        if (entry.is_object() &&
            StringMember(entry, "type").compare(QLatin1String("application"), Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return files.front().is_object() ? &files.front() : nullptr;
}

// inih calls this for each key, and returning 1 lets parsing go on. Only the [info] section
// counts, and its keys match in any case.
int OnIniValue(void* user, const char* section, const char* name, const char* value) {
    auto& info = *static_cast<TVerInfo*>(user);
    if (QString::fromUtf8(section).compare(QLatin1String("info"), Qt::CaseInsensitive) != 0) return 1;
    const QString key = QString::fromUtf8(name);
    const QString text = QString::fromUtf8(value);
    if (key.compare(QLatin1String("Filename"), Qt::CaseInsensitive) == 0) {
        info.FileName = text;
    } else if (key.compare(QLatin1String("Version"), Qt::CaseInsensitive) == 0) {
        info.Version = text;
    } else if (key.compare(QLatin1String("FileStamp"), Qt::CaseInsensitive) == 0) {
        QDateTime stamp;
        // An unreadable FileStamp clears a stamp that an earlier line had set.
        info.FileStamp = TryParseCompactStamp(text, stamp) ? stamp : QDateTime();
    }
    return 1;
}

bool ParseIni(const QString& text, TVerInfo& info) {
    info = TVerInfo{};
    const QByteArray utf8 = text.toUtf8();
    // Lines inih cannot read are skipped; what it did read still counts.
    ini_parse_string(utf8.constData(), OnIniValue, &info);
    return info.IsUsable();
}

}  // namespace

bool TVerInfo::IsUsable() const {
    // Any single known field is enough.
    return !ManifestName.isEmpty() || !FileName.isEmpty() || !Version.isEmpty() || FileStamp.isValid();
}

bool ParseVerInfo(const QString& text, TVerInfo& info) {
    const QString trimmed = text.trimmed();
    // Trimmed text that starts with '{' is read as a JSON manifest, anything else as INI.
    return trimmed.startsWith(QLatin1Char('{')) ? ParseManifest(trimmed, info) : ParseIni(trimmed, info);
}

bool ParseManifest(const QString& text, TVerInfo& info) {
    info = TVerInfo{};
    TJson doc;
    try {
        doc = ParseJsonDocument(text.toStdString(), SmallDocumentLimits);
    } catch (const EJsonReadError&) {
        return false;
    }

    if (const TJson* name = Member(doc, "name"); name && name->is_string()) {
        info.ManifestName = QString::fromStdString(name->get<std::string>());
        // The version taken from the name is only a default; the file entry's "version" below
        // replaces it.
        info.Version = ExtractVersionFromName(info.ManifestName);
    }
    const TJson* files = Member(doc, "files");
    const TJson* entry = files && files->is_array() && !files->empty() ? ChooseFileEntry(*files) : nullptr;
    long long seconds = 0;
    if (entry) {
        const QString version = StringMember(*entry, "version");
        if (!version.isEmpty()) info.Version = version;
        info.FileName = StringMember(*entry, "file");
        // The entry's "modtime" wins; the document's "time" is used when it is missing or not an
        // integer.
        if (IntegerMember(*entry, "modtime", seconds) || IntegerMember(doc, "time", seconds))
            info.FileStamp = WallClockFromUnix(seconds);
    } else if (IntegerMember(doc, "time", seconds)) {
        info.FileStamp = WallClockFromUnix(seconds);
    }
    return info.IsUsable();
}

QString ExtractVersionFromName(const QString& name) {
    // Three numbers joined by '.', '_' or '-', at the start of the name or after '_', '-', 'V' or
    // 'v'. Example: "fw_V1_2_3.zip" gives "1.2.3"; "build12.3.4" gives "" because a letter
    // precedes the digits.
    static const QRegularExpression pattern(QStringLiteral(R"((?:^|[_\-Vv])(\d+)[\._\-](\d+)[\._\-](\d+))"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch()) return {};
    return QStringLiteral("%1.%2.%3").arg(match.captured(1), match.captured(2), match.captured(3));
}

std::vector<long long> VersionParts(const QString& version) {
    QString text = version.trimmed();
    if (text.startsWith(QLatin1Char('V'), Qt::CaseInsensitive)) text = text.mid(1).trimmed();
    const int plus = text.indexOf(QLatin1Char('+'));
    // Anything after '+' is ignored, and pieces that are not numbers count as 0: "v1.2.x+7" gives
    // 1, 2, 0.
    if (plus >= 0) text = text.left(plus);
    std::vector<long long> parts;
    for (const QString& piece : text.split(QLatin1Char('.'))) {
        bool ok = false;
        const long long value = piece.trimmed().toLongLong(&ok);
        parts.push_back(ok ? value : 0);
    }
    return parts;
}

int CompareVersions(const QString& a, const QString& b) {
    const std::vector<long long> left = VersionParts(a);
    const std::vector<long long> right = VersionParts(b);
    // The shorter list is padded with zeros, so "1.2" and "1.2.0" compare equal.
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        const long long l = i < left.size() ? left[i] : 0;
        const long long r = i < right.size() ? right[i] : 0;
        if (l != r) return l < r ? -1 : 1;
    }
    return 0;
}

bool IsRemoteNewer(const TVerInfo& local, const TVerInfo& remote) {
    if (local.FileStamp.isValid() && remote.FileStamp.isValid()) return remote.FileStamp > local.FileStamp;
    if (!local.Version.isEmpty() && !remote.Version.isEmpty())
        return CompareVersions(local.Version, remote.Version) < 0;
    // With nothing comparable on both sides, any usable remote counts as newer.
    return remote.IsUsable();
}

QString CombineUrl(const QString& base, const QString& name) {
    if (base.endsWith(QLatin1Char('/'))) return base + name;
    // The last segment after '/' or '\' is replaced: "dir/app.ver" with "setup.exe" gives
    // "dir/setup.exe".
    const int cut = std::max(base.lastIndexOf(QLatin1Char('/')), base.lastIndexOf(QLatin1Char('\\')));
    if (cut >= 0) return base.left(cut + 1) + name;
    return base + QLatin1Char('/') + name;
}

QDateTime WallClockFromUnix(long long seconds) { return WallClock(QDateTime::fromSecsSinceEpoch(seconds)); }

QDateTime WallClock(const QDateTime& moment) {
    const QDateTime local = moment.toLocalTime();
    // The local date and time are relabelled as UTC, so values compare by their local clock
    // readings: 12:00 local at UTC+2 becomes 12:00 UTC.
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

}  // namespace veltramx
