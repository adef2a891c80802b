#include "support/QtApp.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QThread>

#include <cstdlib>

#include "support/TempDir.h"

namespace veltramx::test {

namespace {

std::unique_ptr<QCoreApplication>& Application() {
    static std::unique_ptr<QCoreApplication> app;
    return app;
}

class TApplicationEnvironment : public ::testing::Environment {
public:
    // Every test program gets a home of its own: the window keeps its settings under the
    // home (in Qt's test mode too), and test programs run in parallel.
    void SetUp() override {
        FHome = std::make_unique<TempDir>();
        setenv("HOME", FHome->Path().c_str(), 1);
    }
    void TearDown() override {
        Application().reset();
        FHome.reset();
    }

private:
    std::unique_ptr<TempDir> FHome;
};

::testing::Environment* const Registration = ::testing::AddGlobalTestEnvironment(new TApplicationEnvironment);

}  // namespace

void AdoptApplication(std::unique_ptr<QCoreApplication> app) { Application() = std::move(app); }

int& ApplicationArgc() {
    static int argc = 1;
    return argc;
}

char** ApplicationArgv() {
    static char name[] = "veltramx-test";
    static char* argv[] = {name, nullptr};
    return argv;
}

bool ProcessEventsUntil(const std::function<bool()>& condition, int timeoutMs) {
    QtApp();
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

void ProcessEventsFor(int ms) {
    ProcessEventsUntil([] { return false; }, ms);
}

}  // namespace veltramx::test
