// One maintenance job on the adapter, from its start to a typed result: the base of the
// restart, factory reset, application update and USB-host chip update operations.
//
// An operation borrows the connection controller's transport: commands, closing and
// reopening run as jobs on the controller's device thread, port waits on worker threads,
// a flashing tool's output on its runner's reader thread. Every outcome comes back to the
// GUI thread as a queued step, so the owner's thread never waits. Create, start, cancel and
// destroy it on the GUI thread.
//
// Signals: notice for each step the user is told about on the way, progressChanged for the
// time-driven progress of a tool run, toolOutputLine for each line a tool writes (the lines
// go to the diagnostics log as well), and finished exactly once, after Start has returned.
//
// Every way out cleans up. Cancel stops the waits, ends a running tool together with
// everything it started, removes the extraction folder and finishes with a result that says
// where the adapter is now. Destroying the operation does the same without a result. A tool
// that runs past its time limit is ended, and the result names it as the cause.
#pragma once

#include "device/ConnectionController.h"
#include "maintenance/FirmwarePackage.h"
#include "maintenance/FwUpdateRunner.h"
#include "maintenance/MaintenancePorts.h"
#include "maintenance/MaintenanceResult.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace veltramx {

class TMaintenanceOperation : public QObject {
    Q_OBJECT
public:
    static constexpr int ProgressTickMs = 100;

    ~TMaintenanceOperation() override;

    // What needs no adapter: the tools and files are checked, a package is unpacked. A
    // failure is the result the operation ends with, and nothing has been sent to the
    // adapter. Start runs it unless it has run already.
    std::optional<TMaintenanceResult> Prepare();
    // Runs the operation; finished follows (also when Prepare fails).
    void Start();
    // Ends the operation at once; finished reports ooCancelled and where the adapter is.
    void Cancel();

    bool Running() const { return FStarted && !FResult; }
    const std::optional<TMaintenanceResult>& Result() const { return FResult; }

    bool ProgressVisible() const { return FProgressVisible; }
    int ProgressValue() const { return FProgressValue; }

signals:
    void notice(const QString& name, const QString& title, const QString& text);
    void progressChanged();
    void toolOutputLine(const QString& line);
    void finished(const veltramx::TMaintenanceResult& result);

protected:
    explicit TMaintenanceOperation(TConnectionController& controller, QObject* parent = nullptr);

    virtual std::optional<TMaintenanceResult> DoPrepare() { return std::nullopt; }
    // The operation proper, after a successful Prepare.
    virtual void Run() = 0;
    // The title of the operation's notices (and of its cancel result).
    virtual QString Title() const = 0;

    TConnectionController& Controller() { return FController; }
    TExtractionFolder& Extraction() { return FExtraction; }

    void Notify(const QString& name, const QString& text) { emit notice(name, Title(), text); }
    // Ends the operation with this result (once; later calls are ignored).
    void Finish(TMaintenanceResult result);
    TMaintenanceResult Failure(const QString& name, const QString& text, bool alert = false) const;
    TMaintenanceResult Success(const QString& name, const QString& text) const;

    // Runs `job` on the device thread and `done` with its outcome on the GUI thread; neither
    // runs once the operation has ended. The job must not touch the operation.
    template <class TJob, class TDone>
    void OnDevice(TJob job, TDone done);
    // Runs `work` (port waits; it receives the stop flag) on a worker thread and `done` with
    // its outcome on the GUI thread; `done` does not run once the operation has ended.
    template <class TWork, class TDone>
    void InWorker(TWork work, TDone done);
    // `step` on the GUI thread after `ms` (scaled), unless the operation has ended by then.
    void After(int ms, std::function<void()> step);

    // Opens the controller's transport on `port`; `done` learns whether it opened, and why not.
    void Reopen(const QString& port, std::function<void(bool ok, const QString& reason)> done);
    // Asks the adapter on the open transport for its system information.
    void QueryFirmwareVersion(std::function<void(bool answered, const QString& version)> done);

    // One run of a flashing tool. `done` gets its exit code, or timedOut when the tool ran past
    // `timeLimitMs` (scaled) and was ended. Returns the reason when it could not be started.
    struct TToolRun {
        QString Tool;
        QStringList Params;
        QString WorkDir;
        int TimeLimitMs = 0;
        std::function<void(std::uint32_t exitCode, bool timedOut)> Done;
    };
    std::optional<QString> StartTool(TToolRun run);
    // A tool's exit code as the user sees it: signed, so a cancelled run gives -1073741510.
    static QString ExitCodeText(std::uint32_t exitCode) { return QString::number(static_cast<std::int32_t>(exitCode)); }

    // The progress bar, driven by time: linear up to the expected duration, then creeping
    // towards 99; EndProgress sets 100 and hides it.
    void StartProgress(std::uint32_t totalMs);
    void StopProgress();
    void EndProgress();

private:
    struct TGuard {
        std::mutex Lock;
        TMaintenanceOperation* Operation = nullptr;
        std::atomic<bool> Stopping{false};
    };
    // Queues `step` to the operation's thread from any thread; dropped once it has ended.
    static void Post(const std::shared_ptr<TGuard>& guard, std::function<void()> step);
    void ToolFinished(std::uint32_t exitCode);
    void ProgressTick();

    TConnectionController& FController;
    std::shared_ptr<TGuard> FGuard;
    bool FStarted = false;
    bool FPrepared = false;
    std::optional<TMaintenanceResult> FPrepareFailure;
    std::optional<TMaintenanceResult> FResult;

    // Declared before the runner, so a tool still running is ended before its folder goes.
    TExtractionFolder FExtraction;
    std::unique_ptr<TFwUpdateRunner> FRunner;
    std::function<void(std::uint32_t, bool)> FToolDone;
    QTimer FToolLimit;
    bool FToolTimedOut = false;

    QTimer FProgressTimer;
    QElapsedTimer FProgressClock;
    std::uint32_t FProgressTotalMs = 0;
    bool FProgressVisible = false;
    int FProgressValue = 0;
};

template <class TJob, class TDone>
void TMaintenanceOperation::OnDevice(TJob job, TDone done) {
    const auto guard = FGuard;
    FController.RunOnDeviceThread([guard, job = std::move(job), done = std::move(done)](TDeviceLink& link) mutable {
        if (guard->Stopping) return;
        auto outcome = job(link);
        Post(guard, [done = std::move(done), outcome = std::move(outcome)]() mutable { done(std::move(outcome)); });
    });
}

template <class TWork, class TDone>
void TMaintenanceOperation::InWorker(TWork work, TDone done) {
    const auto guard = FGuard;
    // Detached: it holds only the guard, and its waits end soon after the stop flag is set.
    std::thread([guard, work = std::move(work), done = std::move(done)]() mutable {
        auto outcome = work(&guard->Stopping);
        Post(guard, [done = std::move(done), outcome = std::move(outcome)]() mutable { done(std::move(outcome)); });
    }).detach();
}

}  // namespace veltramx
