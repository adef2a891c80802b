// The transport against the virtual adapter on a real pseudo-terminal.
#include "device/OSError.h"
#include "device/SerialPortHelper.h"
#include "device/TimeScale.h"
#include "support/QtApp.h"
#include "support/SimProcess.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <QThread>

#include <cerrno>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace veltramx {
namespace {

using test::ProcessEventsFor;
using test::ProcessEventsUntil;
using test::TSimProcess;

// Counts the notifications that reach the handlers, in order.
struct TNotifications {
    QString Log;  // "C" per connect, "D" per disconnect
    // Both handlers append to one string, so a single comparison checks both the count and the
    // order of notifications.
    void Attach(TSerialPortHelper& port) {
        port.SetOnConnect([this](TSerialPortHelper*) { Log += QLatin1Char('C'); });
        port.SetOnDisconnect([this](TSerialPortHelper*) { Log += QLatin1Char('D'); });
    }
};

class SerialPortHelperTest : public ::testing::Test {
protected:
    // The Qt application must exist before any notification is queued. Scale 0.05 shortens every
    // timeout, so the literal 5000 and 3000 below are nominal values. TearDownTestSuite restores
    // 1.0 for other suites.
    static void SetUpTestSuite() {
        test::QtApp();
        SetTimeScale(0.05);  // 5000 ms waits take 250 ms
    }
    static void TearDownTestSuite() { SetTimeScale(1.0); }

    void SetUp() override {
        // Each test gets a fresh simulator with set 1 loaded and a 50 ms re-enumeration delay.
        // Handlers are attached before any open, so the first connect is logged.
        FSim = std::make_unique<TSimProcess>(QStringList{"--set", "1", "--reenum-delay", "50"});
        FNotes.Attach(FPort);
        FPort.SetPortName(FSim->PortPath());
    }

    // Reads until the text has arrived or the (scaled) time is up.
    QByteArray ReadUntil(const QByteArray& end, int timeoutMs = 5000) {
        QByteArray received;
        char byte = 0;
        while (!received.endsWith(end) && FPort.ReadExact(&byte, 1, timeoutMs)) received += byte;
        return received;
    }

    std::unique_ptr<TSimProcess> FSim;
    TSerialPortHelper FPort;
    TNotifications FNotes;
};

TEST_F(SerialPortHelperTest, OpensAndExchangesWithTheAdapter) {
    ASSERT_TRUE(FPort.OpenPort()) << FPort.LastError().toStdString();
    EXPECT_TRUE(FPort.Connected());
    EXPECT_TRUE(FPort.LastError().isEmpty());

    char buffer[64];
    // ReadData does not wait: with nothing sent it returns 0.
    EXPECT_EQ(FPort.ReadData(buffer, sizeof buffer), 0) << "nothing queued";

    ASSERT_TRUE(FPort.WriteString("*D\r\n"));
    const QByteArray identification = ReadUntil("\r\n");
    EXPECT_TRUE(identification.contains("Veltra MX")) << identification.toStdString();
}

TEST_F(SerialPortHelperTest, ReadDataReturnsWhatIsQueued) {
    ASSERT_TRUE(FPort.OpenPort());
    ASSERT_TRUE(FPort.WriteString("*NVSINFO\r\n"));
    char buffer[256];
    int received = 0;
    ProcessEventsUntil([&] {
        // ReadData may hand over part of an answer, so each call fills the buffer from offset
        // received, and negative results count as zero. Reading continues until the text ends in
        // CRLF.
        const int n = FPort.ReadData(buffer + received, static_cast<int>(sizeof buffer) - received);
        received += n > 0 ? n : 0;
        return QByteArray(buffer, received).endsWith("\r\n");
    });
    EXPECT_TRUE(QByteArray(buffer, received).startsWith("*NVSINFO ")) << QByteArray(buffer, received).toStdString();
}

TEST_F(SerialPortHelperTest, ReadExactCompletesOrTimesOut) {
    ASSERT_TRUE(FPort.OpenPort());
    ASSERT_TRUE(FPort.WriteString("*GETPROFSET\r\n"));
    char header[10];
    ASSERT_TRUE(FPort.ReadExact(header, sizeof header, 5000));
    EXPECT_EQ(QByteArray(header, 8), "*PROFSET");
    // The reply is "*PROFSET", then a two-byte little-endian length, then that many bytes and
    // "*END". Header bytes 0x10 0x01, for example, give 272, so 276 more bytes are read.
    const int length = static_cast<unsigned char>(header[8]) | static_cast<unsigned char>(header[9]) << 8;
    QByteArray rest(length + 4, '\0');
    ASSERT_TRUE(FPort.ReadExact(rest.data(), static_cast<int>(rest.size()), 5000));
    EXPECT_TRUE(rest.endsWith("*END"));

    // Silencing the simulator turns the next read into a timeout while the port stays connected.
    ASSERT_TRUE(FSim->Control("fault silence"));
    ASSERT_TRUE(FPort.WriteString("*SYSINFO\r\n"));
    char byte = 0;
    EXPECT_FALSE(FPort.ReadExact(&byte, 1, 3000));
    EXPECT_TRUE(FPort.Connected()) << "a time-out is not a lost device";
}

TEST_F(SerialPortHelperTest, WritesReachTheAdapter) {
    ASSERT_TRUE(FPort.OpenPort());
    // An empty set write: "*PROFSET", length 0, "*END". The adapter ignores
    // it, but a following "*D" is answered only if every byte arrived intact.
    const QByteArray write = QByteArray("*PROFSET\r\n") + QByteArray(2, '\0') + "*END\r\n*D\r\n";
    // WriteBinaryData reports every byte written, the two zero bytes included. The buffer is
    // flushed before the answer is read.
    EXPECT_EQ(FPort.WriteBinaryData(write), write.size());
    FPort.FlushWriteBuffer();
    EXPECT_TRUE(ReadUntil("\r\n").contains("Veltra MX"));
}

TEST_F(SerialPortHelperTest, UnplugDuringAReadClosesAndNotifiesOnce) {
    ASSERT_TRUE(FPort.OpenPort());
    // The fault makes the simulator unplug during its GETPROFSET reply, so the 4096-byte ReadExact
    // fails and the port closes itself. The explicit ClosePort afterwards adds no second
    // disconnect, which is why the log is "CD".
    ASSERT_TRUE(FSim->Control("fault unplug@GETPROFSET=5"));
    ASSERT_TRUE(FPort.WriteString("*GETPROFSET\r\n"));
    QByteArray reply(4096, '\0');
    EXPECT_FALSE(FPort.ReadExact(reply.data(), static_cast<int>(reply.size()), 20000));
    EXPECT_FALSE(FPort.Connected());
    char byte = 0;
    EXPECT_EQ(FPort.ReadData(&byte, 1), 0) << "a closed port reads nothing, without error";
    EXPECT_EQ(FPort.WriteData("x", 1), 0);
    FPort.ClosePort();
    ProcessEventsFor(50);
    EXPECT_EQ(FNotes.Log, "CD");
}

TEST_F(SerialPortHelperTest, CloseGivesUpExclusiveUseEvenWhileOthersHoldThePort) {
    // Another program that has the tty open too, from before our open.
    const int other = ::open(FSim->PortPath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(other, 0);
    int exclusive = -1;
    ASSERT_TRUE(FPort.OpenPort());
    ASSERT_EQ(::ioctl(other, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 1);
    FPort.ClosePort();
    ASSERT_EQ(::ioctl(other, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 0) << "the next program to open the port would be locked out";
    ::close(other);
}

TEST_F(SerialPortHelperTest, ClosingTwiceNotifiesOnce) {
    // Closing twice and closing a port that was never opened add nothing, so only the one open and
    // one close are logged.
    FPort.ClosePort();  // never opened: nothing owed
    ASSERT_TRUE(FPort.OpenPort());
    FPort.ClosePort();
    FPort.ClosePort();
    ProcessEventsFor(50);
    EXPECT_EQ(FNotes.Log, "CD");
}

TEST_F(SerialPortHelperTest, NotificationsAreQueuedNeverRunInside) {
    ASSERT_TRUE(FPort.OpenPort());
    // Reopening queues C, D and C. The log stays empty until the event loop runs.
    ASSERT_TRUE(FPort.OpenPort());  // reopening closes first
    EXPECT_EQ(FNotes.Log, "") << "nothing runs inside the operation";
    ProcessEventsFor(50);
    EXPECT_EQ(FNotes.Log, "CDC");
}

// Notifications still queued when the transport is destroyed are dropped, so neither handler runs.
TEST_F(SerialPortHelperTest, NotificationOfADestroyedTransportIsDropped) {
    int calls = 0;
    {
        TSerialPortHelper port;
        port.SetOnConnect([&](TSerialPortHelper*) { ++calls; });
        port.SetOnDisconnect([&](TSerialPortHelper*) { ++calls; });
        port.SetPortName(FSim->PortPath());
        ASSERT_TRUE(port.OpenPort());
    }  // destroyed with a connect and a disconnect still queued
    ProcessEventsFor(50);
    EXPECT_EQ(calls, 0);
}

TEST_F(SerialPortHelperTest, NotificationsRunOnTheApplicationThread) {
    QThread* connectThread = nullptr;
    FPort.SetOnConnect([&](TSerialPortHelper*) { connectThread = QThread::currentThread(); });
    // OpenPort runs on a separate std::thread, but the connect handler is delivered through the
    // event loop and runs on the QCoreApplication thread.
    std::thread device([this] { EXPECT_TRUE(FPort.OpenPort()); });
    device.join();
    ASSERT_TRUE(ProcessEventsUntil([&] { return connectThread != nullptr; }));
    EXPECT_EQ(connectThread, QCoreApplication::instance()->thread());
}

TEST_F(SerialPortHelperTest, PortWithoutPermissionIsNotCalledMissing) {
    // Runs only as root, because the child must give up root to lose access. The child uses _exit
    // so that it reports through its exit code alone, without running the forked copy's exit
    // handlers.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to become a user without access";
    const QString path = FSim->PortPath();
    const pid_t child = ::fork();
    if (child == 0) {
        // The pseudo-terminal belongs to root, mode 620: nobody may not open it.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        TSerialPortHelper port;
        port.SetPortName(path);
        const bool opened = port.OpenPort();
        ::_exit(opened ? 1 : port.LastError().startsWith("no permission to open " + path + ": add your user") ? 0 : 2);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: opened anyway, 2: another text, 3: could not drop root";
}

TEST_F(SerialPortHelperTest, MissingPortFailsWithoutNotification) {
    // A missing node gives a "does not exist" error. CheckConnection also fails, and no
    // notification is queued.
    FPort.SetPortName("/dev/veltramx-no-such-port");
    EXPECT_FALSE(FPort.OpenPort());
    EXPECT_TRUE(FPort.LastError().contains("does not exist")) << FPort.LastError().toStdString();
    EXPECT_FALSE(FPort.CheckConnection());
    ProcessEventsFor(50);
    EXPECT_EQ(FNotes.Log, "");
}

TEST_F(SerialPortHelperTest, CheckConnectionReopensAfterALoss) {
    ASSERT_TRUE(FPort.OpenPort());
    EXPECT_TRUE(FPort.CheckConnection());
    // The restart hangs up the old pseudo-terminal and opens a new one. The read on the old port
    // fails within 500 ms and marks the port disconnected, and CheckConnection under the new name
    // reopens it, so the log becomes C, D, C.
    ASSERT_TRUE(FSim->Control("restart"));
    ASSERT_FALSE(FSim->WaitForPort().isEmpty());
    char byte = 0;
    EXPECT_FALSE(FPort.ReadExact(&byte, 1, 500)) << "the old port hung up";
    EXPECT_FALSE(FPort.Connected());
    FPort.SetPortName(FSim->PortPath());
    EXPECT_TRUE(FPort.CheckConnection());
    ProcessEventsFor(50);
    EXPECT_EQ(FNotes.Log, "CDC");
}

TEST_F(SerialPortHelperTest, SettingsApplyToAnOpenPort) {
    ASSERT_TRUE(FPort.OpenPort());
    // Parity is left out: Linux pseudo-terminals refuse PARENB.
    FPort.SetBaudRate(9600);
    FPort.SetStopBits(TStopBits::sbTwo);
    FPort.SetBaudRate(9600);  // the same value: nothing to apply
    EXPECT_TRUE(FPort.Connected());
    // 12345 is refused with an EOSError, yet the value is stored, and the next OpenPort fails with
    // the same text.
    try {
        FPort.SetBaudRate(12345);
        FAIL() << "an unsupported rate must be refused";
    } catch (const EOSError& e) {
        EXPECT_TRUE(QString(e.what()).startsWith("BuildCommDCB failed: ")) << e.what();
    }
    EXPECT_EQ(FPort.BaudRate(), 12345) << "the value is stored even so";
    EXPECT_FALSE(FPort.OpenPort()) << "and the next open cannot apply it";
    EXPECT_TRUE(FPort.LastError().startsWith("BuildCommDCB failed: "));
}

// On a closed port every data call returns 0 or false, except the zero-length ones: an empty
// WriteString and a zero-byte ReadExact succeed.
TEST(SerialPortHelperRules, CallsOnAClosedPortDoNothing) {
    TSerialPortHelper port;
    char byte = 0;
    EXPECT_EQ(port.ReadData(&byte, 1), 0);
    EXPECT_EQ(port.WriteData(&byte, 1), 0);
    EXPECT_EQ(port.WriteData(&byte, 0), 0);
    EXPECT_EQ(port.WriteBinaryData({}), 0);
    EXPECT_TRUE(port.WriteString(""));
    EXPECT_FALSE(port.WriteString("*D\r\n"));
    EXPECT_TRUE(port.ReadExact(&byte, 0, 1000));
}

TEST(SerialPortHelperRules, BareNamesLiveInDev) {
    TSerialPortHelper port;
    // A bare name gains /dev/, while an absolute path is kept as given.
    port.SetPortName("ttyACM0");
    EXPECT_EQ(port.DevicePath(), "/dev/ttyACM0");
    port.SetPortName("/tmp/link/to/port");
    EXPECT_EQ(port.DevicePath(), "/tmp/link/to/port");
}

TEST(SerialPortHelperRules, PermissionErrorSaysWhatToDo) {
    // EACCES produces advice that names the dialout group and the udev rules file.
    const QString text = PortOpenErrorText("/dev/ttyACM0", EACCES);
    EXPECT_TRUE(text.startsWith("no permission to open /dev/ttyACM0: add your user to the dialout group"));
    EXPECT_TRUE(text.contains("70-veltramx.rules"));
}

}  // namespace
}  // namespace veltramx
