/*
 * Implements the shared machinery of every maintenance operation: a guarded queue that carries
 * outcomes from the device, worker and tool reader threads back to the GUI thread, a once-only
 * prepare, start and finish lifecycle, tool runs with a time limit, and a time-driven progress
 * bar. A TGuard, shared with every job and callback, outlives the operation. Finish, Cancel and
 * the destructor set its Stopping flag, so steps that arrive later are dropped. Start runs Prepare
 * at most once and then Run, and every path ends in Finish, which emits finished once.
 */
#include "maintenance/MaintenanceOperation.h"

#include "device/DiagnosticsLog.h"
#include "device/SerialPortHelper.h"
#include "device/TimeScale.h"
#include "maintenance/MaintenanceProgress.h"
#include "maintenance/MaintenanceTexts.h"

#include <QFileInfo>

namespace veltramx {

TMaintenanceOperation::TMaintenanceOperation(TConnectionController& controller, QObject* parent)
    : QObject(parent), FController(controller), FGuard(std::make_shared<TGuard>()) {
    // Post reaches the operation only through this pointer, and the destructor clears it under the
    // guard's lock.
    FGuard->Operation = this;
    FToolLimit.setSingleShot(true);
    // The flag is set before cancelling, so the exit that ToolFinished later delivers is reported
    // to Done with timedOut true.
    connect(&FToolLimit, &QTimer::timeout, this, [this] {
        FToolTimedOut = true;
        if (FRunner) FRunner->Cancel();
    });
    FProgressTimer.setInterval(ProgressTickMs);
    connect(&FProgressTimer, &QTimer::timeout, this, &TMaintenanceOperation::ProgressTick);
}

TMaintenanceOperation::~TMaintenanceOperation() {
    {
        // Post holds the same lock, so a step from another thread is either queued before this
        // point or finds no operation; Stopping also drops steps that are already queued.
        std::lock_guard lock(FGuard->Lock);
        FGuard->Operation = nullptr;
        FGuard->Stopping = true;
    }
    // Ends a tool still running (with what it started) before the extraction folder goes.
    FRunner.reset();
}

void TMaintenanceOperation::Post(const std::shared_ptr<TGuard>& guard, std::function<void()> step) {
    // The lock is held while queuing, so the destructor cannot clear the pointer between the read
    // and invokeMethod.
    std::lock_guard lock(guard->Lock);
    TMaintenanceOperation* operation = guard->Operation;
    if (!operation) return;
    QMetaObject::invokeMethod(
        operation,
        [guard, step = std::move(step)] {
            // Checked again when the step runs, because Finish or Cancel may have set Stopping
            // after the step was queued.
            if (!guard->Stopping) step();
        },
        Qt::QueuedConnection);
}

std::optional<TMaintenanceResult> TMaintenanceOperation::Prepare() {
    // The outcome is cached, so the call from Start reuses an earlier Prepare call's result
    // without running DoPrepare again.
    if (!FPrepared) {
        FPrepared = true;
        FPrepareFailure = DoPrepare();
    }
    return FPrepareFailure;
}

void TMaintenanceOperation::Start() {
    if (FStarted) return;
    FStarted = true;
    if (const auto failure = Prepare()) {
        // Reported after Start has returned, as every other outcome is.
        QTimer::singleShot(0, this, [this, failure] { Finish(*failure); });
        return;
    }
    Run();
}

void TMaintenanceOperation::Cancel() {
    // Does nothing before Start or after a result exists.
    if (!Running()) return;
    // Setting Stopping first drops queued device and tool steps; resetting the runner ends the
    // tool, and its stored Done is never called.
    FGuard->Stopping = true;
    FToolLimit.stop();
    FRunner.reset();
    TMaintenanceResult result =
        Failure(QStringLiteral("maintenance_cancelled"),
                TMaintenanceText::tr("Cancelled. %1").arg(AdapterPresenceText(FindAdapterNow())));
    result.Outcome = TOperationOutcome::ooCancelled;
    Finish(result);
}

void TMaintenanceOperation::Finish(TMaintenanceResult result) {
    // The first result wins; a step that ends the operation after Cancel changes nothing.
    if (FResult) return;
    FGuard->Stopping = true;
    FToolLimit.stop();
    StopProgress();
    // EndProgress runs only for a bar that is shown, so an operation without progress emits no
    // progressChanged here.
    if (FProgressVisible) EndProgress();
    FExtraction.Remove();
    FResult = std::move(result);
    emit finished(*FResult);
}

TMaintenanceResult TMaintenanceOperation::Failure(const QString& name, const QString& text, bool alert) const {
    TMaintenanceResult result;
    result.Outcome = TOperationOutcome::ooFailed;
    result.Name = name;
    result.Title = Title();
    result.Text = text;
    result.Alert = alert;
    return result;
}

TMaintenanceResult TMaintenanceOperation::Success(const QString& name, const QString& text) const {
    TMaintenanceResult result;
    result.Outcome = TOperationOutcome::ooSucceeded;
    result.Name = name;
    result.Title = Title();
    result.Text = text;
    return result;
}

void TMaintenanceOperation::After(int ms, std::function<void()> step) {
    // Because this operation is the context object, the step is also dropped if the operation is
    // destroyed first.
    QTimer::singleShot(static_cast<int>(ScaledMs(ms)), this, [this, step = std::move(step)] {
        if (!FResult) step();
    });
}

void TMaintenanceOperation::Reopen(const QString& port, std::function<void(bool ok, const QString& reason)> done) {
    struct TOpened {
        bool Ok = false;
        QString Reason;
    };
    OnDevice(
        [port](TDeviceLink& link) {
            TOpened opened;
            link.Port().SetPortName(port);
            opened.Ok = link.Port().OpenPort();
            opened.Reason = link.Port().LastError();
            // A failed open always gets a reason, even when the port reports no error text.
            if (!opened.Ok && opened.Reason.isEmpty())
                opened.Reason = TMaintenanceText::tr("port %1 could not be opened").arg(port);
            return opened;
        },
        [done = std::move(done)](const TOpened& opened) { done(opened.Ok, opened.Reason); });
}

void TMaintenanceOperation::QueryFirmwareVersion(std::function<void(bool answered, const QString& version)> done) {
    struct TAnswer {
        bool Answered = false;
        QString Version;
    };
    OnDevice(
        [](TDeviceLink& link) {
            TAnswer answer;
            TDeviceSysInfo info;
            QDateTime stamp;
            // The query is not sent when the transport is closed; the version is still copied from
            // info either way.
            answer.Answered = link.Port().Connected() && link.Protocol().QuerySysInfo(info, stamp);
            answer.Version = info.NRFCpu.AppVersion;
            return answer;
        },
        [done = std::move(done)](const TAnswer& answer) { done(answer.Answered, answer.Version); });
}

std::optional<QString> TMaintenanceOperation::StartTool(TToolRun run) {
    // A new runner replaces any earlier one, and the timeout flag is reset for this run.
    FRunner = std::make_unique<TFwUpdateRunner>();
    FToolDone = std::move(run.Done);
    FToolTimedOut = false;
    const auto guard = FGuard;
    TDiagnosticsLog* log = &FController.Log();
    const QString tool = QFileInfo(run.Tool).fileName();
    try {
        FRunner->StartAsync(
            run.Tool, run.Params, run.WorkDir,
            // The steps run only while this operation exists (see Post).
            [this, guard, log, tool](const QString& line) {
                // Runs on the reader thread: the log gets the line at once, tagged with the tool's
                // file name, while the signal is posted to the GUI thread.
                log->Append(tool + QStringLiteral(": ") + line);
                Post(guard, [this, line] { emit toolOutputLine(line); });
            },
            {}, [this, guard](std::uint32_t code) { Post(guard, [this, code] { ToolFinished(code); }); });
    } catch (const std::exception& e) {
        // On a start failure, the time limit never starts and Done is never called; the caller
        // receives the exception text.
        FRunner.reset();
        return QString::fromUtf8(e.what());
    }
    FToolLimit.start(static_cast<int>(ScaledMs(run.TimeLimitMs)));
    return std::nullopt;
}

void TMaintenanceOperation::ToolFinished(std::uint32_t exitCode) {
    FToolLimit.stop();
    // The runner waits for its reader thread, which has only its last line left to deliver.
    FRunner.reset();
    // Done is taken out before the call, so a callback that starts another tool stores its own
    // Done without having it cleared afterwards.
    const auto done = std::move(FToolDone);
    FToolDone = nullptr;
    if (done) done(exitCode, FToolTimedOut);
}

void TMaintenanceOperation::StartProgress(std::uint32_t totalMs) {
    FProgressTotalMs = totalMs;
    FProgressClock.start();
    FProgressValue = 0;
    FProgressVisible = true;
    emit progressChanged();
    FProgressTimer.start();
}

void TMaintenanceOperation::StopProgress() { FProgressTimer.stop(); }

void TMaintenanceOperation::EndProgress() {
    FProgressTimer.stop();
    FProgressValue = 100;
    FProgressVisible = false;
    emit progressChanged();
}

void TMaintenanceOperation::ProgressTick() {
    // Each 100 ms tick replaces the value with ProgressPercent of the elapsed time, the expected
    // total and the current value.
    FProgressValue =
        ProgressPercent(static_cast<std::uint32_t>(FProgressClock.elapsed()), FProgressTotalMs, FProgressValue);
    emit progressChanged();
}

}  // namespace veltramx
