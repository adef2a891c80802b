/*
 * Keeps the enabled state of the window's five actions and runs one maintenance operation at a
 * time, owning it until it reports its end. Run wires the operation's signals to this object's,
 * disables every action and starts it. OperationFinished hands the operation to the event loop for
 * deletion and enables the actions again. The action methods only choose which operation to build
 * and under which button the progress bar sits.
 */
#include "maintenance/MaintenanceActions.h"

#include "maintenance/ApplicationUpdateOperation.h"
#include "maintenance/MaintenanceError.h"
#include "maintenance/MaintenanceTexts.h"
#include "maintenance/RestartOperation.h"
#include "maintenance/UsbHostUpdateOperation.h"

namespace veltramx {

TMaintenanceActions::TMaintenanceActions(TConnectionController& controller, TMaintenancePaths paths, QObject* parent)
    : QObject(parent), FController(controller), FPaths(std::move(paths)) {
    // Opening or losing the transport recomputes the action states.
    connect(&FController, &TConnectionController::connectedChanged, this, &TMaintenanceActions::ActionListUpdate);
}

TMaintenanceActions::~TMaintenanceActions() = default;

void TMaintenanceActions::ActionListUpdate() {
    const TActionStates before = FActions;
    if (Busy()) {
        FActions = {false, false, false, false, false};
    } else {
        // Without a connection, the four device actions keep their last state: after a run that
        // ends while disconnected, they stay disabled until the transport opens again.
        if (FController.Connected()) {
            FActions.FirmwareUpdate = FActions.RestartDevice = FActions.FactoryReset = FActions.FirmwareUpdateVNC2 =
                true;
        }
        FActions.PrintConfiguration = true;
    }
    // Only a real change is signalled.
    if (!(FActions == before)) emit actionStatesChanged();
}

void TMaintenanceActions::Run(std::unique_ptr<TMaintenanceOperation> operation, TProgressOwner owner) {
    // A second request while an operation runs is dropped without notice.
    if (Busy()) return;
    FOperation = std::move(operation);
    FProgressOwner = owner;
    TMaintenanceOperation* op = FOperation.get();
    connect(op, &TMaintenanceOperation::notice, this, &TMaintenanceActions::notifyUser);
    connect(op, &TMaintenanceOperation::toolOutputLine, this, &TMaintenanceActions::toolOutputLine);
    // Progress is copied into this object so the window reads it from one place, whichever
    // operation runs; the connection ends when either side is destroyed.
    connect(op, &TMaintenanceOperation::progressChanged, this, [this, op] {
        FProgressValue = op->ProgressValue();
        FProgressVisible = op->ProgressVisible();
        emit progressChanged();
    });
    connect(op, &TMaintenanceOperation::finished, this, &TMaintenanceActions::OperationFinished);
    // Emitted before the start so the window already shows the new progress owner;
    // ActionListUpdate then sees Busy() true and disables every action before the operation can
    // report anything.
    emit progressChanged();
    ActionListUpdate();
    op->Start();
}

void TMaintenanceActions::OperationFinished(const TMaintenanceResult& result) {
    // The operation is still on the stack of its own signal: it goes once control returns.
    FOperation.release()->deleteLater();
    // FOperation is empty now, so Busy() is false and the actions are enabled again before the
    // result goes out.
    ActionListUpdate();
    emit operationFinished(result);
}

void TMaintenanceActions::Action_RestartDeviceExecute() {
    // Restart and factory reset leave the progress bar under whichever button it already sits.
    Run(std::make_unique<TRestartOperation>(FController), FProgressOwner);
}

void TMaintenanceActions::Action_FactoryResetExecute() {
    Run(std::make_unique<TFactoryResetOperation>(FController), FProgressOwner);
}

bool TMaintenanceActions::CheckApplicationTool() {
    if (Busy()) return false;
    // The bar moves under the firmware button even when the check then fails.
    FProgressOwner = TProgressOwner::poFirmwareUpdate;
    emit progressChanged();
    const auto failure = TApplicationUpdateOperation::CheckUploadTool(FPaths.ApplicationTool(),
                                                                      TApplicationUpdateOperation::TEntry::enDialog);
    if (!failure) return true;
    emit notifyUser(failure->Name, failure->Title, failure->Text);
    return false;
}

void TMaintenanceActions::Action_FirmwareUpdateExecute(const QString& chosenFile) {
    if (Busy() || chosenFile.isEmpty()) return;
    Run(std::make_unique<TApplicationUpdateOperation>(FController, FPaths, chosenFile,
                                                      TApplicationUpdateOperation::TEntry::enDialog),
        TProgressOwner::poFirmwareUpdate);
}

void TMaintenanceActions::StartNrfUpdateFromPackage(const QString& packagePath) {
    if (Busy()) throw EMaintenanceError(TMaintenanceText::tr("A firmware update is already running."));
    auto operation = std::make_unique<TApplicationUpdateOperation>(FController, FPaths, packagePath,
                                                                   TApplicationUpdateOperation::TEntry::enPackage);
    // Preparation runs before Run, so a package that cannot be used throws to the caller instead
    // of arriving later as a result.
    if (const auto failure = operation->Prepare()) throw EMaintenanceError(failure->Text);
    Run(std::move(operation), TProgressOwner::poFirmwareUpdate);
}

void TMaintenanceActions::Action_FirmwareUpdate_VNC2Execute() {
    if (Busy()) return;
    Run(std::make_unique<TUsbHostUpdateOperation>(FController, FPaths.Vnc2Tool(), FPaths.Vnc2Rom(),
                                                  FPaths.WorkFolder()),
        TProgressOwner::poVnc2Update);
}

}  // namespace veltramx
