/*
 * Updates the VNC2 firmware by sending the adapter its bridge command and running the USBH_Flasher
 * tool on the adapter's serial port with the ROM file. DoPrepare checks the tool and the ROM
 * before anything is sent. Run sends the bridge command and closes the port, then a worker waits
 * briefly for the port to go. Bridged starts the tool and the progress bar. Flashed reads the
 * tool's outcome, and FinishReopened opens the port again if it was connected. It relies on FPort
 * and FWasConnected, which Bridged sets before the tool starts.
 */
#include "maintenance/UsbHostUpdateOperation.h"

#include "device/SerialPortHelper.h"
#include "maintenance/MaintenancePaths.h"
#include "maintenance/MaintenanceTexts.h"

#include <QDir>
#include <QFileInfo>

namespace veltramx {

namespace {

// Unscaled; the result of this wait is not checked, so it only bounds how long flashing is held
// back.
constexpr int PortGoneMs = 1000;
// Delay after a clean exit before success is reported and the port reopened.
constexpr int AfterFlashMs = 300;

// Every notice and result of this operation uses this name.
const QString FwUpdateName = QStringLiteral("fwupdate");

// What stopped the update before the flashing tool ran to its end.
QString Cancelled(const QString& reason) { return TMaintenanceText::tr("Cancelled: %1").arg(reason); }

}  // namespace

// What the device side hands on: the port's device path, and whether it was open and so received
// the bridge command.
struct TUsbHostUpdateOperation::TBridged {
    QString Port;
    bool WasConnected = false;
};

// The three paths are stored as given; CheckTool and QFileInfo resolve relative ones against the
// current working folder.
TUsbHostUpdateOperation::TUsbHostUpdateOperation(TConnectionController& controller, QString tool, QString rom,
                                                 QString workFolder, QObject* parent)
    : TMaintenanceOperation(controller, parent)
    , FTool(std::move(tool))
    , FRom(std::move(rom))
    , FWorkFolder(std::move(workFolder)) {}

QString TUsbHostUpdateOperation::Title() const { return TMaintenanceText::tr("VNC2 Firmware Update"); }

// The notice names the file; the result says what stopped the update.
std::optional<TMaintenanceResult> TUsbHostUpdateOperation::Missing(const QString& path, const QString& label,
                                                                   bool notExecutable) {
    // Both branches notify with the full path and return a Failure whose text names only the
    // label; a value is always returned.
    if (notExecutable) {
        Notify(FwUpdateName, TMaintenanceText::tr("%1 is not executable: %2").arg(label, path));
        return Failure(FwUpdateName, Cancelled(TMaintenanceText::tr("%1 is not executable").arg(label)));
    }
    Notify(FwUpdateName, TMaintenanceText::tr("%1 not found: %2").arg(label, path));
    return Failure(FwUpdateName, Cancelled(TMaintenanceText::tr("%1 is missing").arg(label)));
}

// Returns a result for the first problem found and std::nullopt when both files are usable. The
// tool is checked before the ROM, so when both are missing only the tool is reported.
std::optional<TMaintenanceResult> TUsbHostUpdateOperation::DoPrepare() {
    const QString toolLabel = TMaintenanceText::tr("Flashing tool");
    switch (CheckTool(FTool)) {
    case TToolProblem::tpMissing: return Missing(FTool, toolLabel, false);
    case TToolProblem::tpNotExecutable: return Missing(FTool, toolLabel, true);
    case TToolProblem::tpNone: break;
    }
    // The ROM is only read, so it needs no executable check.
    if (!QFileInfo(FRom).isFile()) return Missing(FRom, TMaintenanceText::tr("ROM file"), false);
    return std::nullopt;
}

void TUsbHostUpdateOperation::Run() {
    // Stopped so that the reconnect poll cannot reopen the port while the tool uses it.
    Controller().StopReconnectPoll();
    OnDevice(
        [](TDeviceLink& link) {
            TBridged bridged;
            TSerialPortHelper& port = link.Port();
            bridged.Port = port.DevicePath();
            // No known port: nothing is sent, and the check below fails the operation.
            if (bridged.Port.isEmpty()) return bridged;
            bridged.WasConnected = port.Connected();
            if (bridged.WasConnected) {
                // The bridge command goes out only over an open port, which is then closed before
                // the tool is started on it.
                link.Protocol().SendUsbHostBridge();
                port.ClosePort();
            }
            return bridged;
        },
        [this](const TBridged& bridged) {
            if (bridged.Port.isEmpty()) {
                Finish(Failure(FwUpdateName, TMaintenanceText::tr("The serial port is not known.")));
                return;
            }
            InWorker(
                [bridged](TStopFlag stop) {
                    // Only a port that was open, and so received the command, is waited for. The
                    // result is ignored, and flashing starts when the wait ends either way.
                    if (bridged.WasConnected) WaitPortGone(bridged.Port, PortGoneMs, stop);
                    return bridged;
                },
                [this](const TBridged& b) { Bridged(b); });
        });
}

void TUsbHostUpdateOperation::Bridged(const TBridged& bridged) {
    // Stored for FinishReopened, which runs after the tool and gets the port from here.
    FPort = bridged.Port;
    FWasConnected = bridged.WasConnected;
    // The tool runs in this folder, so it is created first; mkpath also succeeds when the folder
    // already exists.
    QDir().mkpath(FWorkFolder);
    StartProgress(FlashMs);
    Notify(FwUpdateName, TMaintenanceText::tr("Bridge enabled – flashing starts…"));
    const QString baud = QString::number(BaudRate);
    // The same baud rate is passed for --initial and --flash.
    const QStringList params{QStringLiteral("--port"),  FPort, QStringLiteral("--initial"), baud,
                             QStringLiteral("--flash"), baud,  QStringLiteral("--rom"),     FRom,
                             QStringLiteral("--verify")};
    // If the tool cannot start, the operation finishes at once as cancelled with the error text,
    // and the port is reopened if it was open.
    if (const auto error = StartTool({FTool, params, FWorkFolder, TimeLimitMs,
                                      [this](std::uint32_t code, bool timedOut) { Flashed(code, timedOut); }}))
        FinishReopened(Failure(FwUpdateName, Cancelled(*error)));
}

void TUsbHostUpdateOperation::Flashed(std::uint32_t exitCode, bool timedOut) {
    EndProgress();
    // A time-out and a non-zero exit pass an extra true to Failure, which the preparation failures
    // do not.
    if (timedOut) {
        FinishReopened(Failure(FwUpdateName,
                               TMaintenanceText::tr("The flashing tool USBH_Flasher did not finish within %1 s "
                                                    "and was stopped.")
                                   .arg(TimeLimitMs / 1000),
                               true));
        return;
    }
    // The time limit is shown in whole seconds, rounded down.
    if (exitCode != 0) {
        FinishReopened(Failure(FwUpdateName,
                               TMaintenanceText::tr("VNC2 update failed (exit code %1).").arg(ExitCodeText(exitCode)),
                               true));
        return;
    }
    // Success is reported only after AfterFlashMs, and it too goes through FinishReopened.
    After(AfterFlashMs,
          [this] { FinishReopened(Success(FwUpdateName, TMaintenanceText::tr("Update completed successfully."))); });
}

// The port is opened again where it was open before the update; a port that does not open
// is the result unless the update itself failed.
void TUsbHostUpdateOperation::FinishReopened(TMaintenanceResult result) {
    // A port that was closed before the update stays closed, whatever the result.
    if (!FWasConnected) {
        Finish(result);
        return;
    }
    Reopen(FPort, [this, result](bool ok, const QString& reason) {
        // A failed update keeps its own result even when reopening fails; only a success is
        // replaced by the reopen failure, under the serial connection title.
        if (ok || !result.Succeeded()) {
            Finish(result);
            return;
        }
        TMaintenanceResult failed =
            Failure(FwUpdateName, TMaintenanceText::tr("Could not reopen the port: %1").arg(reason));
        failed.Title = TMaintenanceText::tr("Serial connection");
        Finish(failed);
    });
}

}  // namespace veltramx
