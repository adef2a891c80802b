/*
 * Runs the maintenance actions directly against the connection controller: restart and factory
 * reset, the application update through the bootloader port, and the USB-host chip update through
 * its own tool. Each flow is a chain of steps. A job on the device thread writes a command and
 * closes the port, a detached thread waits for ports to disappear or appear, and Post queues the
 * next step back onto the flow's thread, where the flashing runner is started and its result is
 * handled. FGuard is shared by all of them; the destructor clears its pointer and sets Stopping,
 * so later steps are dropped and port waits can end early.
 */
#include "maintenance/MaintenanceFlow.h"

#include "device/ConnectionController.h"
#include "device/PortSearch.h"
#include "device/SerialPortHelper.h"
#include "device/TimeScale.h"
#include "device/UsbIds.h"
#include "maintenance/FirmwarePackage.h"
#include "maintenance/MaintenanceError.h"
#include "maintenance/MaintenancePorts.h"
#include "maintenance/MaintenanceProgress.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <mutex>
#include <thread>

namespace veltramx {

// How a restart or a factory reset goes: its command, waits and notices.
struct TRestartKind {
    const char* Command;
    // Milliseconds to wait for the device's port to disappear after the command.
    int WaitGoneMs;
    // Milliseconds to wait afterwards for the port the device comes back on.
    int WaitNewMs;
    const char* FirstNotice;
    const char* FirstName;
    const char* SuccessNotice;  // the port is appended
    const char* SuccessName;
    const char* FailureNotice;  // the reason is appended
    const char* FailureName;
};

namespace {

// A restart waits up to 5 s for the port to go and 15 s for it to return; the factory reset below
// allows 10 s and 30 s.
const TRestartKind Restart{"*APP_RESTART",
                           5000,
                           15000,
                           "Device is restarting.",
                           "device_restart",
                           "Device restarted and reconnected on ",
                           "device_restarted",
                           "Restart ok, reconnect failed: ",
                           "device_restarted_err"};
const TRestartKind FactoryReset{"*APP_FACTORYRESET",
                                10000,
                                30000,
                                "Factory reset.",
                                "factory_reset",
                                "Factory reset completed, reconnected on ",
                                "factory_reset_done",
                                "Factory reset ok, reconnect failed: ",
                                "factory_reset_err"};

const QString DeviceTitle = QStringLiteral("Veltra MX");
const QString UpdateTitle = QStringLiteral("Firmware Update");
const QString Vnc2Title = QStringLiteral("VNC2 Firmware Update");
const QString FwUpdateName = QStringLiteral("fwupdate");

// Waits of the update flows: the application port going after the update command, the bootloader
// search, the bootloader port going after the reset, and the application port coming back.
constexpr int AppPortGoneMs = 3000;
constexpr int BootPortSearchMs = 10000;
constexpr int BootPortGoneMs = 15000;
constexpr int AppPortBackMs = 30000;
constexpr int Vnc2PortGoneMs = 1000;
constexpr int CommandSettleMs = 50;
constexpr int BeforeResetMs = 200;
constexpr int AfterVnc2Ms = 300;

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The adapter's time to take in a command before the port closes: a device's pace, not a
// time-out, so it is not shrunk for tests.
void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Exit codes are shown as signed numbers: a cancelled run gives -1073741510.
QString SignedCode(std::uint32_t code) { return QString::number(static_cast<std::int32_t>(code)); }

// Decides by the suffix alone, in any case: "FW.ZIP" counts, while a ZIP archive named ".bin" does
// not.
bool IsZip(const QString& file) {
    return QFileInfo(file).suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// Lets device jobs, workers and the runner's thread hand steps back to a flow that may
// have been destroyed in the meantime.
struct TMaintenanceFlow::TGuard {
    std::mutex Lock;
    // Cleared by the destructor under Lock; Post reads it under the same lock.
    TMaintenanceFlow* Flow = nullptr;
    // Read by the port waits on detached threads, so they can return early once the flow is gone.
    std::atomic<bool> Stopping{false};
};

TMaintenanceFlow::TMaintenanceFlow(TConnectionController& controller, TMaintenancePaths paths, QObject* parent)
    : QObject(parent), FController(controller), FPaths(std::move(paths)), FGuard(std::make_shared<TGuard>()) {
    // The guard points back at this flow from construction until destruction.
    FGuard->Flow = this;
    ProgressTimer.setInterval(ProgressTickMs);
    connect(&ProgressTimer, &QTimer::timeout, this, &TMaintenanceFlow::ProgressTimerTimer);
    connect(&FController, &TConnectionController::connectedChanged, this, &TMaintenanceFlow::ActionListUpdate);
}

TMaintenanceFlow::~TMaintenanceFlow() {
    // After this block no new step is queued for this flow, and every waiting thread sees
    // Stopping.
    std::lock_guard lock(FGuard->Lock);
    FGuard->Flow = nullptr;
    FGuard->Stopping = true;
}

void TMaintenanceFlow::Post(const std::shared_ptr<TGuard>& guard, TStep step) {
    std::lock_guard lock(guard->Lock);
    TMaintenanceFlow* flow = guard->Flow;
    // The flow is the context object of the queued call, so a step still queued when the flow is
    // destroyed is dropped by Qt instead of run. The lock makes the check and the queueing a
    // single step with respect to the destructor.
    if (flow)
        QMetaObject::invokeMethod(
            flow, [flow, step = std::move(step)] { step(*flow); }, Qt::QueuedConnection);
}

void TMaintenanceFlow::ShowMaintenanceNotification(const QString& title, const QString& text, const QString& name) {
    emit notifyUser(name, title, text);
}

void TMaintenanceFlow::SetBusy(bool busy) {
    FBusy = busy;
    ActionListUpdate();
}

// All actions are disabled while busy; when not connected, the device actions keep their previous
// state.
void TMaintenanceFlow::ActionListUpdate() {
    const TActionStates before = FActions;
    if (FBusy) {
        FActions = {false, false, false, false, false};
    } else {
        if (FController.Connected()) {
            FActions.FirmwareUpdate = FActions.RestartDevice = FActions.FactoryReset = FActions.FirmwareUpdateVNC2 =
                true;
        }
        FActions.PrintConfiguration = true;
    }
    if (!(FActions == before)) emit actionStatesChanged();
}

// --- restart and factory reset ----------------------------------------------------------

void TMaintenanceFlow::Action_RestartDeviceExecute() { RunRestart(Restart); }

void TMaintenanceFlow::Action_FactoryResetExecute() { RunRestart(FactoryReset); }

void TMaintenanceFlow::RunRestart(const TRestartKind& kind) {
    // Unlike the update flows, a restart does not set FBusy, so the actions stay enabled while it
    // runs.
    ShowMaintenanceNotification(DeviceTitle, Utf8(kind.FirstNotice), Utf8(kind.FirstName));
    // The poll would reopen the port behind the flow's back; the flow reopens it itself.
    FController.StopReconnectPoll();
    const auto guard = FGuard;
    // kind refers to one of the two namespace-level constants above, which exist for the whole run
    // of the program, so the detached thread can keep the reference.
    FController.RunOnDeviceThread([guard, &kind](TDeviceLink& link) {
        TSerialPortHelper& port = link.Port();
        // As a node (/dev/ttyACM0), the form in which the port lists name it.
        const QString appPort = port.DevicePath();
        // With no known port there is nothing to wait for: the flow ends after the first notice
        // only.
        if (appPort.isEmpty()) {
            Post(guard, [](TMaintenanceFlow& flow) { emit flow.flowFinished(); });
            return;
        }
        // Taken while the adapter is still there, so its own port is in it.
        const TPortSnapshot snapshot = SnapshotPorts();
        // The command is sent only on an open port; the waits below run either way.
        if (port.Connected()) {
            port.WriteString(Utf8(kind.Command) + QStringLiteral("\r\n"));
            port.FlushWriteBuffer();
            // Closing flushes the queues; a driver that does not report its output queue
            // (a pseudo-terminal) would lose the command without this pause.
            Pause(CommandSettleMs);
            port.ClosePort();
        }
        // The waits run off the device thread so that thread stays free. When no new port shows up
        // within WaitNewMs, the old name is opened again.
        std::thread([guard, &kind, appPort, snapshot] {
            WaitPortGone(appPort, kind.WaitGoneMs, &guard->Stopping);
            QString newPort = WaitForNewPort(snapshot, appPort, kind.WaitNewMs, &guard->Stopping);
            if (newPort.isEmpty()) newPort = appPort;
            Post(guard, [&kind, newPort](TMaintenanceFlow& flow) {
                flow.Reopen(newPort, [&kind, newPort](TMaintenanceFlow& f, bool ok, const QString& reason) {
                    if (ok)
                        f.ShowMaintenanceNotification(DeviceTitle, Utf8(kind.SuccessNotice) + newPort,
                                                      Utf8(kind.SuccessName));
                    else
                        f.ShowMaintenanceNotification(DeviceTitle, Utf8(kind.FailureNotice) + reason,
                                                      Utf8(kind.FailureName));
                    emit f.flowFinished();
                });
            });
        }).detach();
    });
}

void TMaintenanceFlow::Reopen(const QString& port,
                              std::function<void(TMaintenanceFlow&, bool ok, const QString& reason)> done) {
    const auto guard = FGuard;
    // Sets the port name and opens it on the device thread. The outcome goes back to the flow's
    // thread through Post, so done never runs after the flow is destroyed.
    FController.RunOnDeviceThread([guard, port, done = std::move(done)](TDeviceLink& link) {
        bool ok = false;
        QString reason;
        // An exception from the port becomes the reason; a failed open that left no error text
        // gets a reason naming the port.
        try {
            link.Port().SetPortName(port);
            ok = link.Port().OpenPort();
            reason = link.Port().LastError();
        } catch (const std::exception& e) {
            reason = QString::fromUtf8(e.what());
        }
        if (!ok && reason.isEmpty()) reason = QStringLiteral("port %1 could not be opened").arg(port);
        Post(guard, [done, ok, reason](TMaintenanceFlow& flow) { done(flow, ok, reason); });
    });
}

// --- application firmware update -------------------------------------------------------

bool TMaintenanceFlow::CheckApplicationTool() {
    // The bar moves under the firmware button before the check, whether or not the tool is found.
    FProgressOwner = TProgressOwner::poFirmwareUpdate;
    emit progressChanged();
    if (QFileInfo(FPaths.ApplicationTool()).isFile()) return true;
    ShowMaintenanceNotification(
        UpdateTitle,
        QStringLiteral("Flashing tool (mcumgr-client) not found. Please copy it into the \"fwupdate\" folder."),
        FwUpdateName);
    return false;
}

void TMaintenanceFlow::Action_FirmwareUpdateExecute(const QString& chosenFile) {
    if (FBusy || chosenFile.isEmpty()) return;
    // PrepareImage may throw, for an archive that cannot be unpacked or that holds no image. This
    // happens before FBusy is set, so the exception reaches the caller and no action is disabled.
    FImage = PrepareImage(chosenFile, TEntry::enDialog);
    SwitchToBootloader(TEntry::enDialog);
}

void TMaintenanceFlow::StartNrfUpdateFromPackage(const QString& packagePath) {
    // Checks in order: no run going, tool present, path given, image present.
    if (FBusy) throw EMaintenanceError(QStringLiteral("Ein Firmware-Update läuft bereits."));
    const QString tool = FPaths.ApplicationTool();
    if (!QFileInfo(tool).isFile())
        throw EMaintenanceError(QStringLiteral("%1 nicht gefunden: %2").arg(QStringLiteral("Flashing-Tool"), tool));
    if (packagePath.isEmpty()) throw EMaintenanceError(QStringLiteral("Kein Firmware-Paket angegeben."));
    FImage = PrepareImage(packagePath, TEntry::enPackage);
    // For a raw image this is the first check that the file exists; a package's extraction folder
    // is removed before the error goes out.
    if (!QFileInfo(FImage).isFile()) {
        DeleteTempDir(FTempExtractDir);
        throw EMaintenanceError(QStringLiteral("%1 nicht gefunden: %2").arg(QStringLiteral("Firmware-Image"), FImage));
    }
    SwitchToBootloader(TEntry::enPackage);
}

// The image to flash: the file itself, or the image of the unpacked package. The
// extraction folder is removed again when the package holds no image.
QString TMaintenanceFlow::PrepareImage(const QString& file, TEntry entry) {
    // Cleared first so a failure below cannot leave the previous run's folder name behind for a
    // later DeleteTempDir.
    FTempExtractDir.clear();
    FSelectedImageIsZip = IsZip(file);
    if (!FSelectedImageIsZip) return file;
    FTempExtractDir = ExtractZipToTemp(file, FPaths.TempFolder);
    QString image, version;
    try {
        // Any failure here, including a manifest that points outside the folder, removes the
        // unpacked folder before the exception goes on.
        if (!FindPackageImage(FTempExtractDir, image, version))
            throw EMaintenanceError(QStringLiteral("Kein *.bin im Paket gefunden."));
    } catch (...) {
        DeleteTempDir(FTempExtractDir);
        FTempExtractDir.clear();
        throw;
    }
    // Only the dialog entry tells the user the manifest version.
    if (entry == TEntry::enDialog && !version.isEmpty())
        ShowMaintenanceNotification(UpdateTitle, QStringLiteral("Manifest version: ") + version,
                                    QStringLiteral("fw_zip_info"));
    return image;
}

void TMaintenanceFlow::SwitchToBootloader(TEntry entry) {
    // Busy is set first, so no second action can start while the port is handed over. The
    // reconnect poll is stopped so it does not reopen the application port.
    SetBusy(true);
    FController.StopReconnectPoll();
    const auto guard = FGuard;
    FController.RunOnDeviceThread([guard, entry](TDeviceLink& link) {
        TSerialPortHelper& port = link.Port();
        const QString appPort = port.DevicePath();
        const TPortSnapshot snapshot = SnapshotPorts();
        // With no open port, no command is sent and no wait for the port to vanish is made: the
        // bootloader search starts at once.
        const bool wasConnected = port.Connected();
        if (wasConnected) {
            // A lost port is no obstacle: the adapter may already be on its way.
            port.WriteString(QStringLiteral("*APP_UPDATE\r\n"));
            Pause(CommandSettleMs);
            port.ClosePort();
        }
        std::thread([guard, entry, appPort, snapshot, wasConnected] {
            if (wasConnected) WaitPortGone(appPort, AppPortGoneMs, &guard->Stopping);
            // The search gets the snapshot, the old port name and BootPortSearchMs; an empty name
            // means nothing was found.
            const QString bootPort = FindBootPort(snapshot, appPort, BootPortSearchMs, &guard->Stopping);
            Post(guard, [=](TMaintenanceFlow& flow) { flow.BootPortSearched(entry, appPort, wasConnected, bootPort); });
        }).detach();
    });
}

void TMaintenanceFlow::BootPortSearched(TEntry entry, const QString& appPort, bool wasConnected,
                                        const QString& bootPort) {
    // Kept for StartBackgroundReconnect, which falls back to this name after the update.
    FPendingAppPort = appPort;
    if (!bootPort.isEmpty()) {
        StartUpload(entry, bootPort, wasConnected);
        return;
    }
    // The package entry reports through packageUpdateFailed and the dialog through a notice. When
    // the command was sent, the text asks for manual bootloader mode; otherwise it names the
    // vendor and bootloader IDs no port was found for.
    if (entry == TEntry::enPackage) {
        emit packageUpdateFailed(
            wasConnected ? QStringLiteral("Bootloader-Port nicht gefunden. Bitte MCUboot manuell aktivieren.")
                         : QStringLiteral("Kein Bootloader-COM-Port gefunden (VID " VELTRAMX_USB_VENDOR_TEXT
                                          " / PID " VELTRAMX_USB_BOOTLOADER_TEXT ")."));
    } else {
        ShowMaintenanceNotification(
            UpdateTitle,
            wasConnected ? QStringLiteral("Bootloader port not found. Please set the device to MCUboot mode manually.")
                         : QStringLiteral("No bootloader COM port found (VID " VELTRAMX_USB_VENDOR_TEXT
                                          " / PID " VELTRAMX_USB_BOOTLOADER_TEXT ")."),
            FwUpdateName);
    }
    // The extraction folder goes with the failed flow, and FBusy is cleared before flowFinished,
    // so listeners already see the actions enabled.
    if (FSelectedImageIsZip) DeleteTempDir(FTempExtractDir);
    FTempExtractDir.clear();
    SetBusy(false);
    emit flowFinished();
}

void TMaintenanceFlow::StartUpload(TEntry entry, const QString& bootPort, bool wasConnected) {
    // A new runner for each upload, since one runner serves one run.
    FRunner = std::make_unique<TFwUpdateRunner>();
    FPendingBootPort = bootPort;
    FPendingToolPath = FPaths.ApplicationTool();
    FPendingWorkDir = FPaths.ToolFolder;
    FWasConnected = wasConnected;
    // The runner changes into this folder before starting the tool, and a missing folder would
    // make the start fail.
    QDir().mkpath(FPendingWorkDir);
    // The bar follows an estimate from the image size at ToolBaudRate and ToolEfficiency and is
    // driven by the timer, since the runner gets no progress callback.
    StartProgress(TProgressOwner::poFirmwareUpdate, false, EstimateFlashMs(FImage, ToolBaudRate, ToolEfficiency));
    if (entry == TEntry::enDialog) {
        ShowMaintenanceNotification(
            UpdateTitle,
            FSelectedImageIsZip ? QStringLiteral("ZIP unpacked – upload started…") : QStringLiteral("Upload started…"),
            FwUpdateName);
    } else {
        ShowMaintenanceNotification(UpdateTitle,
                                    FSelectedImageIsZip ? QStringLiteral("ZIP entpackt – Upload startet …")
                                                        : QStringLiteral("Upload startet …"),
                                    FwUpdateName);
    }
    // Device port, baud rate and the upload command with the image path, passed as a list.
    const QStringList params{QStringLiteral("-d"),     bootPort, QStringLiteral("-b"), QString::number(ToolBaudRate),
                             QStringLiteral("upload"), FImage};
    const auto guard = FGuard;
    try {
        // Only the end of the run is used. The finish callback runs on the runner's reader thread
        // and posts the step back.
        FRunner->StartAsync(FPendingToolPath, params, FPendingWorkDir, {}, {}, [guard](std::uint32_t code) {
            Post(guard, [code](TMaintenanceFlow& flow) { flow.UI_FinishUpload(code); });
        });
    } catch (const std::exception& e) {
        // A tool that cannot be started leaves the device in its bootloader; FailStartedFlow ends
        // the flow.
        FailStartedFlow(entry, QString::fromUtf8(e.what()));
    }
}

void TMaintenanceFlow::UI_FinishUpload(std::uint32_t exitCode) {
    StopProgress();
    // Any non-zero code is a failure, including a cancelled run, which shows as -1073741510.
    if (exitCode != 0) {
        ShowMaintenanceNotification(
            UpdateTitle,
            QStringLiteral("Upload failed (exit code %1). Please check the log.").arg(SignedCode(exitCode)),
            QStringLiteral("fwupdate_failed"));
        ReleaseUploadRun();
        emit flowFinished();
        return;
    }
    // After a successful upload, the tool runs once more with "reset" on the same bootloader port,
    // after a pause of BeforeResetMs passed through ScaledMs. The timer's context is this, so the
    // call is dropped if the flow is destroyed first.
    QTimer::singleShot(static_cast<int>(ScaledMs(BeforeResetMs)), this, [this] {
        const QStringList params{QStringLiteral("-d"), FPendingBootPort, QStringLiteral("-b"),
                                 QString::number(ToolBaudRate), QStringLiteral("reset")};
        // A second runner keeps the upload runner alive until ReleaseUploadRun drops both.
        FResetRunner = std::make_unique<TFwUpdateRunner>();
        const auto guard = FGuard;
        try {
            // Only the end of the reset run matters, not its exit code.
            FResetRunner->StartAsync(FPendingToolPath, params, FPendingWorkDir, {}, {}, [guard](std::uint32_t) {
                Post(guard, [](TMaintenanceFlow& flow) { flow.ResetFinished(); });
            });
        } catch (const std::exception& e) {
            ReleaseUploadRun();
            emit errorMessage(QString::fromUtf8(e.what()));
            emit flowFinished();
        }
    });
}

void TMaintenanceFlow::ResetFinished() {
    ShowMaintenanceNotification(UpdateTitle, QStringLiteral("Upload completed and device has been reset."),
                                QStringLiteral("fwupdate_done"));
    // The reconnect is started before the run is released, and it emits flowFinished once the
    // reopen is done, so the flow's end comes from there.
    StartBackgroundReconnect();
    ReleaseUploadRun();
}

void TMaintenanceFlow::ReleaseUploadRun() {
    // Destroying a runner waits for its reader thread to end.
    FRunner.reset();
    FResetRunner.reset();
    FProgressValue = 100;
    FProgressVisible = false;
    emit progressChanged();
    // Only a package has an extraction folder to remove.
    if (FSelectedImageIsZip) DeleteTempDir(FTempExtractDir);
    FTempExtractDir.clear();
    SetBusy(false);
}

// A tool that could not be started: the run is over, the adapter stays in its bootloader.
void TMaintenanceFlow::FailStartedFlow(TEntry entry, const QString& message) {
    // The timer is stopped first so no tick can change the bar after ReleaseUploadRun sets it to
    // 100 and hides it.
    StopProgress();
    ReleaseUploadRun();
    if (entry == TEntry::enPackage)
        emit packageUpdateFailed(message);
    else
        emit errorMessage(message);
    emit flowFinished();
}

void TMaintenanceFlow::StartBackgroundReconnect() {
    const auto guard = FGuard;
    const QString bootPort = FPendingBootPort;
    const QString oldPort = FPendingAppPort;
    // Off the flow's thread, it waits up to BootPortGoneMs for the bootloader port to go, then up
    // to AppPortBackMs for the application port. The snapshot is taken after the bootloader port
    // has gone.
    std::thread([guard, bootPort, oldPort] {
        if (!bootPort.isEmpty()) WaitPortGone(bootPort, BootPortGoneMs, &guard->Stopping);
        const TPortSnapshot snapshot = SnapshotPorts();
        QString newPort = WaitForNewPort(snapshot, oldPort, AppPortBackMs, &guard->Stopping);
        // Fallbacks in order: the first port listed with the application's vendor and product IDs,
        // then the port the device used before the update.
        if (newPort.isEmpty()) {
            QStringList appPorts;
            GetComPortsByVidPid(QLatin1String(usb::VendorText), QLatin1String(usb::ApplicationText), appPorts);
            newPort = appPorts.isEmpty() ? oldPort : appPorts.first();
        }
        Post(guard, [newPort](TMaintenanceFlow& flow) {
            flow.Reopen(newPort, [newPort](TMaintenanceFlow& f, bool ok, const QString& reason) {
                if (ok)
                    f.ShowMaintenanceNotification(UpdateTitle, QStringLiteral("Reconnected on ") + newPort,
                                                  QStringLiteral("fw_update_reconnected"));
                else
                    f.ShowMaintenanceNotification(UpdateTitle, QStringLiteral("Reconnect failed: ") + reason,
                                                  QStringLiteral("fw_update_reconnect_err"));
                emit f.flowFinished();
            });
        });
    }).detach();
}

// --- VNC2 update ------------------------------------------------------------------------

bool TMaintenanceFlow::EnsureVnc2File(const QString& path, const QString& label) {
    // A missing file gives two notices: first the file with its path, then the cancel with its
    // label.
    if (QFileInfo(path).isFile()) return true;
    ShowMaintenanceNotification(Vnc2Title, QStringLiteral("%1 nicht gefunden: %2").arg(label, path), FwUpdateName);
    ShowMaintenanceNotification(Vnc2Title, QStringLiteral("canceled: %1 fehlt").arg(label), FwUpdateName);
    return false;
}

void TMaintenanceFlow::Action_FirmwareUpdate_VNC2Execute() {
    if (FBusy) return;
    FProgressOwner = TProgressOwner::poVnc2Update;
    emit progressChanged();
    // The tool is checked first; when it is missing, the ROM file is not checked. flowFinished is
    // emitted without FBusy ever having been set.
    if (!EnsureVnc2File(FPaths.Vnc2Tool(), QStringLiteral("Flashing-Tool")) ||
        !EnsureVnc2File(FPaths.Vnc2Rom(), QStringLiteral("ROM-Datei"))) {
        emit flowFinished();
        return;
    }
    SetBusy(true);
    FController.StopReconnectPoll();
    const auto guard = FGuard;
    FController.RunOnDeviceThread([guard](TDeviceLink& link) {
        TSerialPortHelper& port = link.Port();
        const QString appPort = port.DevicePath();
        // With no known port the tool has nothing to talk to, so the flow ends and FBusy is
        // cleared on the flow's thread.
        if (appPort.isEmpty()) {
            Post(guard, [](TMaintenanceFlow& flow) {
                flow.ShowMaintenanceNotification(Vnc2Title, QStringLiteral("COM-Port unbekannt."), FwUpdateName);
                flow.SetBusy(false);
                emit flow.flowFinished();
            });
            return;
        }
        const bool wasConnected = port.Connected();
        if (wasConnected) {
            port.WriteString(QStringLiteral("*VNC_UPDATE\r\n"));
            port.FlushWriteBuffer();
            Pause(CommandSettleMs);
            port.ClosePort();
        }
        std::thread([guard, appPort, wasConnected] {
            // Only a one-second wait for the port to go; the tool then opens the same application
            // port, not a new one.
            if (wasConnected) WaitPortGone(appPort, Vnc2PortGoneMs, &guard->Stopping);
            Post(guard, [appPort, wasConnected](TMaintenanceFlow& flow) { flow.StartVnc2Run(appPort, wasConnected); });
        }).detach();
    });
}

void TMaintenanceFlow::StartVnc2Run(const QString& port, bool wasConnected) {
    FRunner = std::make_unique<TFwUpdateRunner>();
    // VNC2 progress is purely time-based over Vnc2FlashMs.
    StartProgress(TProgressOwner::poVnc2Update, true, Vnc2FlashMs);
    FPendingToolPath = FPaths.Vnc2Tool();
    FPendingWorkDir = FPaths.ToolFolder;
    FPendingAppPort = port;
    FWasConnected = wasConnected;
    const QString baud = QString::number(Vnc2BaudRate);
    // The same baud rate is used for the initial contact and for flashing, and the written ROM is
    // verified.
    const QStringList params{QStringLiteral("--port"),  port, QStringLiteral("--initial"), baud,
                             QStringLiteral("--flash"), baud, QStringLiteral("--rom"),     FPaths.Vnc2Rom(),
                             QStringLiteral("--verify")};
    ShowMaintenanceNotification(Vnc2Title, QStringLiteral("Bridge aktiviert – Flash-Vorgang startet …"), FwUpdateName);
    const auto guard = FGuard;
    try {
        FRunner->StartAsync(
            FPendingToolPath, params, FPendingWorkDir,
            [guard](const QString& line) {
                Post(guard, [line](TMaintenanceFlow& flow) { emit flow.toolOutputLine(line); });
            },
            {},
            [guard](std::uint32_t code) { Post(guard, [code](TMaintenanceFlow& flow) { flow.UI_FinishVNC2(code); }); });
    } catch (const std::exception& e) {
        // A failed start undoes the run in place: timer stopped, bar hidden, runner dropped and
        // actions enabled, then the cancel notice and flowFinished.
        StopProgress();
        FProgressVisible = false;
        emit progressChanged();
        FRunner.reset();
        SetBusy(false);
        ShowMaintenanceNotification(Vnc2Title, QStringLiteral("canceled: ") + QString::fromUtf8(e.what()),
                                    FwUpdateName);
        emit flowFinished();
    }
}

void TMaintenanceFlow::UI_FinishVNC2(std::uint32_t exitCode) {
    StopProgress();
    // The bar ends at 100 and hidden, whatever the exit code.
    FProgressValue = 100;
    FProgressVisible = false;
    emit progressChanged();
    // A failure gets a message box and the port is still reopened; success waits AfterVnc2Ms,
    // passed through ScaledMs, before its notice and the reopen.
    if (exitCode != 0) {
        emit messageBox(QStringLiteral("VNC2-Update fehlgeschlagen (Exitcode %1).").arg(SignedCode(exitCode)));
        FinishVnc2Reopen();
        return;
    }
    QTimer::singleShot(static_cast<int>(ScaledMs(AfterVnc2Ms)), this, [this] {
        ShowMaintenanceNotification(Vnc2Title, QStringLiteral("Update erfolgreich abgeschlossen."), FwUpdateName);
        FinishVnc2Reopen();
    });
}

void TMaintenanceFlow::FinishVnc2Reopen() {
    FRunner.reset();
    SetBusy(false);
    // A port that was closed before the update stays closed; otherwise it is reopened, and only a
    // failure is reported.
    if (!FWasConnected) {
        emit flowFinished();
        return;
    }
    Reopen(FPendingAppPort, [](TMaintenanceFlow& flow, bool ok, const QString& reason) {
        if (!ok)
            flow.ShowMaintenanceNotification(QStringLiteral("Serielle Verbindung"),
                                             QStringLiteral("Konnte Port nicht wieder öffnen: ") + reason,
                                             FwUpdateName);
        emit flow.flowFinished();
    });
}

// --- progress bar -----------------------------------------------------------------------

void TMaintenanceFlow::StartProgress(TProgressOwner owner, bool timeBased, std::uint32_t totalMs) {
    FProgressOwner = owner;
    FTimeBasedProgress = timeBased;
    // For a time-based run the bar fills over totalMs; otherwise totalMs becomes the estimate
    // FProgEtaMs and FTimeBasedTotalMs is zero.
    FTimeBasedTotalMs = timeBased ? totalMs : 0;
    FProgEtaMs = timeBased ? FProgEtaMs : totalMs;
    // Elapsed time counts from here, and the timer ticks every ProgressTickMs until StopProgress.
    FProgStart.start();
    FProgressValue = 0;
    FProgressVisible = true;
    emit progressChanged();
    ProgressTimer.start();
}

void TMaintenanceFlow::StopProgress() { ProgressTimer.stop(); }

void TMaintenanceFlow::ProgressTimerTimer() {
    const auto elapsed = static_cast<std::uint32_t>(FProgStart.elapsed());
    const std::uint32_t total = FTimeBasedProgress ? FTimeBasedTotalMs : FProgEtaMs;
    // ProgressPercent gets the elapsed milliseconds, the total for this kind of run and the
    // current value.
    FProgressValue = ProgressPercent(elapsed, total, FProgressValue);
    emit progressChanged();
}

}  // namespace veltramx
