// The maintenance window's logic without the window: device restart, factory reset, the
// application firmware update (raw image or ZIP package) through the MCUboot bootloader,
// and the update of the VNC2 USB-host chip. The window shows the state kept here (action
// states, progress bar) and forwards its clicks; notices and messages come out as signals.
//
// The flows borrow the connection controller's transport: commands, closing and reopening
// run as jobs on its device thread, port waits on worker threads, tool output on the
// runner's reader thread. Every result comes back to the GUI thread as a queued step, so
// the GUI thread never waits. The flow must live on the GUI thread.
#pragma once

#include "maintenance/FwUpdateRunner.h"
#include "maintenance/MaintenancePaths.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

namespace veltramx {

class TConnectionController;
struct TRestartKind;

class TMaintenanceFlow : public QObject {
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

    static constexpr int ToolBaudRate = 256000;
    static constexpr double ToolEfficiency = 0.75;
    static constexpr int Vnc2BaudRate = 115200;
    static constexpr std::uint32_t Vnc2FlashMs = 75000;
    static constexpr int ProgressTickMs = 100;

    TMaintenanceFlow(TConnectionController& controller, TMaintenancePaths paths, QObject* parent = nullptr);
    ~TMaintenanceFlow() override;

    const TMaintenancePaths& Paths() const { return FPaths; }

    // --- what the window shows --------------------------------------------------------
    // A firmware flow runs (from its start until its tool run has finished).
    bool Busy() const { return FBusy; }
    // Recomputes the action states: all disabled while busy; otherwise the four device
    // actions are enabled when the transport is open and keep their state when it is not.
    void ActionListUpdate();
    TActionStates ActionStates() const { return FActions; }
    int ProgressValue() const { return FProgressValue; }
    bool ProgressVisible() const { return FProgressVisible; }
    TProgressOwner ProgressOwner() const { return FProgressOwner; }

    // --- actions ----------------------------------------------------------------------
    void Action_RestartDeviceExecute();
    void Action_FactoryResetExecute();

    // "Firmware Update", before its file dialog: false (with a notice) when the upload tool
    // is missing, and the dialog is not to be shown.
    bool CheckApplicationTool();
    // The dialog's start folder.
    QString FirmwareFolder() const { return FPaths.ToolFolder; }
    // "Firmware Update" with the chosen file (".zip" package or raw image). Throws
    // EMaintenanceError when the package cannot be unpacked or holds no image; later
    // failures are notices.
    void Action_FirmwareUpdateExecute(const QString& chosenFile);
    // The same update for a caller that holds a package or image. Throws EMaintenanceError
    // (German texts) for what can be checked at once; a failure found later is reported
    // by packageUpdateFailed.
    void StartNrfUpdateFromPackage(const QString& packagePath);

    // "Update USBH".
    void Action_FirmwareUpdate_VNC2Execute();

signals:
    // A desktop notification (ShowMaintenanceNotification): name, title, text.
    void notifyUser(const QString& name, const QString& title, const QString& text);
    void actionStatesChanged();
    void progressChanged();
    // A line of the VNC2 flasher, for the hidden log.
    void toolOutputLine(const QString& line);
    // A message the user must acknowledge before the flow goes on (connect directly).
    void messageBox(const QString& text);
    // An error for the application's error display (a tool that cannot be started).
    void errorMessage(const QString& text);
    // A failure of StartNrfUpdateFromPackage found after it returned.
    void packageUpdateFailed(const QString& text);
    // A flow has done its last step (including the reconnect after an upload).
    void flowFinished();

private:
    struct TGuard;
    using TStep = std::function<void(TMaintenanceFlow&)>;
    enum class TEntry { enDialog, enPackage };

    static void Post(const std::shared_ptr<TGuard>& guard, TStep step);

    void ShowMaintenanceNotification(const QString& title, const QString& text, const QString& name);
    void SetBusy(bool busy);
    void RunRestart(const TRestartKind& kind);
    void Reopen(const QString& port, std::function<void(TMaintenanceFlow&, bool ok, const QString& reason)> done);

    QString PrepareImage(const QString& file, TEntry entry);
    void SwitchToBootloader(TEntry entry);
    void BootPortSearched(TEntry entry, const QString& appPort, bool wasConnected, const QString& bootPort);
    void StartUpload(TEntry entry, const QString& bootPort, bool wasConnected);
    void UI_FinishUpload(std::uint32_t exitCode);
    void ResetFinished();
    void ReleaseUploadRun();
    void StartBackgroundReconnect();
    void FailStartedFlow(TEntry entry, const QString& message);

    bool EnsureVnc2File(const QString& path, const QString& label);
    void StartVnc2Run(const QString& port, bool wasConnected);
    void UI_FinishVNC2(std::uint32_t exitCode);
    void FinishVnc2Reopen();

    void StartProgress(TProgressOwner owner, bool timeBased, std::uint32_t totalMs);
    void StopProgress();
    void ProgressTimerTimer();

    TConnectionController& FController;
    TMaintenancePaths FPaths;
    std::shared_ptr<TGuard> FGuard;

    bool FBusy = false;
    TActionStates FActions;

    QString FPendingBootPort;
    QString FPendingToolPath;
    QString FPendingWorkDir;
    bool FWasConnected = false;
    QString FPendingAppPort;
    std::unique_ptr<TFwUpdateRunner> FRunner;
    std::unique_ptr<TFwUpdateRunner> FResetRunner;
    QString FImage;

    QTimer ProgressTimer;
    QElapsedTimer FProgStart;
    std::uint32_t FProgEtaMs = 0;
    bool FTimeBasedProgress = false;
    std::uint32_t FTimeBasedTotalMs = 0;
    int FProgressValue = 0;
    bool FProgressVisible = false;
    TProgressOwner FProgressOwner = TProgressOwner::poFirmwareUpdate;

    QString FTempExtractDir;
    bool FSelectedImageIsZip = false;
};

}  // namespace veltramx
