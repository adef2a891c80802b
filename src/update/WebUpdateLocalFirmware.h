// The firmware packages already in the local firmware folder: their version and age.
#pragma once

#include <QDateTime>
#include <QString>

namespace veltramx {

// Version and time stamp of one package, from its manifest.json, else from its file name and
// modification time. False (outputs cleared) for a missing or unreadable archive, or when
// neither a version nor a stamp could be found.
bool TryExtractFwMetaFromZip(const QString& zipPath, QDateTime& localStamp, QString& localVersion);

// The package with the latest stamp among the "*.zip" files directly in `folder`. Packages
// are looked at in name order, and of equal stamps the first wins; a package without stamp is
// never chosen. False (outputs cleared) when there is none.
bool FindNewestLocalFirmware(const QString& folder, QString& zipPath, QString& localVersion, QDateTime& localStamp);

}  // namespace veltramx
