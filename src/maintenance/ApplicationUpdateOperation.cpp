/*
 * Runs the application firmware update as a chain of callbacks, each step started by the previous
 * one and each failure ending in Finish. DoPrepare checks the tool and unpacks a ZIP before the
 * adapter is touched. Run records the version and switches the adapter into its bootloader, and a
 * worker finds the bootloader port. Switched starts the upload, Uploaded schedules the reset,
 * Reset waits for the application port, and ApplicationBack reopens it and reads the new version.
 * FAppPort, FBootPort, FVersionBefore and FUploadLimitMs carry state between these steps.
 */
#include "maintenance/ApplicationUpdateOperation.h"

#include "device/SerialPortHelper.h"
#include "device/UsbIds.h"
#include "maintenance/MaintenanceError.h"
#include "maintenance/MaintenanceProgress.h"
#include "maintenance/MaintenanceTexts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace veltramx {

namespace {

// Worker wait for the application port to disappear after the switch into the bootloader; the
// wait's result is not checked.
constexpr int AppPortGoneMs = 3000;
constexpr int BootPortSearchMs = 10000;
// After the reset, how long the bootloader port may linger before a still-present bootloader
// counts as a failed start.
constexpr int BootPortGoneMs = 15000;
constexpr int AppPortBackMs = 30000;
constexpr int BeforeResetMs = 200;
// The upload limit is the estimate times this factor, clamped below by MinUploadLimitMs: a 50000
// ms estimate allows 150000 ms, a 30000 ms estimate is raised from 90000 to 120000 ms.
constexpr int UploadLimitFactor = 3;
constexpr int MinUploadLimitMs = 120000;
constexpr int ResetLimitMs = 60000;

QString UpdateTitle() { return TMaintenanceText::tr("Firmware Update"); }
const QString FwUpdateName = QStringLiteral("fwupdate");
const QString FailedName = QStringLiteral("fwupdate_failed");
const QString ReconnectErrorName = QStringLiteral("fw_update_reconnect_err");

bool IsZip(const QString& file) {
    return QFileInfo(file).suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) == 0;
}

// Integer division truncates, so 120000 ms reads as 120 s and 1999 ms as 1 s.
int Seconds(int ms) { return ms / 1000; }

// mcumgr-client's arguments: the bootloader's port and speed, then the command.
QStringList ToolParams(const QString& bootPort, const QStringList& command) {
    // For an upload this gives "-d <bootPort> -b 256000 upload <image>".
    return QStringList{QStringLiteral("-d"), bootPort, QStringLiteral("-b"),
                       QString::number(TApplicationUpdateOperation::ToolBaudRate)} +
           command;
}

}  // namespace

// What the device step gathers for the worker and for Switched; it is copied into each lambda, not
// shared.
struct TApplicationUpdateOperation::TSwitched {
    QString AppPort;
    TPortSnapshot Snapshot;
    bool WasConnected = false;
    QString VersionBefore;
};

TApplicationUpdateOperation::TApplicationUpdateOperation(TConnectionController& controller, TMaintenancePaths paths,
                                                         QString file, TEntry entry, QObject* parent)
    : TMaintenanceOperation(controller, parent), FPaths(std::move(paths)), FFile(std::move(file)), FEntry(entry) {}

QString TApplicationUpdateOperation::Title() const { return UpdateTitle(); }

TMaintenanceResult TApplicationUpdateOperation::Refusal(const QString& text, TOperationOutcome outcome) const {
    // Keeps everything Failure builds and only swaps the outcome, so callers can tell rejected
    // input from other failures.
    TMaintenanceResult result = Failure(FwUpdateName, text, true);
    result.Outcome = outcome;
    return result;
}

std::optional<TMaintenanceResult> TApplicationUpdateOperation::CheckUploadTool(const QString& tool, TEntry entry) {
    // The entry picks only the wording and whether the result is an alert; the tool check is the
    // same for both.
    const bool fromDialog = entry == TEntry::enDialog;
    QString text;
    switch (CheckTool(tool)) {
    case TToolProblem::tpNone: return std::nullopt;
    case TToolProblem::tpMissing:
        text = fromDialog ? TMaintenanceText::tr(
                                "Flashing tool (mcumgr-client) not found. Please copy it into the "
                                "\"fwupdate\" folder.")
                          : TMaintenanceText::tr("Flashing tool not found: %1").arg(tool);
        break;
    case TToolProblem::tpNotExecutable:
        text = fromDialog ? TMaintenanceText::tr(
                                "Flashing tool %1 cannot be run: it is not executable. Make it executable "
                                "(chmod +x) or copy it again.")
                                .arg(tool)
                          : TMaintenanceText::tr("Flashing tool is not executable: %1").arg(tool);
        break;
    }
    TMaintenanceResult result;
    result.Name = FwUpdateName;
    result.Title = UpdateTitle();
    result.Text = text;
    // The dialog's notice, the package entry's message to acknowledge.
    result.Alert = !fromDialog;
    return result;
}

std::optional<TMaintenanceResult> TApplicationUpdateOperation::DoPrepare() {
    // The tool is checked first, so a missing tool is reported even when no package was given.
    FTool = FPaths.ApplicationTool();
    if (auto failure = CheckUploadTool(FTool, FEntry)) return failure;
    if (FFile.isEmpty())
        return Refusal(TMaintenanceText::tr("No firmware package given."), TOperationOutcome::ooInvalidInput);
    FFromZip = IsZip(FFile);
    // A raw image is uploaded as given; for a ZIP this is replaced by the image found in the
    // unpacked folder.
    FImage = FFile;
    if (FFromZip) {
        QString version;
        try {
            Extraction().Extract(FFile, FPaths.TempFolder);
            // Exceptions from unpacking and from a manifest naming a file outside the package both
            // land in the catch below as invalid input.
            if (!FindPackageImage(Extraction().Path(), FImage, version))
                return Refusal(TMaintenanceText::tr("No *.bin file found in the package."),
                               TOperationOutcome::ooInvalidInput);
        } catch (const EMaintenanceError& e) {
            return Refusal(QString::fromUtf8(e.what()), TOperationOutcome::ooInvalidInput);
        }
        if (FromDialog() && !version.isEmpty())
            Notify(QStringLiteral("fw_zip_info"), TMaintenanceText::tr("Manifest version: %1").arg(version));
    }
    // This check covers both paths: a raw file that does not exist and a manifest image that was
    // not unpacked.
    if (!QFileInfo(FImage).isFile())
        return Refusal(TMaintenanceText::tr("Firmware image not found: %1").arg(FImage),
                       TOperationOutcome::ooInvalidInput);
    return std::nullopt;
}

void TApplicationUpdateOperation::Run() {
    // Reconnect polling is stopped first, before the device step below closes the port.
    Controller().StopReconnectPoll();
    OnDevice(
        [](TDeviceLink& link) {
            TSwitched switched;
            TSerialPortHelper& port = link.Port();
            switched.AppPort = port.DevicePath();
            // Taken before the bootloader request, so FindBootPort can compare against the ports
            // present while the application still ran.
            switched.Snapshot = SnapshotPorts();
            switched.WasConnected = port.Connected();
            // With no connection nothing is sent; the worker then only searches for a bootloader
            // port already present.
            if (switched.WasConnected) {
                TDeviceProtocol protocol = link.Protocol();
                TDeviceSysInfo info;
                QDateTime stamp;
                // A failed query leaves VersionBefore empty, which later selects the success text
                // without a previous version.
                if (protocol.QuerySysInfo(info, stamp)) switched.VersionBefore = info.NRFCpu.AppVersion;
                // A lost port is no obstacle: the adapter may already be on its way.
                protocol.SendEnterBootloader();
                port.ClosePort();
            }
            return switched;
        },
        [this](const TSwitched& switched) {
            FAppPort = switched.AppPort;
            FVersionBefore = switched.VersionBefore;
            InWorker(
                [switched](TStopFlag stop) {
                    if (switched.WasConnected) WaitPortGone(switched.AppPort, AppPortGoneMs, stop);
                    // An empty string means no bootloader port appeared within BootPortSearchMs;
                    // Switched treats it as failure.
                    return FindBootPort(switched.Snapshot, switched.AppPort, BootPortSearchMs, stop);
                },
                [this, switched](const QString& bootPort) { Switched(switched, bootPort); });
        });
}

void TApplicationUpdateOperation::Switched(const TSwitched& switched, const QString& bootPort) {
    // The message depends on whether a switch was requested or the device was never connected.
    if (bootPort.isEmpty()) {
        const QString text =
            switched.WasConnected
                ? TMaintenanceText::tr("Bootloader port not found. Please set the device to MCUboot mode manually.")
                : TMaintenanceText::tr("No bootloader COM port found (VID %1 / PID %2).")
                      .arg(QStringLiteral(VELTRAMX_USB_VENDOR_TEXT), QStringLiteral(VELTRAMX_USB_BOOTLOADER_TEXT));
        const TMaintenanceResult result = Failure(FwUpdateName, text, !FromDialog());
        const TAdapterPresence presence = FindAdapterNow();
        // Reopening is only attempted when the adapter was connected and is still found in
        // application mode; the reopen's own result is ignored and the failure stands.
        if (!switched.WasConnected || presence.Mode != TAdapterPresence::apApplication) {
            Finish(result);
            return;
        }
        // The adapter did not change into its bootloader: it stays connected as it was.
        Reopen(presence.Port, [this, result](bool, const QString&) { Finish(result); });
        return;
    }
    FBootPort = bootPort;
    const QString workFolder = FPaths.WorkFolder();
    QDir().mkpath(workFolder);
    // The estimate comes from the image file, the tool's baud rate and the efficiency factor, and
    // drives both the progress display and the upload limit.
    const std::uint32_t estimateMs = EstimateFlashMs(FImage, ToolBaudRate, ToolEfficiency);
    StartProgress(estimateMs);
    Notify(FwUpdateName,
           FFromZip ? TMaintenanceText::tr("ZIP unpacked – upload started…") : TMaintenanceText::tr("Upload started…"));
    const QStringList params = ToolParams(bootPort, {QStringLiteral("upload"), FImage});
    // The product is formed in 64 bits because a uint32 estimate times 3 can exceed int; the upper
    // clamp keeps the cast to int in range.
    FUploadLimitMs = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{estimateMs} * UploadLimitFactor, MinUploadLimitMs, INT32_MAX));
    // A tool that cannot be started ends the operation here, and LeftBehind reports where the
    // adapter was left.
    if (const auto error = StartTool({FTool, params, workFolder, FUploadLimitMs,
                                      [this](std::uint32_t code, bool timedOut) { Uploaded(code, timedOut); }}))
        Finish(LeftBehind(FailedName, *error));
}

void TApplicationUpdateOperation::Uploaded(std::uint32_t exitCode, bool timedOut) {
    StopProgress();
    // Timed out is checked before the exit code, since a stopped tool's code says nothing about
    // the upload.
    if (timedOut) {
        Finish(LeftBehind(FailedName,
                          TMaintenanceText::tr("The flashing tool mcumgr-client did not finish the upload within %1 s "
                                               "and was stopped.")
                              .arg(Seconds(FUploadLimitMs))));
        return;
    }
    if (exitCode != 0) {
        Finish(LeftBehind(
            FailedName,
            TMaintenanceText::tr("Upload failed (exit code %1). Please check the log.").arg(ExitCodeText(exitCode))));
        return;
    }
    // The reset runs BeforeResetMs after the upload ends, on the same bootloader port.
    After(BeforeResetMs, [this] {
        const QStringList params = ToolParams(FBootPort, {QStringLiteral("reset")});
        // Only the end of the reset run matters, not its exit code: the adapter's return decides.
        if (const auto error = StartTool({FTool, params, FPaths.WorkFolder(), ResetLimitMs,
                                          [this](std::uint32_t, bool timedOut) { Reset(timedOut); }}))
            Finish(LeftBehind(FailedName, *error));
    });
}

void TApplicationUpdateOperation::Reset(bool timedOut) {
    if (timedOut) {
        Finish(LeftBehind(FailedName,
                          TMaintenanceText::tr("The flashing tool mcumgr-client did not finish the reset within "
                                               "%1 s and was stopped.")
                              .arg(Seconds(ResetLimitMs))));
        return;
    }
    // Progress ends and the done notice is sent before the adapter is seen again; the reconnect
    // below can still fail.
    EndProgress();
    Notify(QStringLiteral("fwupdate_done"), TMaintenanceText::tr("Upload completed and device has been reset."));
    // Copies of the ports go into the worker lambda rather than this.
    const QString bootPort = FBootPort, appPort = FAppPort;
    InWorker(
        [bootPort, appPort](TStopFlag stop) {
            // Still the bootloader once its time is up: the reset did not start the application.
            if (!WaitPortGone(bootPort, BootPortGoneMs, stop) &&
                FindAdapterNow().Mode == TAdapterPresence::apBootloader)
                return QString();
            // A fresh snapshot is taken here, so the application port must appear within
            // AppPortBackMs from now.
            return WaitForApplicationPort(SnapshotPorts(), appPort, AppPortBackMs, stop);
        },
        [this](const QString& port) {
            if (port.isEmpty())
                Finish(LeftBehind(
                    ReconnectErrorName,
                    TMaintenanceText::tr("The adapter did not come back as the application after the update.")));
            else
                ApplicationBack(port);
        });
}

void TApplicationUpdateOperation::ApplicationBack(const QString& port) {
    // Success needs both a reopened port and an answer to the version query; either failure uses
    // the reconnect error name.
    Reopen(port, [this, port](bool ok, const QString& reason) {
        if (!ok) {
            Finish(Failure(ReconnectErrorName, TMaintenanceText::tr("Reconnect failed: %1").arg(reason)));
            return;
        }
        QueryFirmwareVersion([this, port](bool answered, const QString& version) {
            if (!answered) {
                Finish(Failure(ReconnectErrorName,
                               TMaintenanceText::tr("Reconnect failed: the adapter on %1 does not answer.").arg(port)));
                return;
            }
            TMaintenanceResult result = Success(
                QStringLiteral("fw_update_reconnected"),
                FVersionBefore.isEmpty() ? TMaintenanceText::tr("Reconnected on %1: firmware %2.").arg(port, version)
                                         : TMaintenanceText::tr("Reconnected on %1: firmware %2, before %3.")
                                               .arg(port, version, FVersionBefore));
            result.VersionBefore = FVersionBefore;
            result.VersionAfter = version;
            Finish(result);
        });
    });
}

// The operation ended with the adapter somewhere other than back in its application.
TMaintenanceResult TApplicationUpdateOperation::LeftBehind(const QString& name, const QString& what) const {
    // The message ends with where the adapter is found right now, and the version from before is
    // kept in the result.
    TMaintenanceResult result = Failure(name, what + QLatin1Char(' ') + AdapterPresenceText(FindAdapterNow()));
    result.VersionBefore = FVersionBefore;
    return result;
}

}  // namespace veltramx
