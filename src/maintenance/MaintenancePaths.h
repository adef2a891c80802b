// Where the maintenance operations find their tools and files. Tests pass their own folders.
#pragma once

#include <QString>

namespace veltramx {

// "VeltraMX/Fwupdate" in the user's documents folder.
QString DefaultFirmwareFolder();

struct TMaintenancePaths {
    QString ProgramFolder;  // holds the flashing tools (the running program's folder)
    QString ToolFolder;     // the firmware folder: dialog start, tools' working folder, VNC2 ROM
    QString TempFolder;     // extraction folders of firmware packages are made here

    static TMaintenancePaths Default();

    // Every path below is absolute, whatever form the folders were given in: the tools run
    // in the firmware folder, where a relative path would name something else.
    //
    // The tool in the program folder; one the user copied into the firmware folder (as the
    // missing-tool notice asks) is found there too.
    QString ApplicationTool() const;  // mcumgr-client
    QString Vnc2Tool() const;         // USBH_Flasher
    QString Vnc2Rom() const;          // HIDUart_1.6.rom in the firmware folder
    QString WorkFolder() const;       // the firmware folder, absolute
};

// Whether the tool can be run; checked before anything is sent to the adapter.
enum class TToolProblem { tpNone, tpMissing, tpNotExecutable };
TToolProblem CheckTool(const QString& tool);

}  // namespace veltramx
