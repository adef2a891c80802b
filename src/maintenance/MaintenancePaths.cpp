/*
 * Builds the absolute paths of the flashing tools, the VNC2 ROM and the tools' working folder from
 * the three folders of TMaintenancePaths, and checks that a tool file exists and can be run.
 * Default() fills the folders from the running program's folder, the user's documents folder and
 * the system temp folder. The path getters resolve names against them through Absolute, and
 * FindTool decides which of two folders a tool is taken from.
 */
#include "maintenance/MaintenancePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace veltramx {

namespace {

// QFileInfo(QDir, name) joins the name onto the folder, and absoluteFilePath resolves a relative
// folder against the current working folder at the time of the call; a name that is already
// absolute comes back as it is.
QString Absolute(const QString& folder, const QString& name) {
    return QFileInfo(QDir(folder), name).absoluteFilePath();
}

// The program folder wins when it holds the file, and also when neither folder does, so a missing
// tool is reported with its program-folder path. The tool folder is used only when it alone holds
// the file.
QString FindTool(const TMaintenancePaths& paths, const QString& name) {
    const QString inProgramFolder = Absolute(paths.ProgramFolder, name);
    const QString inToolFolder = Absolute(paths.ToolFolder, name);
    if (!QFileInfo(inProgramFolder).isFile() && QFileInfo(inToolFolder).isFile()) return inToolFolder;
    return inProgramFolder;
}

}  // namespace

// QDir::filePath only joins the relative part onto the documents location; nothing here creates
// the folder.
QString DefaultFirmwareFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("VeltraMX/Fwupdate"));
}

// The braced values follow the field order: ProgramFolder, ToolFolder, TempFolder.
TMaintenancePaths TMaintenancePaths::Default() {
    return {QCoreApplication::applicationDirPath(), DefaultFirmwareFolder(), QDir::tempPath()};
}

QString TMaintenancePaths::ApplicationTool() const { return FindTool(*this, QStringLiteral("mcumgr-client")); }

QString TMaintenancePaths::Vnc2Tool() const { return FindTool(*this, QStringLiteral("USBH_Flasher")); }

QString TMaintenancePaths::Vnc2Rom() const { return Absolute(ToolFolder, QStringLiteral("HIDUart_1.6.rom")); }

QString TMaintenancePaths::WorkFolder() const { return QFileInfo(ToolFolder).absoluteFilePath(); }

// Existence is tested before permission, so a missing file gives tpMissing and never
// tpNotExecutable; a path naming a directory also counts as missing, because isFile is false for
// it.
TToolProblem CheckTool(const QString& tool) {
    const QFileInfo info(tool);
    if (!info.isFile()) return TToolProblem::tpMissing;
    if (!info.isExecutable()) return TToolProblem::tpNotExecutable;
    return TToolProblem::tpNone;
}

}  // namespace veltramx
