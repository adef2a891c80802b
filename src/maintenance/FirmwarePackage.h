// Firmware packages: a ZIP archive, unpacked into a folder of its own, with an optional
// "manifest.json" that names the application image and its version.
//
// Nothing is ever written or taken from outside the extraction folder: an archive entry
// or a manifest "file" that points out of it is refused, and so is a symbolic link. The
// bytes written are counted as they are written, so an archive whose declared sizes lie
// cannot fill the disk.
#pragma once

#include <QString>

#include <cstdint>

namespace veltramx {

// Largest total an archive may unpack to; firmware images are far smaller.
constexpr std::int64_t MaxUnpackedBytes = 256ll * 1024 * 1024;

// The folder is made as "veltra_fw_<GUID>" under tempFolder and returned. Throws
// EMaintenanceError "Could not unpack the ZIP file: <reason>"; the folder is then gone again.
QString ExtractZipToTemp(const QString& zipPath, const QString& tempFolder, std::int64_t maxBytes = MaxUnpackedBytes);

// Deletes the folder with everything in it; a missing folder or an error is ignored.
void DeleteTempDir(const QString& folder);

// The image to flash: the manifest's application entry when the manifest has "name" and
// "files", else the first "*.bin" below the folder (in name order). The version is the
// manifest's "name", or the entry's "version_MCUBOOT" when given. True when the image file
// exists. Throws EMaintenanceError when the manifest points outside the folder.
bool FindPackageImage(const QString& folder, QString& image, QString& version);

// An extraction folder that is removed with its owner, however the owner ends.
class TExtractionFolder {
public:
    TExtractionFolder() = default;
    ~TExtractionFolder() { Remove(); }
    TExtractionFolder(const TExtractionFolder&) = delete;
    TExtractionFolder& operator=(const TExtractionFolder&) = delete;

    // Unpacks the package into a new folder (see ExtractZipToTemp) and owns it.
    void Extract(const QString& zipPath, const QString& tempFolder);
    void Remove();
    const QString& Path() const { return FPath; }

private:
    QString FPath;
};

}  // namespace veltramx
