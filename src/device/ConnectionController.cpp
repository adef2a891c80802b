/*
 * Keeps the GUI-thread controller connected to the adapter and moves every serial exchange onto
 * one device thread. Each exchange is posted with RunOnDeviceThread, runs against the TDeviceLink
 * there, and sends its outcome back through ToGui as a queued call. USB plug events, port
 * notifications and the reconnect poll all lead into SerialPortConnected, SerialPortDisconnected
 * and the read chain. The read chain (StartReadChain, ReadAttempt, FinishReload,
 * ScheduleRetrySend) shares FGetProfRetryCount and FReadChainActive, and it can lead into the
 * setup flow (StartSetupFlow, FinishSetupQuery, SendSetupCommands), which ends by starting a new
 * read chain.
 */
#include "device/ConnectionController.h"

#include "device/DiagnosticsLog.h"
#include "device/PortSearch.h"
#include "device/RetryPolicy.h"
#include "device/SerialPortHelper.h"
#include "device/TimeScale.h"
#include "device/UsbIds.h"
#include "device/UsbMonitor.h"
#include "i18n/TextCatalogue.h"

#include <QCoreApplication>
#include <QPointer>

namespace veltramx {

namespace {

// The VID/PID as text for the port search; IsAdapter compares the numeric form from USB events.
const QString VendorId = QLatin1String(usb::VendorText);
const QString ProductId = QLatin1String(usb::ApplicationText);

// True only for the adapter's application VID/PID pair, so other USB devices never open or close
// the port.
bool IsAdapter(const TUsbDeviceEvent& event) {
    return event.VendorId == usb::VendorId && event.ProductId == usb::ApplicationProductId;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// TDeviceLink

TDeviceLink::TDeviceLink(TDiagnosticsLog& log) : FLog(log), FPort(std::make_unique<TSerialPortHelper>()) {}

// Defined here, where TSerialPortHelper is complete, so the unique_ptr can destroy it.
TDeviceLink::~TDeviceLink() = default;

// Builds a fresh protocol object over the current port on each call, so a job always talks to the
// port that ReplacePort last installed. Protocol log lines go to the shared diagnostics log.
TDeviceProtocol TDeviceLink::Protocol() {
    return TDeviceProtocol(*FPort, [this](const QString& line) { FLog.Append(line); });
}

void TDeviceLink::Log(const QString& text) { FLog.Append(text); }

// The handlers and the notify context are read from the old port before it is closed and dropped.
// The new port therefore reports to the controller exactly as the old one did.
void TDeviceLink::ReplacePort(std::unique_ptr<TSerialPortHelper> port) {
    port->SetOnConnect(FPort->OnConnect());
    port->SetOnDisconnect(FPort->OnDisconnect());
    port->SetNotifyContext(FPort->NotifyContext());
    FPort->ClosePort();
    FPort = std::move(port);
}

// The handlers are saved and cleared so that Reconnect and OpenPort raise no notifications. They
// are then put back before any ClosePort, so only the final failure reaches the controller.
bool TDeviceLink::SilentReconnect() {
    const auto onConnect = FPort->OnConnect();
    const auto onDisconnect = FPort->OnDisconnect();
    const QString named = FPort->PortName();
    FPort->SetOnConnect(nullptr);
    FPort->SetOnDisconnect(nullptr);
    bool ok = FPort->Reconnect();
    // Falls back to the remembered name because Reconnect may have changed or cleared it while
    // searching.
    if (!ok) {
        FPort->SetPortName(named);
        ok = FPort->OpenPort();
    }
    FPort->SetOnConnect(onConnect);
    FPort->SetOnDisconnect(onDisconnect);
    // A failed reconnect still owes the window its disconnect notification.
    if (!ok) FPort->ClosePort();
    return ok;
}

// ---------------------------------------------------------------------------------------
// TConnectionController

struct TConnectionController::TReloadResult {
    // False when the *SYSINFO exchange failed; FinishReload then ends the chain quietly.
    bool SysInfoOk = false;
    // Starts as a copy of the controller's current information, so a failed query hands the old
    // values back unchanged.
    TDeviceSysInfo Info;
    bool FirmwareOk = false;
    // Set when the adapter answered the read at all; FinishReload then resets the retry count.
    bool TokenArrived = false;
    TProfileSetReadOutcome Outcome = TProfileSetReadOutcome::NotSent;
    TProfileSet Set{};
    QString Error;
    // Decided on the device thread by IsTransientPortError, while the exception is still at hand.
    bool Transient = false;
};

// The device thread is started here, and FDeviceContext is moved onto it so that jobs queued to it
// run in that thread's event loop. The context is deleted via deleteLater once the thread
// finishes.
TConnectionController::TConnectionController(TDiagnosticsLog& log, QObject* parent)
    : QObject(parent), FLog(log), FLink(std::make_unique<TDeviceLink>(log)) {
    FDeviceThread.setObjectName(QStringLiteral("veltramx-device"));
    FDeviceContext = new QObject;
    FDeviceContext->moveToThread(&FDeviceThread);
    connect(&FDeviceThread, &QThread::finished, FDeviceContext, &QObject::deleteLater);
    FDeviceThread.start();

    // Handlers go on the initial port. ReplacePort and SilentReconnect carry them over to any
    // later port.
    AssignPortHandlers(FLink->Port());
    // The poll interval is scaled like every other delay, so tests can run faster.
    FReconnectTimer.setInterval(static_cast<int>(ScaledMs(ReconnectPollMs)));
    connect(&FReconnectTimer, &QTimer::timeout, this, &TConnectionController::ReconnectPollTick);
}

// The close is queued behind every exchange already posted. wait() then blocks until the thread
// has stopped, so FLink and the port are no longer in use when the members are destroyed.
TConnectionController::~TConnectionController() {
    // The transport closes on the thread that uses it; then the thread ends.
    RunOnDeviceThread([](TDeviceLink& link) { link.Port().ClosePort(); });
    FDeviceThread.quit();
    FDeviceThread.wait();
}

// The handlers hold a QPointer, so a notification that arrives after the controller is destroyed
// does nothing.
void TConnectionController::AssignPortHandlers(TSerialPortHelper& port) {
    QPointer<TConnectionController> self(this);
    port.SetNotifyContext(this);
    port.SetOnConnect([self](TSerialPortHelper*) {
        if (self) self->SerialPortConnected();
    });
    port.SetOnDisconnect([self](TSerialPortHelper*) {
        if (self) self->SerialPortDisconnected();
    });
}

void TConnectionController::StartUsbMonitor() {
    // Only one monitor is ever created; later calls return here.
    if (FUsbMonitor) return;
    FUsbMonitor = new TComponentUSB(this);
    FUsbMonitor->SetOnUSBArrival([this](TComponentUSB*, const TUsbDeviceEvent& e) { HandleUsbArrival(e); });
    FUsbMonitor->SetOnUSBRemove([this](TComponentUSB*, const TUsbDeviceEvent& e) { HandleUsbRemoval(e); });
    FUsbMonitor->SetOnHandlerError([this](const QString& message) { emit errorMessage(message); });
}

// Runs on the GUI thread because `this` is the timer context. The delay goes through ScaledMs. A
// pending step still runs after the state it was queued for has changed, so each step checks its
// own guards again.
void TConnectionController::QueueAfter(int ms, std::function<void()> step) {
    QTimer::singleShot(static_cast<int>(ScaledMs(ms)), this, std::move(step));
}

// The raw link pointer stays valid because the destructor waits for the thread before FLink is
// destroyed. Jobs run one at a time in the order they were queued.
void TConnectionController::RunOnDeviceThread(std::function<void(TDeviceLink&)> job) {
    TDeviceLink* link = FLink.get();
    QMetaObject::invokeMethod(
        FDeviceContext, [link, job = std::move(job)] { job(*link); }, Qt::QueuedConnection);
}

// Device-thread jobs use this to touch controller state and emit signals, always on the GUI
// thread.
void TConnectionController::ToGui(std::function<void()> step) {
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

// connectedChanged is emitted only on a real change, so repeated opens or closes stay silent.
void TConnectionController::SetConnected(bool connected) {
    if (FConnected == connected) return;
    FConnected = connected;
    emit connectedChanged(connected);
}

// --- ports ------------------------------------------------------------------------------

void TConnectionController::RefreshPortList() {
    // Lists only ports with the adapter's VID/PID. The first one found is opened at once, which
    // also starts a read.
    QStringList ports;
    GetComPortsByVidPid(VendorId, ProductId, ports);
    FPorts = ports;
    emit portsChanged(FPorts);
    if (!FPorts.isEmpty()) SelectPort(FPorts.first());
}

// The old port is closed first, so a switch never leaves two ports open. The result is reported
// back to the GUI.
void TConnectionController::SelectPort(const QString& portName) {
    RunOnDeviceThread([this, portName](TDeviceLink& link) {
        if (link.Port().Connected()) link.Port().ClosePort();
        link.Port().SetPortName(portName);
        const bool open = link.Port().OpenPort();
        const QString error = link.Port().LastError();
        ToGui([this, open, error] {
            SetConnected(open);
            if (!open && !error.isEmpty()) FLog.Append(error);
        });
    });
    // Queued on the GUI thread right after the open job. The read's device job is posted later, so
    // it runs behind the open. It still obeys FInitDone and FLegacySetupBlocked in StartReadChain.
    if (!FPorts.isEmpty()) ReloadProfilesFromVeltra();
}

// `tries` counts the retries left, not the attempts. With ArrivalOpenTries = 5 the port is opened
// at most 6 times, OpenRetryDelayMs (scaled) apart, and the error is shown only after the last
// failure.
void TConnectionController::OpenPortWithRetry(const QString& portName, int tries) {
    RunOnDeviceThread([this, portName, tries](TDeviceLink& link) {
        link.Port().SetPortName(portName);
        const bool open = link.Port().OpenPort();
        const QString error = link.Port().LastError();
        ToGui([this, portName, tries, open, error] {
            if (open) {
                SetConnected(true);
                return;
            }
            // Right after a plug-in the node may not be ready (udev is still setting its
            // permissions), so a failed open is retried like a transient error.
            if (tries >= 1) {
                QueueAfter(OpenRetryDelayMs, [this, portName, tries] { OpenPortWithRetry(portName, tries - 1); });
            } else if (!error.isEmpty()) {
                FLog.Append(error);
                emit errorMessage(error);
            }
        });
    });
}

// Arrivals before the window is ready, or while old firmware blocks setup, are ignored. The port
// comes from DevNode when present, otherwise it is derived from the device path.
void TConnectionController::HandleUsbArrival(const TUsbDeviceEvent& event) {
    if (!FInitDone || FLegacySetupBlocked) return;
    const QString port = event.DevNode.isEmpty() ? GetComPortFromDevicePath(event.DevicePath) : event.DevNode;
    if (port.isEmpty() || !IsAdapter(event)) return;
    RefreshPortList();
    OpenPortWithRetry(port, ArrivalOpenTries);
}

// Removing any other USB device only refreshes the list. The adapter's removal closes the port on
// the device thread first, then marks the controller disconnected.
void TConnectionController::HandleUsbRemoval(const TUsbDeviceEvent& event) {
    if (!IsAdapter(event)) {
        RefreshPortList();
        return;
    }
    RunOnDeviceThread([this](TDeviceLink& link) {
        link.Port().ClosePort();
        ToGui([this] {
            SetConnected(false);
            RefreshPortList();
        });
    });
}

// --- connect and disconnect -------------------------------------------------------------

void TConnectionController::SerialPortConnected() {
    // Reached from the port's connect handler and from a successful reconnect poll. A new
    // connection clears an earlier cancel of the setup wizard.
    SetConnected(true);
    emit notifyUser(QStringLiteral("device_connected"), QStringLiteral("Veltra MX"),
                    TranslateText(TText::txNotifyConnected));
    FSetupDeclined = false;
    // The running chain reads this connection too, with its count: a reconnect inside it
    // must not start the schedule over.
    if (FReadChainActive) return;
    // The read waits ConnectToReadDelayMs (scaled) after the connect before it starts.
    QueueAfter(ConnectToReadDelayMs, [this] { StartReadChain(); });
}

void TConnectionController::SerialPortDisconnected() {
    // A running read chain is not stopped here; its next attempt fails and goes through the retry
    // schedule.
    SetConnected(false);
    // The firmware message asks the user to reconnect: the next connection checks again.
    FLegacySetupBlocked = false;
    emit notifyUser(QStringLiteral("device_disconnected"), QStringLiteral("Veltra MX"),
                    TranslateText(TText::txNotifyDisconnected));
    emit deviceDisconnected();
}

// --- reading the profile set ------------------------------------------------------------

void TConnectionController::ReloadProfilesFromVeltra() {
    FSetupDeclined = false;
    StartReadChain();
}

void TConnectionController::StartReadChain() {
    // Nothing is read before the window is ready or while old firmware blocks setup. A second
    // request while a chain runs is only logged, which keeps one retry count per chain.
    if (!FInitDone || FLegacySetupBlocked) return;
    if (FReadChainActive) {
        FLog.Append(QStringLiteral("Profile-set read already running"));
        return;
    }
    FReadChainActive = true;
    FGetProfRetryCount = 0;
    ReadAttempt();
}

// Each attempt sends a fresh *SYSINFO before *GETPROFSET, so the firmware check is repeated on
// every retry and after every reconnect.
void TConnectionController::ReadAttempt() {
    // The current information is copied here on the GUI thread, because the job must not read
    // FSysInfo on the device thread.
    const TDeviceSysInfo previous = FSysInfo;
    RunOnDeviceThread([this, previous](TDeviceLink& link) {
        auto result = std::make_shared<TReloadResult>();
        result->Info = previous;
        TDeviceProtocol protocol = link.Protocol();
        // Filled by QuerySysInfo but not used by the read chain.
        QDateTime stamp;  // the build time; the start-up check reads it from the system information
        result->SysInfoOk = protocol.QuerySysInfo(result->Info, stamp);
        // Old firmware is only checked after a valid answer; FinishReload then blocks setup.
        result->FirmwareOk = result->SysInfoOk && IsFirmwareSupported(result->Info.NRFCpu.AppSemVer);
        if (result->FirmwareOk) {
            try {
                result->Outcome = protocol.ReadProfileSetReply(result->Set);
                result->TokenArrived = result->Outcome == TProfileSetReadOutcome::EmptySet ||
                                       result->Outcome == TProfileSetReadOutcome::SetReceived;
                // Taken at once, so nothing of this answer is left for the next exchange.
                if (result->Outcome == TProfileSetReadOutcome::EmptySet) protocol.ReadEndTokenAfterEmptySet();
            } catch (const std::exception& e) {
                // In the protocol's read path, EProtocolError is raised only after the start token
                // has come in, so it counts as an answer. Other exceptions, such as EDeviceGone,
                // do not count.
                result->TokenArrived = dynamic_cast<const EProtocolError*>(&e) != nullptr;
                result->Error = QString::fromUtf8(e.what());
                result->Transient = IsTransientPortError(e);
            }
        }
        // The result is shared so the queued GUI call can hold it without copying the set.
        ToGui([this, result] { FinishReload(*result); });
    });
}

// Clears the active flag before the message, so a new request from the message's handler can start
// a new chain.
void TConnectionController::FailReadChain(const QString& message) {
    FReadChainActive = false;
    emit errorMessage(tr("Error importing profile set: %1").arg(message));
}

void TConnectionController::FinishReload(const TReloadResult& r) {
    // Stored even on failure; because Info started as the previous copy, a failed query keeps the
    // old values.
    FSysInfo = r.Info;
    if (!r.SysInfoOk) {
        // Nothing for a message box: the next connection or request reads again.
        FReadChainActive = false;
        FLog.Append(QStringLiteral("Profile set not read: no valid answer to the system information request"));
        emit profileReadAborted(tr("no valid answer to the system information request"));
        return;
    }
    if (!r.FirmwareOk) {
        FReadChainActive = false;
        // Stays set until the next disconnect. It stops arrivals, reads and setup from being acted
        // upon until then.
        FLegacySetupBlocked = true;
        emit firmwareTooOld();
        emit errorMessage(QCoreApplication::translate("DeviceProtocol", FirmwareTooOldMessage));
        return;
    }
    // An answer from the adapter starts the count over, so only failures in a row without any
    // answer use up the retries.
    if (r.TokenArrived) FGetProfRetryCount = 0;

    if (!r.Error.isEmpty()) {
        // A non-transient error ends the chain at once. A transient one is retried every
        // TransientRetryDelayMs until the count reaches MaxProfileReadRetries, without a
        // reconnect.
        if (!r.Transient || FGetProfRetryCount >= MaxProfileReadRetries) return FailReadChain(r.Error);
        ++FGetProfRetryCount;
        QueueAfter(TransientRetryDelayMs, [this] { ReadAttempt(); });
        return;
    }

    switch (r.Outcome) {
    case TProfileSetReadOutcome::NotSent:
    case TProfileSetReadOutcome::NoStartToken:
        // Example: the count is 0 and no start token arrives, so the count becomes 1 and a plain
        // resend is scheduled. The next failure makes it 2, and from then on each retry reconnects
        // first, until the count reaches MaxProfileReadRetries.
        if (FGetProfRetryCount >= MaxProfileReadRetries) {
            return FailReadChain(r.Outcome == TProfileSetReadOutcome::NotSent
                                     ? tr("Command \"*GETPROFSET\" could not be sent (multiple attempts).")
                                     : tr("Start token \"*PROFSET\" was not found."));
        }
        ++FGetProfRetryCount;
        ScheduleRetrySend();
        return;
    case TProfileSetReadOutcome::EmptySet:
        // The chain ends before the setup flow starts; the flow later starts its own chain.
        FReadChainActive = false;
        FLog.Append(QStringLiteral("Wizard: blobLen=0 -> start setup flow"));
        emit profileSetEmpty();
        // A cancel on this connection stops the wizard from reopening on every read.
        // profileSetEmpty is still emitted first, so the window shows the empty state.
        if (FSetupDeclined) {
            FLog.Append(QStringLiteral("Wizard: cancelled on this connection; Load from Device offers it again"));
            return;
        }
        StartSetupFlow();
        return;
    case TProfileSetReadOutcome::SetReceived:
        FReadChainActive = false;
        // A read that finds a set also ends any setup in progress.
        FSetupInProgress = false;
        emit profileSetLoaded(r.Set);
        return;
    }
}

void TConnectionController::ScheduleRetrySend() {
    // The delay for the current count comes from RetryDelayMs.
    const int delay = RetryDelayMs(FGetProfRetryCount);
    const bool reconnect = FGetProfRetryCount >= 2;
    FLog.Append(QStringLiteral("GETPROFSET retry %1 in %2 ms%3")
                    .arg(FGetProfRetryCount)
                    .arg(delay)
                    .arg(reconnect ? QStringLiteral(" (reconnect first)") : QString()));
    QueueAfter(delay, [this, reconnect] {
        // The reconnect job is queued before ReadAttempt posts its own job, so on the device
        // thread it finishes before the next *GETPROFSET.
        if (reconnect) RunOnDeviceThread([](TDeviceLink& link) { link.SilentReconnect(); });
        ReadAttempt();
    });
}

// --- first-run setup --------------------------------------------------------------------

void TConnectionController::StartSetupFlow() {
    // Guards against a second wizard while one runs, and against setup on old firmware.
    if (FSetupInProgress || FLegacySetupBlocked) return;
    FSetupInProgress = true;
    RunOnDeviceThread([this](TDeviceLink& link) {
        const QList<TProfileSetEntry> sets = link.Protocol().QueryProfileSetList();
        ToGui([this, sets] { FinishSetupQuery(sets); });
    });
}

void TConnectionController::FinishSetupQuery(const QList<TProfileSetEntry>& sets) {
    // An empty list means the adapter has no factory set to offer yet. The whole read chain runs
    // again after EmptyListRetryDelayMs and reaches this flow again if the set is still empty.
    if (sets.isEmpty()) {
        FLog.Append(QStringLiteral("Wizard: PROFSETLIST empty, retry later"));
        FSetupInProgress = false;
        emit profileSetListEmpty();
        QueueAfter(EmptyListRetryDelayMs, [this] { StartReadChain(); });
        return;
    }
    bool confirmed = false;
    int langId = 0, setId = 0;
    // The wizard is only shown while connected and when one is assigned. Otherwise Execute is
    // skipped and the result counts as not confirmed.
    const bool shown = FConnected && FWizard;
    if (shown) confirmed = FWizard->Execute(sets, langId, setId);
    FLog.Append(QStringLiteral("Wizard Execute result=%1, lang=%2, set=%3, sets=%4")
                    .arg(confirmed ? QStringLiteral("True") : QStringLiteral("False"))
                    .arg(langId)
                    .arg(setId)
                    .arg(sets.size()));
    if (!confirmed) {
        FLog.Append(QStringLiteral("Wizard: Execute returned Cancel"));
        FSetupInProgress = false;
        // Cancel ends the flow: it is offered again on the next connection or on request.
        FSetupDeclined = shown;
        return;
    }
    FLog.Append(QStringLiteral("Wizard: Execute OK -> lang %1, prof %2 (queue commands)").arg(langId).arg(setId));
    SendSetupCommands(langId, setId);
}

void TConnectionController::SendSetupCommands(int langId, int setId) {
    RunOnDeviceThread([this, langId, setId](TDeviceLink& link) {
        // The connection state is checked on the device thread, where the port's state is current.
        if (!link.Port().Connected()) {
            link.Log(QStringLiteral("Wizard: serial not connected"));
            ToGui([this] { FSetupInProgress = false; });
            return;
        }
        const bool sent = link.Protocol().SendSetupCommands(langId, setId);
        ToGui([this, sent] {
            FSetupInProgress = false;
            // After the two setup commands, a new read chain fetches the set that the adapter now
            // holds.
            if (sent) StartReadChain();
        });
    });
}

// --- writes and small exchanges ---------------------------------------------------------

void TConnectionController::SendProfileSetToDevice(const TProfileSet& set) {
    // FSending is cleared only when the result comes back, so a second write in between is dropped
    // without a signal.
    if (FSending) return;
    FSending = true;
    RunOnDeviceThread([this, set](TDeviceLink& link) {
        // The port is opened on demand, and the write still runs if the open fails;
        // WriteProfileSetVerified then reports the failure in its result.
        if (!link.Port().Connected()) link.Port().OpenPort();
        const TProfileSetWriteResult result = link.Protocol().WriteProfileSetVerified(set);
        // Only the not-read-back outcome has its detail appended to the log line here.
        const bool detailUnsaid = result.Outcome == TProfileSetWriteOutcome::woNotReadBack && !result.Detail.isEmpty();
        link.Log(QStringLiteral("Save to device: ") + ProfileSetWriteText(result) +
                 (detailUnsaid ? QStringLiteral(" (") + result.Detail + QStringLiteral(")") : QString()));
        ToGui([this, result] {
            FSending = false;
            emit profileSetWritten(result);
        });
    });
}

void TConnectionController::QuerySysInfo() {
    // Same copy-in pattern as ReadAttempt: a failed query returns the previous information, and
    // FSysInfo is replaced with it.
    const TDeviceSysInfo previous = FSysInfo;
    RunOnDeviceThread([this, previous](TDeviceLink& link) {
        TDeviceSysInfo info = previous;
        QDateTime stamp;
        const bool ok = link.Protocol().QuerySysInfo(info, stamp);
        ToGui([this, ok, info] {
            FSysInfo = info;
            emit sysInfoQueried(ok);
        });
    });
}

void TConnectionController::PressFrontButton(int button) {
    // Unlike the other buttons, OK does not open the port first. The timer is restarted, so its
    // first tick comes a full interval after the press.
    if (button == 0) {
        // The OK button is the one place that starts the reconnect poll.
        StopReconnectPoll();
        RunOnDeviceThread([](TDeviceLink& link) { link.Protocol().PressFrontButton(0); });
        StartReconnectPoll();
        return;
    }
    // UP and DN open the port on demand before sending.
    RunOnDeviceThread([button](TDeviceLink& link) {
        if (!link.Port().Connected()) link.Port().OpenPort();
        link.Protocol().PressFrontButton(button);
    });
}

void TConnectionController::TestSwitch(int profileIndex, int switchIndex) {
    // The port is opened on demand; the protocol sends *LOAD and then *SW.
    RunOnDeviceThread([profileIndex, switchIndex](TDeviceLink& link) {
        if (!link.Port().Connected()) link.Port().OpenPort();
        link.Protocol().TestSwitch(profileIndex, switchIndex);
    });
}

// --- reconnect poll ---------------------------------------------------------------------

void TConnectionController::StartReconnectPoll() { FReconnectTimer.start(); }

void TConnectionController::StopReconnectPoll() { FReconnectTimer.stop(); }

void TConnectionController::ReconnectPollTick() {
    // Probing can block the device thread for a while. Ticks are skipped until the result comes
    // back, so jobs do not pile up in its queue.
    if (FPollRunning) return;  // the last tick's probes are still running
    FPollRunning = true;
    RunOnDeviceThread([this](TDeviceLink& link) {
        bool replaced = false;
        // The search runs only when the current port fails CheckConnection. A healthy link costs
        // one check per tick.
        if (!link.Port().CheckConnection()) {
            link.Log(QStringLiteral("Verbindung verloren. Starte Reconnect..."));
            link.Port().ClosePort();
            QStringList ports;
            GetComPortsByVidPid(VendorId, ProductId, ports);
            for (const QString& name : ports) {
                // Each candidate gets its own helper. Helpers that fail to open or to identify are
                // released at the end of the iteration; only the matching one is kept.
                auto probe = std::make_unique<TSerialPortHelper>();
                probe->SetPortName(name);
                if (!probe->OpenPort()) continue;
                try {
                    // The probe logs through the link, so its lines reach the same diagnostics
                    // log.
                    if (TDeviceProtocol(*probe, [&link](const QString& l) { link.Log(l); }).ProbeIdentification()) {
                        link.Log(QStringLiteral("Adapter found on port ") + name);
                        // The probe takes over the old port's handlers and the old port is closed.
                        // The loop stops at the first adapter that answers.
                        link.ReplacePort(std::move(probe));
                        replaced = true;
                        break;
                    }
                } catch (const std::exception& e) {
                    link.Log(QStringLiteral("Error on port ") + name + QStringLiteral(": ") +
                             QString::fromUtf8(e.what()));
                }
            }
            if (!replaced) link.Log(QStringLiteral("Kein Veltra MX erkannt."));
        }
        ToGui([this, replaced] {
            // The flag is cleared on the GUI thread, so the next tick sees it only after this
            // result has been handled.
            FPollRunning = false;
            // The replacement was opened before it had handlers; announce it like any connect.
            if (replaced) SerialPortConnected();
        });
    });
}

}  // namespace veltramx
