#include "support/QtApp.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QThread>

namespace veltramx::test {

namespace {

std::unique_ptr<QCoreApplication>& Application() {
    static std::unique_ptr<QCoreApplication> app;
    return app;
}

class TApplicationEnvironment : public ::testing::Environment {
public:
    void TearDown() override { Application().reset(); }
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
