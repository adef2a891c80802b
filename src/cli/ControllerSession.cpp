/*
 * Turns the connection controller's asynchronous work into blocking calls. Open and later flows
 * signal Finish or Fail onto the local event loop. Wait runs that loop until one of them arrives
 * or a scaled timer fails it, then rethrows any stored error. FDone covers a signal that arrives
 * before the loop runs, and FError keeps only the first failure.
 */
#include "cli/ControllerSession.h"

#include "device/SerialPortHelper.h"
#include "device/TimeScale.h"

#include <QTimer>

namespace veltramx::cli {

TControllerSession::TControllerSession() : FController(FLog) {}

void TControllerSession::Open(const QString& port) {
    FController.SelectPort(port);
    // Queued behind the open, so it reports its outcome.
    FController.RunOnDeviceThread([this, port](TDeviceLink& link) {
        const bool open = link.Port().Connected();
        const QString reason =
            link.Port().LastError().isEmpty() ? port + QStringLiteral(" cannot be opened") : link.Port().LastError();
        // Posted to the loop's thread, so Finish and Fail run there and not on the device thread.
        QMetaObject::invokeMethod(
            &FLoop, [this, open, reason] { open ? Finish() : Fail(ExitFailure, reason.toStdString()); },
            Qt::QueuedConnection);
    });
    Wait(60000, port.toStdString() + ": the port did not open in time");
}

void TControllerSession::Wait(int timeoutMs, const std::string& timeoutMessage) {
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &FLoop, [&] { Fail(ExitFailure, timeoutMessage); });
    timer.start(static_cast<int>(ScaledMs(timeoutMs)));
    if (!FDone) FLoop.exec();
    // Both the flag and the error are cleared before throwing, so the next Wait starts fresh.
    FDone = false;
    if (FError) {
        const ECliError error = *FError;
        FError.reset();
        throw error;
    }
}

void TControllerSession::Finish() {
    FDone = true;
    FLoop.quit();
}

void TControllerSession::Fail(TExitCode code, const std::string& message) {
    if (!FError) FError.emplace(code, message);
    Finish();
}

}  // namespace veltramx::cli
