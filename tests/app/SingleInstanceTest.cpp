/*
 * Tests how a second start hands over to a running instance. A first instance that becomes primary
 * gets a show request from a later start only if that start belongs to the same user. A primary
 * whose event loop does not answer is replaced by the next start. Other tests check the default
 * server name with and without XDG_RUNTIME_DIR, and check that a second copy of the real program
 * exits with code 0. The exception filter is checked as well: it drops the device-gone errors
 * listed here and shows the others.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QUuid>

#include <atomic>
#include <stdexcept>
#include <system_error>

#include "app/ExceptionFilter.h"
#include "app/SingleInstance.h"
#include "device/OSError.h"
#include "device/TimeScale.h"
#include "support/QtApp.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace veltramx {
namespace {

// A fresh name for each instance group keeps tests and loop passes from reaching each other's
// servers.
QString UniqueServerName() { return "veltramx-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces); }

// A first instance that answers hand-overs from a thread of its own, as from its own process.
class TRunningInstance {
public:
    explicit TRunningInstance(const QString& name) : FInstance(new TSingleInstance(name)) {
        // The instance moves to the thread before the thread starts, so its events and its server
        // are handled there.
        FInstance->moveToThread(&FThread);
        // DirectConnection runs the counter in the instance's thread; this is why FShown is
        // atomic.
        QObject::connect(
            FInstance, &TSingleInstance::showRequested, FInstance, [this] { ++FShown; }, Qt::DirectConnection);
        FThread.start();
        // This thread keeps its events running meanwhile, so an instance here can answer.
        QMetaObject::invokeMethod(FInstance, [this] {
            // This runs in the worker thread, so the server it opens belongs to that thread.
            FPrimary = FInstance->TryBecomePrimary();
            FStarted = true;
        });
        // The constructor blocks until that call has run, while it keeps the main thread's events
        // going.
        test::ProcessEventsUntil([this] { return FStarted.load(); });
    }
    ~TRunningInstance() {
        // Deleted in its own thread, as the thread ends.
        QObject::connect(&FThread, &QThread::finished, FInstance, &QObject::deleteLater);
        // Quit and wait end the thread; the connection made just above then deletes the instance
        // there.
        FThread.quit();
        FThread.wait();
    }
    bool Primary() const { return FPrimary; }
    int Shown() const { return FShown; }

private:
    QThread FThread;
    TSingleInstance* FInstance;
    // These three are atomic because the worker thread writes them and the main thread reads them.
    std::atomic<bool> FPrimary = false;
    std::atomic<bool> FStarted = false;
    std::atomic<int> FShown{0};
};

TEST(SingleInstanceTest, HandsOverOnlyToAnAnsweringInstanceOfTheSameUser) {
    test::QtApp<QApplication>();
    SetTimeScale(0.2);
    struct Case {
        const char* Name;
        bool SameUser;
        bool Handed;
    };
    for (const Case& c : {Case{"same user", true, true}, Case{"another user", false, false}}) {
        // A new name per case keeps the first case's server away from the second case.
        const QString name = UniqueServerName();
        TRunningInstance first(name);
        ASSERT_TRUE(first.Primary()) << c.Name;
        TSingleInstance second(name);
        // A uid one above the real one makes the running instance belong to another user.
        if (!c.SameUser) second.SetOwnerUid(::getuid() + 1);
        // TryBecomePrimary returns false when the start was handed over, and true when the second
        // instance took over itself.
        EXPECT_EQ(second.TryBecomePrimary(), !c.Handed) << c.Name;
        EXPECT_TRUE(test::ProcessEventsUntil([&] { return first.Shown() == (c.Handed ? 1 : 0); }, 2000)) << c.Name;
    }
    SetTimeScale(1);
}

TEST(SingleInstanceTest, AnInstanceThatDoesNotAnswerIsReplaced) {
    test::QtApp<QApplication>();
    SetTimeScale(0.2);
    const QString name = UniqueServerName();
    // Its event loop does not run while the second one starts: it hangs.
    TSingleInstance hanging(name);
    ASSERT_TRUE(hanging.TryBecomePrimary());
    TSingleInstance second(name);
    EXPECT_TRUE(second.TryBecomePrimary());
    // Later starts reach the new window.
    QSignalSpy shown(&second, &TSingleInstance::showRequested);
    // The third start runs in its own thread; second answers it from the main thread while the
    // constructor waits.
    TRunningInstance third(name);
    EXPECT_FALSE(third.Primary());
    // Exactly one show request reaches the new primary.
    EXPECT_EQ(shown.count(), 1);
    SetTimeScale(1);
}

TEST(SingleInstanceTest, SocketLivesInTheRuntimeFolder) {
    test::TempDir runtime;
    {
        const test::TScopedEnv set("XDG_RUNTIME_DIR", runtime.Path().string());
        EXPECT_EQ(TSingleInstance::DefaultServerName(),
                  QString::fromStdString((runtime.Path() / "veltramx-instance").string()));
    }
    // With the variable unset, the name falls back to one built from the user id.
    const test::TScopedEnv unset("XDG_RUNTIME_DIR", std::nullopt);
    EXPECT_EQ(TSingleInstance::DefaultServerName(), QStringLiteral("VeltraMX-SingleInstance-%1").arg(::getuid()));
}

TEST(SingleInstanceTest, SecondProgramExitsWithZero) {
    test::QtApp<QApplication>();
    test::TempDir dir;
    const QString program = QStringLiteral(VELTRAMX_PROGRAM);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The runtime and config folders point into the temporary folder, and the offscreen platform
    // needs no display.
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(dir.Path().string()));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(dir.Path().string()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess first, second;
    first.setProcessEnvironment(env);
    second.setProcessEnvironment(env);
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted());
    // Wait until the first instance listens: its socket appears in the runtime folder.
    const QString socket = QString::fromStdString((dir.Path() / "veltramx-instance").string());
    // Polls for at most 200 × 25 ms = 5 s.
    for (int attempt = 0; attempt < 200 && !QFileInfo::exists(socket); ++attempt) QThread::msleep(25);
    ASSERT_TRUE(QFileInfo::exists(socket));
    second.start(program, {});
    const bool finished = second.waitForFinished(10000);
    // Kills the second process on timeout, so it does not outlive the test.
    if (!finished) second.kill();
    ASSERT_TRUE(finished);
    // A handover counts only if the second process exits with 0 while the first still runs.
    const bool handedOver = second.exitCode() == 0 && first.state() == QProcess::Running;
    EXPECT_TRUE(handedOver);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    // The first instance does not end by itself, so it is killed and waited for.
    first.kill();
    first.waitForFinished();
}

TEST(ExceptionFilterTest, DeviceGoneErrorsAreDropped) {
    struct Case {
        std::exception_ptr Error;
        bool Shown;
    };
    // EIO, ENODEV, ENXIO and the two device messages are dropped; EACCES and the blob message are
    // shown.
    const std::vector<Case> cases = {
        {std::make_exception_ptr(EOSError("read failed: ", EIO)), false},
        {std::make_exception_ptr(EOSError("read failed: ", ENODEV)), false},
        {std::make_exception_ptr(std::system_error(ENXIO, std::generic_category())), false},
        {std::make_exception_ptr(std::runtime_error("The Device Not Connected.")), false},
        {std::make_exception_ptr(std::runtime_error("device not ready")), false},
        {std::make_exception_ptr(EOSError("open failed: ", EACCES)), true},
        {std::make_exception_ptr(std::runtime_error("Leerer Profil-Set-Blob")), true},
    };
    for (const Case& c : cases) {
        QStringList shown;
        try {
            std::rethrow_exception(c.Error);
        } catch (const std::exception& e) {
            HandleAppException(e, [&shown](const QString& text) { shown << text; });
        }
        // A message counts as shown when the callback received any text.
        EXPECT_EQ(!shown.isEmpty(), c.Shown);
    }
}

}  // namespace
}  // namespace veltramx
