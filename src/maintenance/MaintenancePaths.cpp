#include "maintenance/MaintenancePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace veltramx {

namespace {

QString FindTool(const TMaintenancePaths& paths, const QString& name) {
    const QString inProgramFolder = QDir(paths.ProgramFolder).filePath(name);
    const QString inToolFolder = QDir(paths.ToolFolder).filePath(name);
    if (!QFileInfo(inProgramFolder).isFile() && QFileInfo(inToolFolder).isFile()) return inToolFolder;
    return inProgramFolder;
}

}  // namespace

QString DefaultFirmwareFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("VeltraMX/Fwupdate"));
}

TMaintenancePaths TMaintenancePaths::Default() {
    return {QCoreApplication::applicationDirPath(), DefaultFirmwareFolder(), QDir::tempPath()};
}

QString TMaintenancePaths::ApplicationTool() const { return FindTool(*this, QStringLiteral("mcumgr-client")); }

QString TMaintenancePaths::Vnc2Tool() const { return FindTool(*this, QStringLiteral("USBH_Flasher")); }

QString TMaintenancePaths::Vnc2Rom() const { return QDir(ToolFolder).filePath(QStringLiteral("HIDUart_1.6.rom")); }

}  // namespace veltramx
