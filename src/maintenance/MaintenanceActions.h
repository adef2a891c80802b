// The maintenance window's logic without the window: which of its five actions are enabled,
// and the operation that runs for one of them (restart, factory reset, application update,
// USB-host chip update). The window shows the state kept here and forwards its clicks;
// the operation's notices, progress and result come out as signals.
//
// One operation at a time: while it runs every action is disabled. Lives on the GUI thread.
#pragma once

#include "maintenance/MaintenanceOperation.h"
#include "maintenance/MaintenancePaths.h"

#include <QObject>
#include <QString>

#include <memory>

namespace veltramx {

class TMaintenanceActions : public QObject {
    Q_OBJECT
public:
    // Which button the progress bar sits under.
    enum class TProgressOwner { poFirmwareUpdate, poVnc2Update };

    struct TActionStates {
        bool FirmwareUpdate = true;
        bool RestartDevice = true;
        bool FactoryReset = true;
        bool FirmwareUpdateVNC2 = true;
        bool PrintConfiguration = true;
        bool operator==(const TActionStates&) const = default;
    };

    TMaintenanceActions(TConnectionController& controller, TMaintenancePaths paths, QObject* parent = nullptr);
    ~TMaintenanceActions() override;

    const TMaintenancePaths& Paths() const { return FPaths; }

    // --- what the window shows --------------------------------------------------------
    bool Busy() const { return FOperation != nullptr; }
    // Recomputes the action states: all disabled while an operation runs; otherwise the four
    // device actions are enabled when the transport is open and keep their state when it is not.
    void ActionListUpdate();
    TActionStates ActionStates() const { return FActions; }
    int ProgressValue() const { return FProgressValue; }
    bool ProgressVisible() const { return FProgressVisible; }
    TProgressOwner ProgressOwner() const { return FProgressOwner; }

    // --- actions ----------------------------------------------------------------------
    void Action_RestartDeviceExecute();
    void Action_FactoryResetExecute();
    // "Firmware Update", before its file dialog: false (with its notice) when the upload tool
    // cannot be run, and the dialog is not to be shown.
    bool CheckApplicationTool();
    // The dialog's start folder.
    QString FirmwareFolder() const { return FPaths.ToolFolder; }
    // "Firmware Update" with the chosen file (".zip" package or raw image).
    void Action_FirmwareUpdateExecute(const QString& chosenFile);
    // The same update for a caller that holds a package or image. Throws EMaintenanceError
    // (German texts) for what can be checked at once; a later failure is the result.
    void StartNrfUpdateFromPackage(const QString& packagePath);
    // "Update USBH".
    void Action_FirmwareUpdate_VNC2Execute();

signals:
    // A step on the way (ShowMaintenanceNotification): name, title, text.
    void notifyUser(const QString& name, const QString& title, const QString& text);
    void actionStatesChanged();
    void progressChanged();
    // A line of a flashing tool, for the hidden log.
    void toolOutputLine(const QString& line);
    // The operation ended.
    void operationFinished(const veltramx::TMaintenanceResult& result);

private:
    void Run(std::unique_ptr<TMaintenanceOperation> operation, TProgressOwner owner);
    void OperationFinished(const TMaintenanceResult& result);

    TConnectionController& FController;
    TMaintenancePaths FPaths;
    std::unique_ptr<TMaintenanceOperation> FOperation;
    TActionStates FActions;
    int FProgressValue = 0;
    bool FProgressVisible = false;
    TProgressOwner FProgressOwner = TProgressOwner::poFirmwareUpdate;
};

}  // namespace veltramx
