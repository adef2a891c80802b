// Keeps the window connected to the adapter without the user's help: lists its ports,
// opens the one that is plugged in, reads the profile set after each connect (with its
// retry schedule), runs the first-run setup on an empty adapter, and reports connects,
// disconnects and errors through signals.
//
// Reading runs as one read chain at a time: the first request and up to 12 retries on the
// schedule of RetryPolicy.h. Requests while a chain runs join it; a reconnect inside the
// chain (its own, or the adapter plugged in again) keeps its retry count, so the 13th
// failure always ends it with its message. A setup the user cancelled is not offered again
// until the next connection or an explicit ReloadProfilesFromVeltra.
//
// The controller lives on the GUI thread and never waits on the serial port: every
// exchange runs in order on its own device thread, and the outcome comes back as a
// queued call. The window, the command line's long-running commands and the tests all
// drive this same class.
#pragma once

#include "device/DeviceProtocol.h"
#include "device/DeviceSysInfo.h"
#include "device/ProfileSetList.h"
#include "device/ProfileSetWrite.h"
#include "profile/ProfileTypes.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

namespace veltramx {

class TComponentUSB;
class TDiagnosticsLog;
class TSerialPortHelper;
struct TUsbDeviceEvent;

// The first-run wizard as the setup flow sees it: the window shows a dialog, tests answer
// with a scripted choice. Runs on the GUI thread; true when the user confirmed.
class ISetupWizard {
public:
    virtual ~ISetupWizard() = default;
    virtual bool Execute(const QList<TProfileSetEntry>& sets, int& langId, int& setId) = 0;
};

// What a device-thread job may use: the transport and the protocol over it.
class TDeviceLink {
public:
    explicit TDeviceLink(TDiagnosticsLog& log);
    ~TDeviceLink();

    TSerialPortHelper& Port() { return *FPort; }
    TDeviceProtocol Protocol();
    // Makes `port` the transport, carrying the event handlers over; the old one is closed.
    void ReplacePort(std::unique_ptr<TSerialPortHelper> port);
    // Reconnect without connect/disconnect notifications, for the read retries: the port
    // the search finds first, or else the port as it was named (one given by path, or one
    // the search misses). Only a port that cannot be opened again is reported as lost.
    bool SilentReconnect();
    void Log(const QString& text);

private:
    TDiagnosticsLog& FLog;
    std::unique_ptr<TSerialPortHelper> FPort;
};

class TConnectionController : public QObject {
    Q_OBJECT
public:
    static constexpr int ArrivalOpenTries = 5;
    static constexpr int OpenRetryDelayMs = 200;
    static constexpr int ConnectToReadDelayMs = 1000;
    static constexpr int TransientRetryDelayMs = 250;
    static constexpr int EmptyListRetryDelayMs = 500;
    static constexpr int ReconnectPollMs = 1000;

    explicit TConnectionController(TDiagnosticsLog& log, QObject* parent = nullptr);
    ~TConnectionController() override;

    void SetSetupWizard(ISetupWizard* wizard) { FWizard = wizard; }
    // Starts watching USB plug events (the window does this at start).
    void StartUsbMonitor();
    // The window is ready: arrivals and reads are acted upon from now on.
    void SetInitDone(bool done) { FInitDone = done; }

    bool Connected() const { return FConnected; }
    QStringList Ports() const { return FPorts; }
    const TDeviceSysInfo& SysInfo() const { return FSysInfo; }
    bool LegacySetupBlocked() const { return FLegacySetupBlocked; }
    bool SetupInProgress() const { return FSetupInProgress; }
    TDiagnosticsLog& Log() { return FLog; }

    // Runs `step` on the GUI thread after `ms` (scaled for tests). Never cancelled.
    void QueueAfter(int ms, std::function<void()> step);
    // Runs `job` on the device thread after every exchange queued before it.
    void RunOnDeviceThread(std::function<void(TDeviceLink&)> job);

    void RefreshPortList();
    void SelectPort(const QString& portName);
    void OpenPortWithRetry(const QString& portName, int tries);
    // Reads the set, as the user asks for it (also offers a cancelled setup again).
    void ReloadProfilesFromVeltra();
    bool ReadChainActive() const { return FReadChainActive; }
    void StartSetupFlow();
    // Writes the assembled set, reads it back and compares; profileSetWritten tells the
    // outcome. A second write while one runs is dropped.
    void SendProfileSetToDevice(const TProfileSet& set);
    // Runs the system information queries; sysInfoQueried reports the outcome.
    void QuerySysInfo();
    // 0 = OK, 1 = UP, 2 = DN. OK also starts the reconnect poll.
    void PressFrontButton(int button);
    void TestSwitch(int profileIndex, int switchIndex);
    void StartReconnectPoll();
    void StopReconnectPoll();

    void HandleUsbArrival(const TUsbDeviceEvent& event);
    void HandleUsbRemoval(const TUsbDeviceEvent& event);

signals:
    void portsChanged(const QStringList& ports);
    void connectedChanged(bool connected);
    // A desktop notification: name, title, text.
    void notifyUser(const QString& name, const QString& title, const QString& text);
    void profileSetLoaded(const veltramx::TProfileSet& set);
    // The adapter holds no profile set; the setup flow starts.
    void profileSetEmpty();
    void deviceDisconnected();
    void profileSetWritten(const veltramx::TProfileSetWriteResult& result);
    // A read ended without a set, a setup flow or a message: the system information query
    // failed (the window stays silent; the command line reports `reason`).
    void profileReadAborted(const QString& reason);
    // The empty adapter offers no factory set yet; the setup flow asks again shortly.
    void profileSetListEmpty();
    // A message for a message box.
    void errorMessage(const QString& text);
    void sysInfoQueried(bool ok);
    // The firmware is older than the configurator can read.
    void firmwareTooOld();

private:
    struct TReloadResult;

    void SerialPortConnected();
    void SerialPortDisconnected();
    void StartReadChain();
    void ReadAttempt();
    void FinishReload(const TReloadResult& result);
    void FailReadChain(const QString& message);
    void ScheduleRetrySend();
    void FinishSetupQuery(const QList<TProfileSetEntry>& sets);
    void SendSetupCommands(int langId, int setId);
    void ReconnectPollTick();
    void ToGui(std::function<void()> step);
    void SetConnected(bool connected);
    void AssignPortHandlers(TSerialPortHelper& port);

    TDiagnosticsLog& FLog;
    QThread FDeviceThread;
    QObject* FDeviceContext = nullptr;  // lives on the device thread; jobs run in its event loop
    std::unique_ptr<TDeviceLink> FLink;
    TComponentUSB* FUsbMonitor = nullptr;
    ISetupWizard* FWizard = nullptr;
    QTimer FReconnectTimer;

    QStringList FPorts;
    TDeviceSysInfo FSysInfo;
    bool FConnected = false;
    bool FInitDone = false;
    bool FLegacySetupBlocked = false;
    bool FSetupInProgress = false;
    bool FSetupDeclined = false;  // the user cancelled the wizard on this connection
    bool FReadChainActive = false;
    bool FSending = false;
    bool FPollRunning = false;
    int FGetProfRetryCount = 0;
};

}  // namespace veltramx
