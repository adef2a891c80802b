#pragma once

#include <QCoreApplication>

#include <functional>
#include <memory>

namespace veltramx::test {

// Makes `app` the test program's one application object, destroyed when the tests end
// (before static destruction, which Qt does not survive).
void AdoptApplication(std::unique_ptr<QCoreApplication> app);
int& ApplicationArgc();
char** ApplicationArgv();

// The one application object of a test program, created on first use, so that queued
// calls have a thread and an event loop to run on: QtApp() for the core, QtApp<QApplication>()
// where widgets are tested. The first call decides its type.
template <class TApp = QCoreApplication>
TApp& QtApp() {
    if (!QCoreApplication::instance()) AdoptApplication(std::make_unique<TApp>(ApplicationArgc(), ApplicationArgv()));
    auto* app = qobject_cast<TApp*>(QCoreApplication::instance());
    Q_ASSERT_X(app, "QtApp", "the application object was created with another type");
    return *app;
}

// Runs the event loop until the condition holds or the time is up; returns
// the condition's last value.
bool ProcessEventsUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Runs the event loop for a while, so that pending queued calls get to run.
void ProcessEventsFor(int ms);

}  // namespace veltramx::test
