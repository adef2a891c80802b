/*
 * Unpacks firmware ZIP packages into a fresh temporary folder and finds the application image
 * inside. Unpack works in two passes: the first reads every entry's metadata and refuses names
 * that leave the folder, symbolic links and a declared total over the limit; the second creates
 * folders and streams files through TUnpacker, which counts the bytes actually written.
 * ExtractZipToTemp deletes a partly written folder and rewraps any error. FindPackageImage prefers
 * the manifest's first application entry and falls back to the first *.bin by sorted path.
 * TExtractionFolder holds one unpacked folder at a time.
 */
#include "maintenance/FirmwarePackage.h"

#include "maintenance/MaintenanceError.h"
#include "maintenance/MaintenanceTexts.h"
#include "profile/FileAccess.h"
#include "profile/JsonDocument.h"
#include "profile/JsonSafe.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <zip.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace veltramx {

namespace {

struct TZipCloser {
    // zip_discard closes the archive without writing anything back; it was opened read-only.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct TZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// A relative path that stays inside the folder it is joined to: no root, no drive, no "..".
bool StaysInside(const QString& relative) {
    // For example "fw/app.bin" passes; "/x", "\x", "C:x" and "a\..\b" fail; "..x" and "a/./b"
    // pass, since only a whole ".." part is refused.
    if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')) || relative.startsWith(QLatin1Char('\\')))
        return false;
    if (relative.size() >= 2 && relative.at(1) == QLatin1Char(':')) return false;
    const QStringList parts = QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    return std::none_of(parts.begin(), parts.end(), [](const QString& p) { return p == QLatin1String(".."); });
}

// libzip's words for the faults a user can meet, in the words of the other package messages.
QString ZipErrorText(int code) {
    switch (code) {
    case ZIP_ER_NOENT: return TMaintenanceText::tr("file not found");
    case ZIP_ER_OPEN:
    case ZIP_ER_READ: return TMaintenanceText::tr("the file cannot be read");
    case ZIP_ER_NOZIP: return TMaintenanceText::tr("not a ZIP file");
    case ZIP_ER_INCONS:
    case ZIP_ER_CRC: return TMaintenanceText::tr("the archive is damaged");
    case ZIP_ER_COMPNOTSUPP: return TMaintenanceText::tr("the compression method is not supported");
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD: return TMaintenanceText::tr("encrypted entries are not supported");
    default: break;
    }
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

QString ArchiveError(zip_t* archive) { return ZipErrorText(zip_error_code_zip(zip_get_error(archive))); }

QString EntryError(zip_file_t* entry, const QString& name) {
    return ZipErrorText(zip_error_code_zip(zip_file_get_error(entry))) + QStringLiteral(": ") + name;
}

bool IsSymbolicLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    // The upper 16 bits of Unix external attributes hold the file mode; when the attributes cannot
    // be read, the entry is treated as no link.
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

// Counts what is written across all entries and stops at the limit, whatever the archive
// declares; an entry that yields more than it declares is refused as well.
class TUnpacker {
public:
    TUnpacker(zip_t* archive, std::int64_t maxBytes) : FArchive(archive), FMaxBytes(maxBytes) {}

    // The entry is opened before its parent folders and file are created, so a failed open leaves
    // nothing on disk.
    void Entry(zip_uint64_t index, const zip_stat_t& stat, const QString& name, const QString& target) {
        std::unique_ptr<zip_file_t, TZipFileCloser> entry(zip_fopen_index(FArchive, index, 0));
        if (!entry) throw EMaintenanceError(ArchiveError(FArchive) + QStringLiteral(": ") + name);
        if (!QDir().mkpath(QFileInfo(target).path()))
            throw EMaintenanceError(TMaintenanceText::tr("cannot create the folder: %1").arg(name));
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly)) throw EMaintenanceError(out.errorString() + QStringLiteral(": ") + name);
        const bool sizeKnown = (stat.valid & ZIP_STAT_SIZE) != 0;
        std::int64_t entryBytes = 0;
        char block[16384];
        for (zip_int64_t n; (n = zip_fread(entry.get(), block, sizeof block)) != 0;) {
            if (n < 0) throw EMaintenanceError(EntryError(entry.get(), name));
            entryBytes += n;
            FWritten += n;
            // Both limits are checked before the block is written, so the block that crosses
            // either one never reaches the file.
            if (sizeKnown && entryBytes > static_cast<std::int64_t>(stat.size))
                throw EMaintenanceError(TMaintenanceText::tr("entry larger than stated: %1").arg(name));
            if (FWritten > FMaxBytes) throw TooLarge();
            if (out.write(block, n) != n) throw EMaintenanceError(out.errorString() + QStringLiteral(": ") + name);
        }
    }

    // 64 MiB reads as "64 MiB", a limit of 1000000 as "1000000 bytes".
    EMaintenanceError TooLarge() const {
        constexpr std::int64_t MiB = 1024 * 1024;
        const QString size = FMaxBytes % MiB == 0 ? QStringLiteral("%1 MiB").arg(FMaxBytes / MiB)
                                                  : TMaintenanceText::tr("%1 bytes").arg(FMaxBytes);
        return EMaintenanceError(TMaintenanceText::tr("the package unpacks to more than %1").arg(size));
    }

private:
    zip_t* FArchive;
    std::int64_t FMaxBytes;
    std::int64_t FWritten = 0;
};

// Every entry is checked before anything is written.
void Unpack(const QString& zipPath, const QString& folder, std::int64_t maxBytes) {
    int code = 0;
    std::unique_ptr<zip_t, TZipCloser> archive(zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &code));
    if (!archive) throw EMaintenanceError(ZipErrorText(code));
    // A negative count leaves the vector empty and neither loop runs.
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    TUnpacker unpacker(archive.get(), maxBytes);
    std::int64_t declared = 0;
    std::vector<zip_stat_t> stats(static_cast<std::size_t>(std::max<zip_int64_t>(count, 0)));
    QStringList names;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t& stat = stats[static_cast<std::size_t>(i)];
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0) throw EMaintenanceError(ArchiveError(archive.get()));
        const QString name = QString::fromUtf8(stat.name);
        if (!StaysInside(name))
            throw EMaintenanceError(TMaintenanceText::tr("entry outside the target folder: %1").arg(name));
        if (IsSymbolicLink(archive.get(), index))
            throw EMaintenanceError(
                TMaintenanceText::tr("symbolic links are not allowed in the package: %1").arg(name));
        if (stat.valid & ZIP_STAT_SIZE)
            declared += static_cast<std::int64_t>(std::min<zip_uint64_t>(stat.size, INT64_MAX / 2));
        if (declared > maxBytes) throw unpacker.TooLarge();
        // Names are kept with forward slashes, so a trailing '/' marks a folder entry in the
        // second pass.
        names.append(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')));
    }
    const QDir root(folder);
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString& name = names.at(i);
        if (name.endsWith(QLatin1Char('/'))) {
            if (!root.mkpath(name))
                throw EMaintenanceError(TMaintenanceText::tr("cannot create the folder: %1").arg(name));
            continue;
        }
        // Index i matches the stats and names filled in the first pass.
        unpacker.Entry(static_cast<zip_uint64_t>(i), stats[static_cast<std::size_t>(i)], name, root.filePath(name));
    }
}

// A manifest is a few hundred bytes; a far larger one is not read at all.
constexpr qint64 MaxManifestBytes = 1 << 20;

// A member as text: strings as they are, other plain values written out, null and nested
// values empty (writing those out could recurse as deep as the document nests).
QString ManifestText(const TJson& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null() || it->is_structured()) return {};
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
}

QString FirstBinFile(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.bin")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) found.append(it.next());
    // Sorting full paths makes the choice repeatable: "<folder>/a/z.bin" comes before
    // "<folder>/b.bin".
    std::sort(found.begin(), found.end());
    return found.isEmpty() ? QString() : found.first();
}

}  // namespace

QString ExtractZipToTemp(const QString& zipPath, const QString& tempFolder, std::int64_t maxBytes) {
    // A new UUID per call gives each extraction its own folder.
    const QString folder =
        QDir(tempFolder).filePath(QStringLiteral("veltra_fw_") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    try {
        if (!QDir().mkpath(folder))
            throw EMaintenanceError(TMaintenanceText::tr("cannot create the folder: %1").arg(folder));
        Unpack(zipPath, folder, maxBytes);
    } catch (const std::exception& e) {
        // The partly written folder is removed before the error is rewrapped with the package
        // prefix.
        DeleteTempDir(folder);
        throw EMaintenanceError(
            TMaintenanceText::tr("Could not unpack the ZIP file: %1").arg(QString::fromUtf8(e.what())));
    }
    return folder;
}

void DeleteTempDir(const QString& folder) {
    // An empty path is skipped: QDir with an empty path refers to the current directory.
    if (folder.isEmpty()) return;
    QDir dir(folder);
    if (dir.exists()) dir.removeRecursively();
}

// Both outputs are cleared first. A manifest needs to be an object with "name" and a "files"
// array; otherwise it is ignored. A manifest image that does not exist makes the result false,
// with no fallback to a *.bin.
bool FindPackageImage(const QString& folder, QString& image, QString& version) {
    image.clear();
    version.clear();
    const QString manifestPath = QDir(folder).filePath(QStringLiteral("manifest.json"));
    if (QFileInfo::exists(manifestPath)) {
        // A manifest that cannot be read, is too large or is no JSON counts as none.
        TJson manifest;
        try {
            manifest = ParseJsonDocument(ReadRegularFile(QFile::encodeName(manifestPath).toStdString(),
                                                         static_cast<std::size_t>(MaxManifestBytes)),
                                         SmallDocumentLimits);
        } catch (const std::exception&) {}
        const TJson* files = manifest.is_object() ? JsonSafeArray(&manifest, "files") : nullptr;
        // A "name" that is null or nested still counts as present and leaves the version empty.
        if (manifest.is_object() && manifest.contains("name") && files) {
            version = ManifestText(manifest, "name");
            for (const TJson& entry : *files) {
                if (!entry.is_object()) continue;
                const QString type = ManifestText(entry, "type");
                const QString file = ManifestText(entry, "file");
                if (type.compare(QLatin1String("application"), Qt::CaseInsensitive) != 0 || file.isEmpty()) continue;
                if (!StaysInside(file))
                    throw EMaintenanceError(
                        TMaintenanceText::tr("the manifest names a file outside the package: %1").arg(file));
                image = QDir(folder).filePath(QString(file).replace(QLatin1Char('\\'), QLatin1Char('/')));
                const QString entryVersion = ManifestText(entry, "version_MCUBOOT");
                // An entry's version_MCUBOOT replaces the manifest's name as the version.
                if (!entryVersion.isEmpty()) version = entryVersion;
                break;
            }
        }
    }
    if (image.isEmpty()) image = FirstBinFile(folder);
    return !image.isEmpty() && QFileInfo(image).isFile();
}

void TExtractionFolder::Extract(const QString& zipPath, const QString& tempFolder) {
    // The earlier folder is deleted first; if the new extraction throws, FPath stays empty.
    Remove();
    FPath = ExtractZipToTemp(zipPath, tempFolder);
}

void TExtractionFolder::Remove() {
    DeleteTempDir(FPath);
    FPath.clear();
}

}  // namespace veltramx
