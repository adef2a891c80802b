#include "support/QtApp.h"

#include <QDeadlineTimer>
#include <QThread>

namespace veltramx::test {

QCoreApplication& QtApp() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "veltramx-test";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
    }
    return *QCoreApplication::instance();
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
