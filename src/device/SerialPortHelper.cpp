/*
 * Runs the serial transport on a POSIX file descriptor; Connected simply tests FHandle >= 0.
 * OpenPort opens the node without blocking, takes an flock and TIOCEXCL, then ApplySettings sets
 * up termios. Reads and writes wait with poll against deadlines built from ScaledMs, and they
 * close the port themselves when the device is gone. Notifications go through a shared
 * TNotifyState that each queued lambda holds. FDisconnectNotified starts true, so closing a port
 * that never opened queues no disconnect notice.
 */
#include "device/SerialPortHelper.h"

#include "device/DeviceGone.h"
#include "device/OSError.h"
#include "device/PortSearch.h"
#include "device/TimeScale.h"
#include "device/UsbIds.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace veltramx {

// Handlers live apart from the transport so that a queued notification can
// find out, when it runs, whether its transport still exists.
struct TSerialPortHelper::TNotifyState {
    // Guards Owner and both handlers, which the transport's thread writes and the notify context's
    // thread reads.
    std::mutex Lock;
    // Set to null by the destructor under Lock; a queued lambda that then finds null drops its
    // notice.
    TSerialPortHelper* Owner = nullptr;
    TNotifyEvent OnConnect;
    TNotifyEvent OnDisconnect;
};

namespace {

using Clock = std::chrono::steady_clock;

long long MsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
    // Rounds up to whole milliseconds so that a wait never ends early: 1500 µs left gives 2; a
    // passed deadline gives 0.
    return left <= 0 ? 0 : (left + 999) / 1000;
}

void SleepMs(long long ms) {
    // poll with no descriptors simply sleeps for the time-out.
    if (ms > 0) ::poll(nullptr, 0, static_cast<int>(ms));
}

speed_t SpeedOf(int baudRate) {
    switch (baudRate) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    case 460800: return B460800;
    case 500000: return B500000;
    case 921600: return B921600;
    case 1000000: return B1000000;
    // Any other rate, e.g. 14400, gives B0, which ApplySettings rejects with EINVAL.
    default: return B0;
    }
}

}  // namespace

QString PortOpenErrorText(const QString& path, int code) {
    switch (code) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate(
                   "SerialPortHelper",
                   "no permission to open %1: add your user to the dialout group (then log in again), "
                   "or install the udev rule data/udev/70-veltramx.rules (see README, \"Serial port permission\")")
            .arg(path);
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return QCoreApplication::translate("SerialPortHelper", "%1 does not exist: is the adapter connected?")
            .arg(path);
    case EBUSY:
    case EWOULDBLOCK:
        return QCoreApplication::translate("SerialPortHelper", "%1 is in use by another program").arg(path);
    default:
        // Codes not listed use the system's strerror text.
        return QCoreApplication::translate("SerialPortHelper", "cannot open %1: %2")
            .arg(path, QString::fromLocal8Bit(std::strerror(code)));
    }
}

// Shared ownership lets queued lambdas keep the state alive after the transport is gone.
TSerialPortHelper::TSerialPortHelper() : FNotify(std::make_shared<TNotifyState>()) { FNotify->Owner = this; }

TSerialPortHelper::~TSerialPortHelper() {
    ClosePort();
    std::lock_guard lock(FNotify->Lock);
    // ClosePort above may have queued a disconnect notice; once Owner is null under the lock, that
    // notice is dropped when it runs.
    FNotify->Owner = nullptr;
}

TSerialPortHelper::TNotifyEvent TSerialPortHelper::OnConnect() const {
    std::lock_guard lock(FNotify->Lock);
    // Returns a copy, so the caller can test or call it without holding the lock.
    return FNotify->OnConnect;
}

void TSerialPortHelper::SetOnConnect(TNotifyEvent handler) {
    std::lock_guard lock(FNotify->Lock);
    FNotify->OnConnect = std::move(handler);
}

TSerialPortHelper::TNotifyEvent TSerialPortHelper::OnDisconnect() const {
    std::lock_guard lock(FNotify->Lock);
    return FNotify->OnDisconnect;
}

void TSerialPortHelper::SetOnDisconnect(TNotifyEvent handler) {
    std::lock_guard lock(FNotify->Lock);
    FNotify->OnDisconnect = std::move(handler);
}

QString TSerialPortHelper::DevicePath() const {
    // An empty name stays empty, which OpenPort reports as no port selected.
    if (FPortName.isEmpty() || FPortName.startsWith(QLatin1Char('/'))) return FPortName;
    return QStringLiteral("/dev/") + FPortName;
}

void TSerialPortHelper::SetSettingAndApply(const std::function<bool()>& changeValue) {
    // Only a changed value on an open port is applied now; a closed port takes its settings at the
    // next OpenPort, and a throw from ApplySettings reaches the caller.
    if (changeValue() && Connected()) ApplySettings();
}

void TSerialPortHelper::SetBaudRate(int value) {
    // exchange stores the new value and returns the old one, so the value is kept even if applying
    // it throws.
    SetSettingAndApply([&] { return std::exchange(FBaudRate, value) != value; });
}

void TSerialPortHelper::SetParity(TParity value) {
    SetSettingAndApply([&] { return std::exchange(FParity, value) != value; });
}

void TSerialPortHelper::SetStopBits(TStopBits value) {
    SetSettingAndApply([&] { return std::exchange(FStopBits, value) != value; });
}

bool TSerialPortHelper::OpenPort() {
    try {
        // Closing first may queue a disconnect notice for the earlier open.
        if (Connected()) ClosePort();
        const QString path = DevicePath();
        if (path.isEmpty()) {
            FLastError = QCoreApplication::translate("SerialPortHelper", "no serial port selected");
            return false;
        }
        const QByteArray nativePath = path.toLocal8Bit();
        // O_NOCTTY keeps the port from becoming the controlling terminal; the non-blocking mode is
        // what ReadData and WriteData rely on; O_CLOEXEC keeps the descriptor out of child
        // processes.
        const int fd = ::open(nativePath.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            FLastError = PortOpenErrorText(path, errno);
            return false;
        }
        // TIOCEXCL does not stop root; the advisory lock keeps our own port
        // searches (and other well-behaved programs) off an open port too.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !::isatty(fd)) {
            // A tty whose lock failed is reported as busy ("in use by another program"); anything
            // that is not a tty gets ENOTTY.
            const int code = ::isatty(fd) ? EBUSY : ENOTTY;
            ::close(fd);
            FLastError = PortOpenErrorText(path, code);
            return false;
        }
        ::ioctl(fd, TIOCEXCL);
        // Stored before ApplySettings because ApplySettings works on FHandle.
        FHandle = fd;
        ::tcflush(fd, TCIOFLUSH);
        try {
            ApplySettings();
        } catch (const std::exception& e) {
            // Closed at once: a half-configured port is of no use to anyone.
            ::close(fd);
            // Back to -1 so Connected is false; no disconnect notice follows, since no connect was
            // announced.
            FHandle = -1;
            FLastError = QString::fromLocal8Bit(e.what());
            return false;
        }
        FLastError.clear();
        DoConnectNotify();
        return true;
    } catch (...) {
        return false;
    }
}

void TSerialPortHelper::ApplySettings() {
    termios tio{};
    // Starting from the current settings keeps the fields that cfmakeraw and the lines below leave
    // untouched.
    if (::tcgetattr(FHandle, &tio) != 0) throw EOSError("BuildCommDCB failed: ", errno);
    const speed_t speed = SpeedOf(FBaudRate);
    // Checked before anything changes, so an unsupported rate leaves the port's settings as they
    // were.
    if (speed == B0) throw EOSError("BuildCommDCB failed: ", EINVAL);
    ::cfmakeraw(&tio);
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    // CS8 gives 8 data bits, CLOCAL ignores modem status lines, CREAD enables the receiver;
    // CRTSCTS was cleared, so there is no hardware flow control.
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    // Odd parity needs PARENB and PARODD, even needs PARENB alone, and none leaves both cleared
    // from above.
    if (FParity == TParity::paOdd) tio.c_cflag |= PARENB | PARODD;
    if (FParity == TParity::paEven) tio.c_cflag |= PARENB;
    if (FStopBits == TStopBits::sbTwo) tio.c_cflag |= CSTOPB;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 0;
    // With VMIN and VTIME at 0, read returns at once with whatever is waiting, possibly nothing;
    // that is why ReadData needs HungUp.
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);
    // TCSANOW applies the change at once, without waiting for pending output.
    if (::tcsetattr(FHandle, TCSANOW, &tio) != 0) throw EOSError("SetCommState failed: ", errno);
    // A pseudo-terminal has no modem lines and refuses this; that is fine.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(FHandle, TIOCMBIS, &lines);
}

void TSerialPortHelper::ClosePort() {
    const bool wasOpen = Connected();
    // While set, WriteData refuses to write; the guard below clears the flag on every exit,
    // including a throw.
    FClosing = true;
    struct ClearClosing {
        std::atomic<bool>& flag;
        ~ClearClosing() { flag = false; }
    } clearClosing{FClosing};
    if (wasOpen) {
        // DTR and RTS are lowered before the flush and close.
        int lines = TIOCM_DTR | TIOCM_RTS;
        ::ioctl(FHandle, TIOCMBIC, &lines);
        ::tcflush(FHandle, TCIOFLUSH);
        // The exclusive flag outlives our descriptor while anyone else holds the tty, and
        // would then lock out the next program that opens it.
        ::ioctl(FHandle, TIOCNXCL);
        ::close(FHandle);
        FHandle = -1;
    }
    // Called even when nothing was open; FDisconnectNotified keeps it to one notice per open.
    DoDisconnectNotify();
}

bool TSerialPortHelper::HungUp() const {
    pollfd p{FHandle, POLLIN, 0};
    // A zero time-out checks without waiting; hang-up and errors are reported even though only
    // POLLIN was asked for.
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
}

int TSerialPortHelper::ReadData(void* buffer, int bufferSize) {
    if (!Connected() || bufferSize <= 0) return 0;
    const ssize_t n = ::read(FHandle, buffer, static_cast<size_t>(bufferSize));
    if (n > 0) return static_cast<int>(n);
    // In raw mode with no minimum count an empty read returns 0, and so does
    // the read of a hung-up tty: poll tells the two apart.
    const int code = n == 0 ? EAGAIN : errno;
    // An interrupted read counts as no data yet.
    if (code == EAGAIN || code == EWOULDBLOCK || code == EINTR) {
        if (!HungUp()) return 0;
        // A hung-up tty is closed (which may queue a disconnect notice) and reported as -1.
        ClosePort();
        return -1;
    }
    // Every other error gives -1, but the port is closed only for device-gone codes.
    if (IsDeviceGoneCode(code)) ClosePort();
    return -1;
}

void TSerialPortHelper::WaitReadable(long long timeoutMs) const {
    // Nothing is waited for with a non-positive time-out or a closed port; the poll result is
    // ignored, because the caller reads again anyway.
    if (timeoutMs <= 0 || !Connected()) return;
    pollfd p{FHandle, POLLIN, 0};
    ::poll(&p, 1, static_cast<int>(timeoutMs));
}

bool TSerialPortHelper::ReadExact(void* buffer, int count, int timeoutMs) {
    if (count <= 0) return true;
    auto* bytes = static_cast<char*>(buffer);
    // A negative time-out counts as 0; e.g. 100 at scale 1 sets a deadline 100 ms ahead.
    const auto deadline = Clock::now() + std::chrono::milliseconds(ScaledMs(timeoutMs < 0 ? 0 : timeoutMs));
    int received = 0;
    while (received < count) {
        // A lost port answers nothing more: waiting out the time-out would only delay the news.
        if (!Connected()) return false;
        const int n = ReadData(bytes + received, count - received);
        if (n > 0) {
            received += n;
            continue;
        }
        // A strict comparison, so reading goes on while the clock is exactly at the deadline.
        if (Clock::now() > deadline) return false;
        // One past the deadline, so the next round can tell a time-out.
        WaitReadable(MsUntil(deadline) + 1);
    }
    return true;
}

int TSerialPortHelper::WriteData(const void* buffer, int bufferSize) {
    if (!Connected() || FClosing || bufferSize <= 0) return 0;
    const auto* bytes = static_cast<const char*>(buffer);
    // Each call gets the whole write limit: 2000 ms, or 20 ms at scale 0.01.
    const auto deadline = Clock::now() + std::chrono::milliseconds(ScaledMs(WriteTimeoutMs));
    int written = 0;
    while (written < bufferSize) {
        const ssize_t n = ::write(FHandle, bytes + written, static_cast<size_t>(bufferSize - written));
        if (n > 0) {
            written += static_cast<int>(n);
            continue;
        }
        // A write that returns 0 is treated like a full output buffer.
        const int code = n == 0 ? EAGAIN : errno;
        if (code == EINTR) continue;
        if (code != EAGAIN && code != EWOULDBLOCK) {
            if (IsDeviceGoneCode(code)) ClosePort();
            return -1;
        }
        const long long left = MsUntil(deadline);
        // On time-out the partial count, possibly 0, is returned rather than -1.
        if (left <= 0) break;
        pollfd p{FHandle, POLLOUT, 0};
        ::poll(&p, 1, static_cast<int>(left));
        // Hang-up or error with no room to write closes the port; if POLLOUT came as well, the
        // next write's errno decides.
        if ((p.revents & (POLLHUP | POLLERR | POLLNVAL)) && !(p.revents & POLLOUT)) {
            ClosePort();
            return -1;
        }
    }
    return written;
}

int TSerialPortHelper::WriteBinaryData(const QByteArray& buffer) {
    return WriteData(buffer.constData(), static_cast<int>(buffer.size()));
}

bool TSerialPortHelper::WriteString(const QString& text) {
    // Characters outside Latin-1 cannot be encoded here; Qt replaces them with '?'.
    const QByteArray bytes = text.toLatin1();
    // Empty text counts as written, without any write call.
    if (bytes.isEmpty()) return true;
    return WriteData(bytes.constData(), static_cast<int>(bytes.size())) == bytes.size();
}

bool TSerialPortHelper::FlushWriteBuffer() {
    // tcdrain could wait forever on a device that stopped reading; the output
    // queue is watched instead, bounded by the write limit.
    const auto deadline = Clock::now() + std::chrono::milliseconds(ScaledMs(WriteTimeoutMs));
    while (Connected()) {
        int pending = 0;
        // TIOCOUTQ gives the bytes still queued; if the ioctl fails, the result is also true, so a
        // device without that count is not reported as stuck.
        if (::ioctl(FHandle, TIOCOUTQ, &pending) != 0 || pending <= 0) return true;
        if (MsUntil(deadline) <= 0) return false;
        SleepMs(1);
    }
    // A port that is closed before or during the wait ends as true.
    return true;
}

bool TSerialPortHelper::CheckConnection() {
    if (Connected()) return true;
    try {
        const bool opened = OpenPort();
        // OpenPort does not notify when it fails, so the notice is sent here, still at most once
        // per open.
        if (!opened) DoDisconnectNotify();
        return opened;
    } catch (...) {
        DoDisconnectNotify();
        return false;
    }
}

bool TSerialPortHelper::Reconnect() {
    ClosePort();
    QStringList ports;
    // Candidates come sorted and already exclude busy ports; if all fail, FPortName is left at the
    // last one tried.
    GetComPortsByVidPid(QLatin1String(usb::VendorText), QLatin1String(usb::ApplicationText), ports);
    for (const QString& port : ports) {
        FPortName = port;
        if (OpenPort()) return true;
    }
    DoDisconnectNotify();
    return false;
}

void TSerialPortHelper::DoConnectNotify() {
    // Re-armed so that the next close sends exactly one notice.
    FDisconnectNotified = false;
    if (OnConnect()) QueueNotify(true);
}

void TSerialPortHelper::DoDisconnectNotify() {
    // Without a handler the flag stays unset, so a handler installed later still hears of this
    // open ending.
    if (!OnDisconnect() || FDisconnectNotified) return;
    FDisconnectNotified = true;
    QueueNotify(false);
}

void TSerialPortHelper::QueueNotify(bool connect) {
    // The QPointer turns null when its object is destroyed, and the application object is used
    // instead.
    QObject* context = FNotifyContext ? FNotifyContext.data() : QCoreApplication::instance();
    if (!context) return;
    std::shared_ptr<TNotifyState> state = FNotify;
    QMetaObject::invokeMethod(
        context,
        [state, connect] {
            TSerialPortHelper* sender = nullptr;
            TNotifyEvent handler;
            {
                std::lock_guard lock(state->Lock);
                // The handler is picked when the lambda runs, not when it was queued, so a
                // replacement handler set in between is the one called.
                sender = state->Owner;
                if (sender) handler = connect ? state->OnConnect : state->OnDisconnect;
            }
            // Called outside the lock, so the handler may set handlers itself without deadlock.
            if (handler) handler(sender);
        },
        Qt::QueuedConnection);
}

}  // namespace veltramx
