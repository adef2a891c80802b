/*
 * Reads the version and time stamp of the firmware packages in a folder. TryExtractFwMetaFromZip
 * opens one archive read-only, lets ReadFirstManifest find and inflate its first manifest.json,
 * and lets TakeManifestMeta take what that holds; the file name and modification time fill in the
 * rest. FindNewestLocalFirmware runs this over each zip in the folder and keeps the latest stamp.
 */
#include "update/WebUpdateLocalFirmware.h"

#include "update/WebUpdateVersion.h"

#include <zip.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <nlohmann/json.hpp>

#include "profile/JsonDocument.h"

namespace veltramx {
namespace {

// A manifest is a few hundred bytes; anything far larger is not one worth inflating.
constexpr zip_uint64_t MaxManifestBytes = 1 << 20;

// zip_discard closes the archive without writing anything back, which suits an archive opened
// read-only.
struct TZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct TZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

enum class TManifestRead { NoManifest, Read, Broken };

// The first entry named manifest.json (in any folder, any case), if the archive can be read.
TManifestRead ReadFirstManifest(zip_t* archive, QByteArray& bytes) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* rawName = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        // A null name means the entry cannot be read, and the whole archive then counts as broken
        // rather than that entry being skipped.
        if (!rawName) return TManifestRead::Broken;
        const QString name = QString::fromUtf8(rawName);
        // Only the part after the last '/' is compared, so "pkg/MANIFEST.JSON" matches too.
        const QString baseName = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
        if (baseName.compare(QLatin1String("manifest.json"), Qt::CaseInsensitive) != 0) continue;

        zip_stat_t stat;
        zip_stat_init(&stat);
        // The size must be known and at most MaxManifestBytes before the buffer is sized from it.
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
            stat.size > MaxManifestBytes)
            return TManifestRead::Broken;
        std::unique_ptr<zip_file_t, TZipFileCloser> file(zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0));
        if (!file) return TManifestRead::Broken;
        bytes.resize(static_cast<qsizetype>(stat.size));
        // A short read, such as from a damaged entry, counts as broken too.
        if (zip_fread(file.get(), bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size))
            return TManifestRead::Broken;
        return TManifestRead::Read;
    }
    return TManifestRead::NoManifest;
}

// Fills in only what it finds and leaves the outputs untouched on unparsable JSON, so the caller's
// file name and time fallbacks still apply. Only the first "files" element is looked at; the
// top-level "name" and "time" count only when that element gave no version or stamp.
void TakeManifestMeta(const QByteArray& bytes, QDateTime& stamp, QString& version) {
    TJson doc;
    try {
        doc = ParseJsonDocument(bytes.toStdString(), SmallDocumentLimits);
    } catch (const EJsonReadError&) {
        return;
    }
    if (!doc.is_object()) return;
    const auto files = doc.find("files");
    if (files != doc.end() && files->is_array() && !files->empty() && files->front().is_object()) {
        const TJson& entry = files->front();
        if (const auto v = entry.find("version"); v != entry.end() && v->is_string())
            version = QString::fromStdString(v->get<std::string>());
        if (const auto t = entry.find("modtime"); t != entry.end() && t->is_number_integer())
            stamp = WallClockFromUnix(t->get<long long>());
    }
    if (const auto name = doc.find("name"); version.isEmpty() && name != doc.end() && name->is_string())
        version = ExtractVersionFromName(QString::fromStdString(name->get<std::string>()));
    if (const auto t = doc.find("time"); !stamp.isValid() && t != doc.end() && t->is_number_integer())
        stamp = WallClockFromUnix(t->get<long long>());
}

}  // namespace

bool TryExtractFwMetaFromZip(const QString& zipPath, QDateTime& localStamp, QString& localVersion) {
    localStamp = {};
    localVersion.clear();
    const QFileInfo info(zipPath);
    if (!info.isFile()) return false;

    int error = 0;
    std::unique_ptr<zip_t, TZipCloser> archive(zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &error));
    if (!archive) return false;
    QByteArray manifest;
    switch (ReadFirstManifest(archive.get(), manifest)) {
    // A broken archive fails outright, without the file name fallback.
    case TManifestRead::Broken: return false;
    case TManifestRead::Read: TakeManifestMeta(manifest, localStamp, localVersion); break;
    case TManifestRead::NoManifest: break;
    }
    if (localVersion.isEmpty()) localVersion = ExtractVersionFromName(info.fileName());
    if (!localStamp.isValid()) localStamp = WallClock(info.lastModified());
    // Example: a package without a manifest named fw_1.2.3.zip gets version 1.2.3 from its name
    // and its stamp from the file's modification time.
    return !localVersion.isEmpty() || localStamp.isValid();
}

bool FindNewestLocalFirmware(const QString& folder, QString& zipPath, QString& localVersion, QDateTime& localStamp) {
    zipPath.clear();
    localVersion.clear();
    localStamp = {};
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) return false;
    bool found = false;
    // Name order together with the strict comparison below keeps the first by name among equal
    // stamps: a.zip and b.zip both stamped 10:00 give a.zip.
    for (const QString& name : dir.entryList({QStringLiteral("*.zip")}, QDir::Files, QDir::Name)) {
        const QString path = dir.filePath(name);
        QDateTime stamp;
        QString version;
        // A package with a version but no valid stamp cannot be compared, so it is skipped.
        if (!TryExtractFwMetaFromZip(path, stamp, version) || !stamp.isValid()) continue;
        if (localStamp.isValid() && stamp <= localStamp) continue;
        zipPath = path;
        localVersion = version;
        localStamp = stamp;
        found = true;
    }
    return found;
}

}  // namespace veltramx
