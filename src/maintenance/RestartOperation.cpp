/*
 * Runs a restart or a factory reset as one operation whose command, waits and notices come from a
 * TRestartKind. Run announces the operation, then on the device side records the adapter's port
 * and a port snapshot, sends the command and closes the port. CommandSent watches on a worker for
 * that port to go away and for an application port to come back. PortBack reopens the transport
 * there, and every branch ends in a Finish call.
 */
#include "maintenance/RestartOperation.h"

#include "device/SerialPortHelper.h"
#include "maintenance/MaintenanceTexts.h"

namespace veltramx {

// How a restart or a factory reset goes: its command, waits and texts.
struct TRestartKind {
    // Pointer to the protocol member that sends the command; it is called on the TDeviceProtocol
    // that the link gives.
    bool (TDeviceProtocol::*Send)();
    // Unscaled ms handed to WaitPortGone and WaitForApplicationPort; the port waits scale them.
    int WaitGoneMs;
    int WaitBackMs;
    // Notices are untranslated source strings marked with QT_TRANSLATE_NOOP in the Maintenance
    // context and translated where they are used; the names are plain Latin-1 identifiers.
    const char* FirstNotice;
    const char* FirstName;
    const char* SuccessNotice;  // %1: the port
    const char* SuccessName;
    const char* FailureNotice;  // %1: the reason
    const char* FailureName;
};

namespace {

// The values follow the order of TRestartKind's fields: command, wait for the port to go, wait for
// it to come back, then the notice and name pairs.
const TRestartKind RestartKind{&TDeviceProtocol::SendRestart,
                               5000,
                               15000,
                               QT_TRANSLATE_NOOP("Maintenance", "Device is restarting."),
                               "device_restart",
                               QT_TRANSLATE_NOOP("Maintenance", "Device restarted and reconnected on %1"),
                               "device_restarted",
                               QT_TRANSLATE_NOOP("Maintenance", "Restart ok, reconnect failed: %1"),
                               "device_restarted_err"};
const TRestartKind FactoryResetKind{&TDeviceProtocol::SendFactoryReset,
                                    10000,
                                    30000,
                                    QT_TRANSLATE_NOOP("Maintenance", "Factory reset."),
                                    "factory_reset",
                                    QT_TRANSLATE_NOOP("Maintenance", "Factory reset completed, reconnected on %1"),
                                    "factory_reset_done",
                                    QT_TRANSLATE_NOOP("Maintenance", "Factory reset ok, reconnect failed: %1"),
                                    "factory_reset_err"};

}  // namespace

// Carries what the device side learned on to CommandSent; an empty AppPort means nothing was sent.
struct TRestartingOperation::TSent {
    QString AppPort;  // as a node (/dev/ttyACM0), the form in which the port lists name it
    TPortSnapshot Snapshot;
    // Stays false when the port was known but not open; then no command was sent.
    bool WasConnected = false;
};

// FKind is held by reference; both kinds are namespace-scope constants.
TRestartingOperation::TRestartingOperation(TConnectionController& controller, const TRestartKind& kind, QObject* parent)
    : TMaintenanceOperation(controller, parent), FKind(kind) {}

// A fixed product title that is not translated.
QString TRestartingOperation::Title() const { return QStringLiteral("Veltra MX"); }

void TRestartingOperation::Run() {
    Notify(QString::fromLatin1(FKind.FirstName), TMaintenanceText::tr(FKind.FirstNotice));
    // The poll would reopen the port behind the operation's back; the operation reopens it itself.
    Controller().StopReconnectPoll();
    // Copied into a local so that the device lambda captures only the member pointer and not this.
    const auto send = FKind.Send;
    OnDevice(
        [send](TDeviceLink& link) {
            TSent sent;
            TSerialPortHelper& port = link.Port();
            sent.AppPort = port.DevicePath();
            if (sent.AppPort.isEmpty()) return sent;
            // Taken while the adapter is still there, so its own port is in it.
            sent.Snapshot = SnapshotPorts();
            sent.WasConnected = port.Connected();
            // The command is sent and the port closed only when it is connected; a known port that
            // is closed still gets a snapshot and goes on to the watch.
            if (sent.WasConnected) {
                TDeviceProtocol protocol = link.Protocol();
                (protocol.*send)();
                // Closed right after the command, so the operation holds no open handle while the
                // adapter's port goes away.
                port.ClosePort();
            }
            return sent;
        },
        [this](const TSent& sent) { CommandSent(sent); });
}

void TRestartingOperation::CommandSent(const TSent& sent) {
    const QString failureName = QString::fromLatin1(FKind.FailureName);
    if (sent.AppPort.isEmpty()) {
        Finish(Failure(failureName, TMaintenanceText::tr("The adapter did not restart: no port is known.")));
        return;
    }
    // The worker's result; Back is looked for only after Gone is true.
    struct TWatched {
        bool Gone = false;
        QString Back;
    };
    // Copied so that the worker lambda captures plain values, not this or FKind.
    const int waitGone = FKind.WaitGoneMs, waitBack = FKind.WaitBackMs;
    InWorker(
        [sent, waitGone, waitBack](TStopFlag stop) {
            TWatched watched;
            // A set stop flag ends either wait early with false or empty, which is then reported
            // as one of the failures below.
            watched.Gone = WaitPortGone(sent.AppPort, waitGone, stop);
            // The snapshot holds the old port, so the old name counts only once it is listed again
            // with the application ids; a new name is taken first.
            if (watched.Gone) watched.Back = WaitForApplicationPort(sent.Snapshot, sent.AppPort, waitBack, stop);
            return watched;
        },
        [this, sent, failureName](const TWatched& watched) {
            if (watched.Gone && !watched.Back.isEmpty()) {
                PortBack(watched.Back);
                return;
            }
            // Gone but not back: the message adds where the port search sees the adapter now, in
            // its bootloader or nowhere.
            if (watched.Gone) {
                Finish(Failure(failureName, TMaintenanceText::tr(
                                                "The adapter did not restart: it went away and has not come back. %1")
                                                .arg(AdapterPresenceText(FindAdapterNow()))));
                return;
            }
            // Reopen's outcome is ignored; the result stays this failure either way.
            const TMaintenanceResult stayed = Failure(
                failureName,
                TMaintenanceText::tr("The adapter did not restart: its port %1 did not go away.").arg(sent.AppPort));
            // It is still there: open its port again, as a restart would have.
            Reopen(sent.AppPort, [this, stayed](bool, const QString&) { Finish(stayed); });
        });
}

// A failed reopen reports the transport's reason in the kind's failure text, and success names the
// port that came back.
void TRestartingOperation::PortBack(const QString& port) {
    Reopen(port, [this, port](bool ok, const QString& reason) {
        if (!ok) {
            Finish(
                Failure(QString::fromLatin1(FKind.FailureName), TMaintenanceText::tr(FKind.FailureNotice).arg(reason)));
            return;
        }
        Finish(Success(QString::fromLatin1(FKind.SuccessName), TMaintenanceText::tr(FKind.SuccessNotice).arg(port)));
    });
}

// Only the TRestartKind differs between the two operations.
TRestartOperation::TRestartOperation(TConnectionController& controller, QObject* parent)
    : TRestartingOperation(controller, RestartKind, parent) {}

TFactoryResetOperation::TFactoryResetOperation(TConnectionController& controller, QObject* parent)
    : TRestartingOperation(controller, FactoryResetKind, parent) {}

}  // namespace veltramx
