// The only path to the adapter: one serial port (a tty such as /dev/ttyACM0),
// opened exclusively, raw 8 data bits, no flow control, DTR and RTS raised.
//
// Results: counts (-1 error, 0 nothing done) and true/false; OpenPort never
// throws. A read or write that meets a device-gone error (EIO, ENXIO, ENODEV,
// EBADF, hang-up) closes the port, and ReadExact on a closed port fails at once.
// ClosePort clears exclusive use (TIOCNXCL) before it closes.
//
// Notifications: OnConnect after each successful open; OnDisconnect at most
// once per successful open, however many closes or failed checks follow. Both
// are always queued to the notify context's thread (the application's main
// thread unless SetNotifyContext says otherwise) and never run inside the
// operation that caused them. A notification still queued when the transport
// is destroyed is dropped.
//
// Threads: no lock; one thread uses the transport at a time (the device
// thread). Handlers run without a lock, so do not destroy the transport on
// another thread while one of its handlers is running.
//
// Time-outs (ReadExact's, the 2000 ms write limit) pass through ScaledMs, so
// tests can shrink them with SetTimeScale.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace veltramx {

// The words LastError uses for an open that failed with errno code, e.g.
// EACCES: "no permission to open /dev/ttyACM0: add your user to the dialout group ...".
QString PortOpenErrorText(const QString& path, int code);

enum class TParity : std::uint8_t { paNone, paOdd, paEven };
enum class TStopBits : std::uint8_t { sbOne, sbTwo };

class TSerialPortHelper {
public:
    using TNotifyEvent = std::function<void(TSerialPortHelper* sender)>;

    static constexpr int WriteTimeoutMs = 2000;

    TSerialPortHelper();
    ~TSerialPortHelper();
    TSerialPortHelper(const TSerialPortHelper&) = delete;
    TSerialPortHelper& operator=(const TSerialPortHelper&) = delete;

    // The port as given: a bare name (ttyACM0, gets "/dev/") or a full path.
    // Setting it does not reopen an open port.
    QString PortName() const { return FPortName; }
    void SetPortName(const QString& name) { FPortName = name; }

    // Setting a different value on an open port applies it at once and throws
    // EOSError ("BuildCommDCB failed: ..." / "SetCommState failed: ...") when
    // that fails; the value is stored even so.
    int BaudRate() const { return FBaudRate; }
    void SetBaudRate(int value);
    TParity Parity() const { return FParity; }
    void SetParity(TParity value);
    TStopBits StopBits() const { return FStopBits; }
    void SetStopBits(TStopBits value);

    TNotifyEvent OnConnect() const;
    void SetOnConnect(TNotifyEvent handler);
    TNotifyEvent OnDisconnect() const;
    void SetOnDisconnect(TNotifyEvent handler);

    // The object on whose thread notifications run; null means the application
    // object. Notifications are dropped while no context exists.
    void SetNotifyContext(QObject* context) { FNotifyContext = context; }
    QObject* NotifyContext() const { return FNotifyContext; }

    bool OpenPort();
    void ClosePort();
    bool Connected() const { return FHandle >= 0; }
    bool IsPortAvailable() const { return Connected(); }

    int ReadData(void* buffer, int bufferSize);
    bool ReadExact(void* buffer, int count, int timeoutMs);
    int WriteData(const void* buffer, int bufferSize);
    int WriteBinaryData(const QByteArray& buffer);
    // Writes the text as 8-bit characters (Latin-1); true when all of it went out.
    bool WriteString(const QString& text);
    // Waits until the driver has sent what was written, at most the write limit; false when
    // bytes are still waiting then (the device stopped taking them).
    bool FlushWriteBuffer();

    bool CheckConnection();
    bool Reconnect();

    // Why the last OpenPort failed, in words a user can act on; empty after a
    // successful open. Example: "no permission to open /dev/ttyACM0: ...".
    QString LastError() const { return FLastError; }

    // The node OpenPort opens for PortName ("/dev/" prefixed to a bare name).
    QString DevicePath() const;

private:
    struct TNotifyState;

    void ApplySettings();
    void SetSettingAndApply(const std::function<bool()>& changeValue);
    void DoConnectNotify();
    void DoDisconnectNotify();
    void QueueNotify(bool connect);
    void WaitReadable(long long timeoutMs) const;
    bool HungUp() const;

    int FHandle = -1;
    QString FPortName;
    int FBaudRate = 115200;
    TParity FParity = TParity::paNone;
    TStopBits FStopBits = TStopBits::sbOne;
    std::atomic<bool> FClosing{false};
    bool FDisconnectNotified = true;
    QString FLastError;
    QPointer<QObject> FNotifyContext;
    std::shared_ptr<TNotifyState> FNotify;
};

}  // namespace veltramx
