#include "maintenance/FirmwarePackage.h"

#include "maintenance/MaintenanceError.h"
#include "profile/FileAccess.h"
#include "profile/JsonDocument.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <zip.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

namespace veltramx {

namespace {

struct TZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct TZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// A relative path that stays inside the folder it is joined to: no root, no drive, no "..".
bool StaysInside(const QString& relative) {
    if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')) || relative.startsWith(QLatin1Char('\\')))
        return false;
    if (relative.size() >= 2 && relative.at(1) == QLatin1Char(':')) return false;
    const QStringList parts = QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    return std::none_of(parts.begin(), parts.end(), [](const QString& p) { return p == QLatin1String(".."); });
}

QString ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

void UnpackEntry(zip_t* archive, zip_uint64_t index, const QString& target) {
    std::unique_ptr<zip_file_t, TZipFileCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry) throw EMaintenanceError(QString::fromUtf8(zip_strerror(archive)));
    QFile out(target);
    if (!QDir().mkpath(QFileInfo(target).path()) || !out.open(QIODevice::WriteOnly))
        throw EMaintenanceError(out.errorString());
    char block[16384];
    for (zip_int64_t n; (n = zip_fread(entry.get(), block, sizeof block)) != 0;) {
        if (n < 0) throw EMaintenanceError(QString::fromUtf8(zip_file_strerror(entry.get())));
        if (out.write(block, n) != n) throw EMaintenanceError(out.errorString());
    }
}

// Every entry is checked before anything is written.
void Unpack(const QString& zipPath, const QString& folder) {
    int code = 0;
    std::unique_ptr<zip_t, TZipCloser> archive(zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &code));
    if (!archive) throw EMaintenanceError(ZipErrorText(code));
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::int64_t total = 0;
    QStringList names;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0)
            throw EMaintenanceError(QString::fromUtf8(zip_strerror(archive.get())));
        const QString name = QString::fromUtf8(stat.name);
        if (!StaysInside(name)) throw EMaintenanceError(QStringLiteral("Eintrag außerhalb des Zielordners: ") + name);
        total += static_cast<std::int64_t>(stat.size);
        if (total > MaxUnpackedBytes) throw EMaintenanceError(QStringLiteral("Archiv zu groß"));
        names.append(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')));
    }
    const QDir root(folder);
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString& name = names.at(i);
        if (name.endsWith(QLatin1Char('/'))) {
            root.mkpath(name);
            continue;
        }
        UnpackEntry(archive.get(), static_cast<zip_uint64_t>(i), root.filePath(name));
    }
}

QString FirstBinFile(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.bin")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) found.append(it.next());
    std::sort(found.begin(), found.end());
    return found.isEmpty() ? QString() : found.first();
}

}  // namespace

QString ExtractZipToTemp(const QString& zipPath, const QString& tempFolder) {
    const QString folder =
        QDir(tempFolder).filePath(QStringLiteral("veltra_fw_") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    try {
        if (!QDir().mkpath(folder)) throw EMaintenanceError(QStringLiteral("cannot create ") + folder);
        Unpack(zipPath, folder);
    } catch (const std::exception& e) {
        DeleteTempDir(folder);
        throw EMaintenanceError(QStringLiteral("Konnte ZIP nicht entpacken: ") + QString::fromUtf8(e.what()));
    }
    return folder;
}

void DeleteTempDir(const QString& folder) {
    if (folder.isEmpty()) return;
    QDir dir(folder);
    if (dir.exists()) dir.removeRecursively();
}

bool FindPackageImage(const QString& folder, QString& image, QString& version) {
    image.clear();
    version.clear();
    const QString manifestPath = QDir(folder).filePath(QStringLiteral("manifest.json"));
    if (QFileInfo::exists(manifestPath)) {
        // A manifest that cannot be read or is no JSON counts as none.
        TJson manifest;
        try {
            manifest = ParseJsonDocument(
                ReadRegularFile(QFile::encodeName(manifestPath).toStdString(), SmallDocumentLimits.MaxBytes),
                SmallDocumentLimits);
        } catch (const std::exception&) {}
        const TJson* files = manifest.is_object() ? JsonSafeArray(&manifest, "files") : nullptr;
        if (manifest.is_object() && manifest.contains("name") && files) {
            version = QString::fromStdString(JsonSafeStr(manifest, "name", ""));
            for (const TJson& entry : *files) {
                if (!entry.is_object()) continue;
                const QString type = QString::fromStdString(JsonSafeStr(entry, "type", ""));
                const QString file = QString::fromStdString(JsonSafeStr(entry, "file", ""));
                if (type.compare(QLatin1String("application"), Qt::CaseInsensitive) != 0 || file.isEmpty()) continue;
                if (!StaysInside(file))
                    throw EMaintenanceError(QStringLiteral("Manifest verweist auf eine Datei außerhalb des Pakets: ") +
                                            file);
                image = QDir(folder).filePath(QString(file).replace(QLatin1Char('\\'), QLatin1Char('/')));
                const QString entryVersion = QString::fromStdString(JsonSafeStr(entry, "version_MCUBOOT", ""));
                if (!entryVersion.isEmpty()) version = entryVersion;
                break;
            }
        }
    }
    if (image.isEmpty()) image = FirstBinFile(folder);
    return !image.isEmpty() && QFileInfo(image).isFile();
}

}  // namespace veltramx
