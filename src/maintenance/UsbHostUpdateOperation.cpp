#include "maintenance/UsbHostUpdateOperation.h"

#include "device/SerialPortHelper.h"
#include "maintenance/MaintenancePaths.h"
#include "maintenance/MaintenanceTexts.h"

#include <QDir>
#include <QFileInfo>

namespace veltramx {

namespace {

constexpr int PortGoneMs = 1000;
constexpr int AfterFlashMs = 300;

const QString FwUpdateName = QStringLiteral("fwupdate");

QString SignedCode(std::uint32_t code) { return QString::number(static_cast<std::int32_t>(code)); }

}  // namespace

struct TUsbHostUpdateOperation::TBridged {
    QString Port;
    bool WasConnected = false;
};

TUsbHostUpdateOperation::TUsbHostUpdateOperation(TConnectionController& controller, QString tool, QString rom,
                                                 QString workFolder, QObject* parent)
    : TMaintenanceOperation(controller, parent)
    , FTool(std::move(tool))
    , FRom(std::move(rom))
    , FWorkFolder(std::move(workFolder)) {}

QString TUsbHostUpdateOperation::Title() const { return QStringLiteral("VNC2 Firmware Update"); }

// The notice names the file; the result says what stopped the update.
std::optional<TMaintenanceResult> TUsbHostUpdateOperation::Missing(const QString& path, const QString& label,
                                                                   bool notExecutable) {
    if (notExecutable) {
        Notify(FwUpdateName, QStringLiteral("%1 nicht ausführbar: %2").arg(label, path));
        return Failure(FwUpdateName, QStringLiteral("canceled: %1 nicht ausführbar").arg(label));
    }
    Notify(FwUpdateName, QStringLiteral("%1 nicht gefunden: %2").arg(label, path));
    return Failure(FwUpdateName, QStringLiteral("canceled: %1 fehlt").arg(label));
}

std::optional<TMaintenanceResult> TUsbHostUpdateOperation::DoPrepare() {
    const QString toolLabel = QStringLiteral("Flashing-Tool");
    switch (CheckTool(FTool)) {
    case TToolProblem::tpMissing: return Missing(FTool, toolLabel, false);
    case TToolProblem::tpNotExecutable: return Missing(FTool, toolLabel, true);
    case TToolProblem::tpNone: break;
    }
    if (!QFileInfo(FRom).isFile()) return Missing(FRom, QStringLiteral("ROM-Datei"), false);
    return std::nullopt;
}

void TUsbHostUpdateOperation::Run() {
    Controller().StopReconnectPoll();
    OnDevice(
        [](TDeviceLink& link) {
            TBridged bridged;
            TSerialPortHelper& port = link.Port();
            bridged.Port = port.DevicePath();
            if (bridged.Port.isEmpty()) return bridged;
            bridged.WasConnected = port.Connected();
            if (bridged.WasConnected) {
                link.Protocol().SendUsbHostBridge();
                port.ClosePort();
            }
            return bridged;
        },
        [this](const TBridged& bridged) {
            if (bridged.Port.isEmpty()) {
                Finish(Failure(FwUpdateName, QStringLiteral("COM-Port unbekannt.")));
                return;
            }
            InWorker(
                [bridged](TStopFlag stop) {
                    if (bridged.WasConnected) WaitPortGone(bridged.Port, PortGoneMs, stop);
                    return bridged;
                },
                [this](const TBridged& b) { Bridged(b); });
        });
}

void TUsbHostUpdateOperation::Bridged(const TBridged& bridged) {
    FPort = bridged.Port;
    FWasConnected = bridged.WasConnected;
    QDir().mkpath(FWorkFolder);
    StartProgress(FlashMs);
    Notify(FwUpdateName, QStringLiteral("Bridge aktiviert – Flash-Vorgang startet …"));
    const QString baud = QString::number(BaudRate);
    const QStringList params{QStringLiteral("--port"),  FPort, QStringLiteral("--initial"), baud,
                             QStringLiteral("--flash"), baud,  QStringLiteral("--rom"),     FRom,
                             QStringLiteral("--verify")};
    if (const auto error = StartTool({FTool, params, FWorkFolder, TimeLimitMs,
                                      [this](std::uint32_t code, bool timedOut) { Flashed(code, timedOut); }}))
        FinishReopened(Failure(FwUpdateName, QStringLiteral("canceled: ") + *error));
}

void TUsbHostUpdateOperation::Flashed(std::uint32_t exitCode, bool timedOut) {
    EndProgress();
    if (timedOut) {
        FinishReopened(Failure(FwUpdateName,
                               MaintenanceText("The flashing tool USBH_Flasher did not finish within %1 s "
                                               "and was stopped.")
                                   .arg(TimeLimitMs / 1000),
                               true));
        return;
    }
    if (exitCode != 0) {
        FinishReopened(Failure(
            FwUpdateName, QStringLiteral("VNC2-Update fehlgeschlagen (Exitcode %1).").arg(SignedCode(exitCode)), true));
        return;
    }
    After(AfterFlashMs, [this] {
        TMaintenanceResult result;
        result.Outcome = TOperationOutcome::ooSucceeded;
        result.Name = FwUpdateName;
        result.Title = Title();
        result.Text = QStringLiteral("Update erfolgreich abgeschlossen.");
        FinishReopened(result);
    });
}

// The port is opened again where it was open before the update; a port that does not open
// is the result unless the update itself failed.
void TUsbHostUpdateOperation::FinishReopened(TMaintenanceResult result) {
    if (!FWasConnected) {
        Finish(result);
        return;
    }
    Reopen(FPort, [this, result](bool ok, const QString& reason) {
        if (ok || !result.Succeeded()) {
            Finish(result);
            return;
        }
        TMaintenanceResult failed = Failure(FwUpdateName, QStringLiteral("Konnte Port nicht wieder öffnen: ") + reason);
        failed.Title = QStringLiteral("Serielle Verbindung");
        Finish(failed);
    });
}

}  // namespace veltramx
