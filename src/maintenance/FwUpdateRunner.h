// Runs one external flashing tool as a child process and reports what it writes.
//
// Standard output and standard error share one pipe; a reader thread of the runner cuts
// the text into lines, derives a percentage from redrawn progress lines (ended by CR) and
// raises the three callbacks on that thread, in the order the output arrives. The owner
// moves them to its own thread. Arguments go to the tool as a list, never through a shell.
//
// One runner serves one run. The destructor waits for the reader thread (cancelling a
// run that is still going), so the owner may destroy the runner from a step that the
// finish callback queued.
#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace veltramx {

// The tool could not be started; the message names the executable and the system's reason.
class ERunnerStartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Removes terminal control sequences (ESC [ ... final) and control characters other than
// TAB, LF and CR.
QString SanitizeLine(const QString& text);

// The percentage a cleaned piece of output carries: "45%", "512 KiB / 1 MiB", "3/4".
// The first form found decides; a value it rejects (such as 150%) gives none.
std::optional<int> ParseProgress(const QString& text);

class TFwUpdateRunner {
public:
    using TOnLine = std::function<void(const QString& line)>;
    using TOnProgress = std::function<void(int percent)>;
    using TOnFinished = std::function<void(std::uint32_t exitCode)>;

    static constexpr std::uint32_t CancelledExitCode = 0xC000013A;
    static constexpr std::uint32_t UnknownExitCode = 0xFFFFFFFF;
    // The child closed its output but was still running when it ended.
    static constexpr std::uint32_t StillActiveExitCode = 259;
    static constexpr int ReadBlock = 4096;
    static constexpr int MaxHeldChars = 4096;
    static constexpr int KeptChars = 2048;

    TFwUpdateRunner();
    ~TFwUpdateRunner();
    TFwUpdateRunner(const TFwUpdateRunner&) = delete;
    TFwUpdateRunner& operator=(const TFwUpdateRunner&) = delete;

    // Starts the tool in WorkDir and the reader thread, and returns at once. Throws
    // ERunnerStartError ("Could not start <Exe>: <reason>") when the tool cannot be
    // started; then no callback follows. Any callback may be empty.
    void StartAsync(const QString& exe, const QStringList& params, const QString& workDir, TOnLine onLine,
                    TOnProgress onProgress, TOnFinished onFinished);
    // Ends the child (and what it started); the finish callback reports CancelledExitCode.
    void Cancel();

private:
    void LaunchProcess(const QString& exe, const QStringList& params, const QString& workDir);
    void ReadLoop();
    void ProcessChunk(const char* data, int size);
    void ReportProgress(int percent);
    std::uint32_t ReadExitCode();

    std::mutex FChildLock;  // the pid may only be signalled while it is not yet reaped
    pid_t FPid = -1;
    bool FReaped = false;
    int FReadPipe = -1;
    std::atomic<bool> FCancel{false};
    int FLastPct = -1;
    TOnLine FOnLine;
    TOnProgress FOnProgress;
    TOnFinished FOnFinished;
    QString FBuf;
    QStringDecoder FDecoder{QStringDecoder::Utf8};
    std::thread FReader;
};

}  // namespace veltramx
