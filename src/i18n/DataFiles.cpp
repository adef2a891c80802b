#include "i18n/DataFiles.h"

#include <QDir>
#include <QFileInfo>

namespace veltramx {

QString ResolveDataFile(const QString& fileName) {
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/'))) return fileName;
    QStringList folders;
    const QString fromEnvironment = qEnvironmentVariable("VELTRAMX_DATA_DIR");
    if (!fromEnvironment.isEmpty()) folders << fromEnvironment;
    folders << QDir::currentPath() << QStringLiteral(VELTRAMX_INSTALL_DATA_DIR);
    // A packaged build has no source tree to fall back on (the build leaves it empty).
    const QString sourceTree = QStringLiteral(VELTRAMX_SOURCE_DATA_DIR);
    if (!sourceTree.isEmpty()) folders << sourceTree;
    for (const QString& folder : folders) {
        const QString candidate = QDir(folder).filePath(fileName);
        if (QFileInfo(candidate).isFile()) return candidate;
    }
    return QDir::current().filePath(fileName);
}

}  // namespace veltramx
