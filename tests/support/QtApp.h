#pragma once

#include <QCoreApplication>

#include <functional>

namespace veltramx::test {

// The one application object of a test program, created on first use, so
// that queued calls have a thread and an event loop to run on.
QCoreApplication& QtApp();

// Runs the event loop until the condition holds or the time is up; returns
// the condition's last value.
bool ProcessEventsUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Runs the event loop for a while, so that pending queued calls get to run.
void ProcessEventsFor(int ms);

}  // namespace veltramx::test
