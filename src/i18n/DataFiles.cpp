#include "i18n/DataFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace veltramx {

QStringList DataFolders() {
    QStringList folders;
    const QString fromEnvironment = qEnvironmentVariable("VELTRAMX_DATA_DIR");
    if (!fromEnvironment.isEmpty()) folders << fromEnvironment;
    // The running program itself, whoever started it and from wherever.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!program.isEmpty()) folders << QFileInfo(program).path();
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir(folder).filePath(QStringLiteral("veltramx"));
    folders << QStringLiteral(VELTRAMX_INSTALL_DATA_DIR);
    // A packaged build has no source tree to fall back on (the build leaves it empty).
    const QString sourceTree = QStringLiteral(VELTRAMX_SOURCE_DATA_DIR);
    if (!sourceTree.isEmpty()) folders << sourceTree;
    folders.removeDuplicates();
    return folders;
}

QString ResolveDataFile(const QString& fileName) {
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/'))) return fileName;
    for (const QString& folder : DataFolders()) {
        const QString candidate = QDir(folder).filePath(fileName);
        if (QFileInfo(candidate).isFile()) return candidate;
    }
    return {};
}

QString MissingDataFileText() {
    return QStringLiteral("in none of the data folders (") + DataFolders().join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

}  // namespace veltramx
