/*
 * Starts the flashing tool with fork and execv, joins its standard output and error on one pipe,
 * and reads that pipe on a thread of its own. StartAsync stores the callbacks. LaunchProcess
 * creates the child and waits until exec has either succeeded or sent back its errno. ReadLoop
 * then polls the pipe, hands each block to ProcessChunk and, once the pipe closes or a cancel is
 * seen, reaps the child through ReadExitCode. FChildLock guards the pid and its reaped flag, which
 * Cancel, ReadExitCode and the destructor share across the owner's thread and the reader thread.
 */
#include "maintenance/FwUpdateRunner.h"

#include "maintenance/MaintenanceTexts.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace veltramx {

namespace {

// The reader wakes at least this often, so it notices a cancel even while the tool prints nothing.
constexpr int PollMs = 50;
// Between the child closing its output at exit and becoming reapable lies a short moment;
// a tool that has just finished must not be taken for one that is still running.
constexpr auto ExitGrace = std::chrono::milliseconds(300);

// Matches ESC [ followed by parameter bytes (digits, ';', '?'), optional intermediate bytes and
// one final byte from '@' to '~', such as the colour switch ESC[32m or the line erase ESC[2K.
const QRegularExpression& ControlSequence() {
    static const QRegularExpression re(QStringLiteral("\\x1B\\[[0-9;?]*[ -/]*[@-~]"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression& ControlCharacter() {
    static const QRegularExpression re(QStringLiteral("[\\x00-\\x08\\x0B-\\x0C\\x0E-\\x1F]"));
    return re;
}

// Up to three digits before '%', with optional space between: "45 %" gives 45, while "150%" is
// captured as 150 and then rejected by ParseProgress.
const QRegularExpression& PercentForm() {
    static const QRegularExpression re(QStringLiteral("(\\d{1,3})\\s*%"), QRegularExpression::CaseInsensitiveOption);
    return re;
}

// Two sizes with units, separated by a slash, as in "512 KiB / 1 MiB"; the units are matched
// without regard to case, so "kb" counts as KB.
const QRegularExpression& SizeForm() {
    static const QRegularExpression re(
        QStringLiteral(
            "([0-9]+(?:[.,][0-9]+)?)\\s*(B|KB|MB|KiB|MiB)\\s*/\\s*([0-9]+(?:[.,][0-9]+)?)\\s*(B|KB|MB|KiB|MiB)"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression& FractionForm() {
    static const QRegularExpression re(QStringLiteral("([0-9]+(?:[.,][0-9]+)?)\\s*/\\s*([0-9]+(?:[.,][0-9]+)?)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// Comma or full stop as decimal separator, whatever the user's locale; -1 when not a number.
double NumberOf(const QString& text) {
    // Example: "1,5" becomes "1.5" and gives 1.5; text that is not a number gives -1, which
    // Percentage then refuses as a negative amount.
    QString normalised = text;
    normalised.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = normalised.toDouble(&ok);
    return ok ? value : -1;
}

// Decimal units count in thousands and binary ones in 1024s; "B" and anything else count 1.
// Example: 512 KiB gives 524288.
double UnitFactor(const QString& unit) {
    const QString upper = unit.toUpper();
    if (upper == QLatin1String("KB")) return 1000;
    if (upper == QLatin1String("MB")) return 1000000;
    if (upper == QLatin1String("KIB")) return 1024;
    if (upper == QLatin1String("MIB")) return 1048576;
    return 1;
}

// Rounded half to even, at most 100; none when the ratio makes no sense.
std::optional<int> Percentage(double done, double total) {
    // A negative amount, including NumberOf's -1, or a total of zero gives none. Example: 3 of 4
    // gives 75, 1 of 8 is 12.5 and rounds to 12 under the default rounding mode, and 5 of 4 is
    // capped at 100.
    if (done < 0 || total <= 0) return std::nullopt;
    const double rounded = std::nearbyint(done / total * 100.0);
    return static_cast<int>(std::min(rounded, 100.0));
}

// Strips every character up to U+0020 from both ends, spaces included, so "  done \t" becomes
// "done"; whitespace inside the text stays.
QString TrimControl(const QString& text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && text.at(begin).unicode() <= 32) ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32) --end;
    return text.mid(begin, end - begin);
}

// A normal exit reports the tool's own status, even after a cancel. A child ended by a signal
// counts as cancelled only when FCancel is set; otherwise SIGSEGV (11), for example, gives 139.
std::uint32_t ExitCodeOf(int status, bool cancelled) {
    if (WIFEXITED(status)) return static_cast<std::uint32_t>(WEXITSTATUS(status));
    if (cancelled) return TFwUpdateRunner::CancelledExitCode;
    // Ended by a signal of someone else: a failure, in the shell's numbering.
    if (WIFSIGNALED(status)) return 128u + static_cast<std::uint32_t>(WTERMSIG(status));
    return TFwUpdateRunner::UnknownExitCode;
}

QString SystemMessage(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

}  // namespace

// Escape sequences are removed first: removing ESC alone, as a control character, would leave
// their visible rest such as "[32m" in the line.
QString SanitizeLine(const QString& text) {
    QString cleaned = text;
    cleaned.remove(ControlSequence());
    cleaned.remove(ControlCharacter());
    return cleaned;
}

// The forms are tried in order: percent, then sizes with units, then a bare fraction. "45%" gives
// 45, "512 KiB / 1 MiB" gives 50 and "3/4" gives 75; a text holding "150%" gives none even when a
// fraction follows.
std::optional<int> ParseProgress(const QString& text) {
    if (const auto m = PercentForm().match(text); m.hasMatch()) {
        bool ok = false;
        const int value = m.captured(1).toInt(&ok);
        if (ok && value >= 0 && value <= 100) return value;
        return std::nullopt;
    }
    if (const auto m = SizeForm().match(text); m.hasMatch()) {
        return Percentage(NumberOf(m.captured(1)) * UnitFactor(m.captured(2)),
                          NumberOf(m.captured(3)) * UnitFactor(m.captured(4)));
    }
    if (const auto m = FractionForm().match(text); m.hasMatch()) {
        return Percentage(NumberOf(m.captured(1)), NumberOf(m.captured(2)));
    }
    return std::nullopt;
}

TFwUpdateRunner::TFwUpdateRunner() = default;

TFwUpdateRunner::~TFwUpdateRunner() {
    if (FReader.joinable()) {
        // Destroyed while the tool still runs (the program is closing): end it rather than hang.
        Cancel();
        FReader.join();
    }
    // Covers a pipe that ReadLoop did not close; after ReadLoop it is already -1.
    if (FReadPipe >= 0) ::close(FReadPipe);
    std::lock_guard lock(FChildLock);
    // waitpid with WNOHANG returns 0 only while the child still runs; a child that has ended in
    // the meantime is reaped by this very call.
    if (FPid > 0 && !FReaped && ::waitpid(FPid, nullptr, WNOHANG) == 0) {
        // A tool that closed its output but runs on is reaped in the background when it ends.
        std::thread([pid = FPid] { ::waitpid(pid, nullptr, 0); }).detach();
    }
}

void TFwUpdateRunner::StartAsync(const QString& exe, const QStringList& params, const QString& workDir, TOnLine onLine,
                                 TOnProgress onProgress, TOnFinished onFinished) {
    // Callbacks and per-run state are set before the launch, so the reader thread sees them from
    // its first block. When LaunchProcess throws, no thread starts and no callback is ever called.
    FOnLine = std::move(onLine);
    FOnProgress = std::move(onProgress);
    FOnFinished = std::move(onFinished);
    FCancel = false;
    FLastPct = -1;
    FBuf.clear();
    LaunchProcess(exe, params, workDir);
    FReader = std::thread([this] { ReadLoop(); });
}

void TFwUpdateRunner::LaunchProcess(const QString& exe, const QStringList& params, const QString& workDir) {
    const auto fail = [&exe](int code) {
        throw ERunnerStartError(
            TMaintenanceText::tr("Could not start %1: %2").arg(exe, SystemMessage(code)).toStdString());
    };
    // Everything the child needs is prepared before fork: after it only system calls run.
    // The child changes into WorkDir before it starts the tool: a relative path would then
    // name another file, so it is made absolute here.
    QString program = QFileInfo(exe).absoluteFilePath();
    // A bare name is looked up on PATH; when it is not found there, the name resolved against the
    // current folder is kept.
    if (!exe.contains(QLatin1Char('/'))) {
        const QString found = QStandardPaths::findExecutable(exe);
        if (!found.isEmpty()) program = found;
    }
    const QByteArray programPath = QFile::encodeName(program);
    const QByteArray workDirName = QFile::encodeName(workDir);
    std::vector<QByteArray> args{QFile::encodeName(QFileInfo(program).fileName())};
    for (const QString& p : params) args.push_back(p.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int output[2], errorReport[2];
    // Both pipes are close-on-exec, so the child's write end of errorReport closes by itself when
    // execv succeeds; that is how the parent tells success from failure.
    if (::pipe2(output, O_CLOEXEC) != 0) fail(errno);
    if (::pipe2(errorReport, O_CLOEXEC) != 0) {
        const int code = errno;
        ::close(output[0]);
        ::close(output[1]);
        fail(code);
    }
    // The child's standard input comes from /dev/null, so a tool that asks for input reads end of
    // file instead of waiting. If the open fails, stdin is left as inherited.
    const int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);

    const pid_t pid = ::fork();
    if (pid == 0) {
        // The child: its own process group, so a cancel reaches whatever the tool starts.
        ::setpgid(0, 0);
        if (devNull >= 0) ::dup2(devNull, STDIN_FILENO);
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(output[1], STDERR_FILENO);
        // An empty WorkDir leaves the child in the parent's current folder. A failed chdir or
        // execv writes its errno into errorReport and ends with _exit(127), which skips the atexit
        // handlers and stream flushing inherited from the parent.
        if (!workDirName.isEmpty() && ::chdir(workDirName.constData()) != 0) {
            const int code = errno;
            [[maybe_unused]] const auto n = ::write(errorReport[1], &code, sizeof code);
            ::_exit(127);
        }
        ::execv(programPath.constData(), argv.data());
        const int code = errno;
        [[maybe_unused]] const auto n = ::write(errorReport[1], &code, sizeof code);
        ::_exit(127);
    }
    // errno is saved at once because the close calls below may overwrite it.
    const int forkError = errno;
    if (devNull >= 0) ::close(devNull);
    ::close(output[1]);
    ::close(errorReport[1]);
    if (pid < 0) {
        ::close(output[0]);
        ::close(errorReport[0]);
        fail(forkError);
    }
    // The parent's own write end is already closed, so this read returns 0 (end of file) once exec
    // has succeeded, or sizeof(int) bytes of errno when chdir or execv failed. Without that close
    // the read would wait forever.
    int childError = 0;
    ssize_t n;
    do n = ::read(errorReport[0], &childError, sizeof childError);
    while (n < 0 && errno == EINTR);
    ::close(errorReport[0]);
    // Here the child has already called _exit, so waitpid returns promptly and reaps it.
    if (n == static_cast<ssize_t>(sizeof childError)) {
        ::close(output[0]);
        ::waitpid(pid, nullptr, 0);
        fail(childError);
    }
    std::lock_guard lock(FChildLock);
    FPid = pid;
    FReaped = false;
    FReadPipe = output[0];
}

void TFwUpdateRunner::Cancel() {
    FCancel = true;
    std::lock_guard lock(FChildLock);
    // The negative pid signals the whole process group that setpgid made in the child, so the
    // programs the tool started are killed too. FReaped is checked under the lock because a pid
    // that has been reaped may already belong to another process.
    if (FPid > 0 && !FReaped) ::kill(-FPid, SIGKILL);
}

void TFwUpdateRunner::ReadLoop() {
    bool callbacksOk = true;
    try {
        char block[ReadBlock];
        // FCancel is checked on every pass, and the poll timeout of PollMs bounds how long a
        // cancel waits. An interrupted poll or read is retried; any other poll error, end of file
        // or read error ends the loop.
        while (!FCancel) {
            pollfd p{FReadPipe, POLLIN, 0};
            const int ready = ::poll(&p, 1, PollMs);
            if (ready < 0 && errno != EINTR) break;
            if (ready <= 0) continue;
            const ssize_t n = ::read(FReadPipe, block, sizeof block);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;  // the pipe broke: every writer has gone
            ProcessChunk(block, static_cast<int>(n));
        }
    } catch (...) {
        // A callback failed: stop reading, but the owner still learns that the run is over.
        callbacksOk = false;
    }
    ::close(FReadPipe);
    // Set to -1 so the destructor does not close the descriptor a second time.
    FReadPipe = -1;
    const std::uint32_t exitCode = ReadExitCode();
    try {
        // After a successful run with working callbacks, progress is completed to 100 when the
        // last report was lower, such as 97. Exceptions from these final callbacks are swallowed
        // because the thread has no one to pass them to.
        if (callbacksOk && exitCode == 0 && FLastPct < 100 && FOnProgress) FOnProgress(100);
        if (FOnFinished) FOnFinished(exitCode);
        // Text left without a final CR or LF is passed on only after the finish callback.
        if (callbacksOk && !FBuf.isEmpty() && FOnLine) FOnLine(SanitizeLine(FBuf));
        FBuf.clear();
    } catch (...) {}
}

std::uint32_t TFwUpdateRunner::ReadExitCode() {
    // The deadline is fixed before the lock is taken, and waitpid is retried every 5 ms until
    // then. Example: a tool that closed its pipe and still runs 300 ms later gives
    // StillActiveExitCode, or CancelledExitCode after a cancel; the destructor then reaps it.
    const auto deadline = std::chrono::steady_clock::now() + ExitGrace;
    std::lock_guard lock(FChildLock);
    // No child was ever launched.
    if (FPid <= 0) return UnknownExitCode;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(FPid, &status, WNOHANG);
        if (done == FPid) {
            FReaped = true;
            return ExitCodeOf(status, FCancel);
        }
        if (done < 0 && errno != EINTR) return UnknownExitCode;
        if (std::chrono::steady_clock::now() >= deadline) return FCancel ? CancelledExitCode : StillActiveExitCode;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void TFwUpdateRunner::ProcessChunk(const char* data, int size) {
    // The decoder keeps its state between blocks, so a UTF-8 character split across two reads is
    // decoded once its remaining bytes arrive.
    FBuf += FDecoder.decode(QByteArrayView(data, size));
    // Pieces ended by CR are handled first, and only they are parsed for progress. For "45%\r\n"
    // this loop reports "45%", and the remaining "\n" then gives an empty line, which is dropped.
    for (qsizetype cr; (cr = FBuf.indexOf(QLatin1Char('\r'))) >= 0;) {
        const QString piece = SanitizeLine(FBuf.left(cr));
        FBuf.remove(0, cr + 1);
        if (piece.isEmpty()) continue;
        if (const auto percent = ParseProgress(piece)) ReportProgress(*percent);
        if (FOnLine) FOnLine(piece);
    }
    for (qsizetype lf; (lf = FBuf.indexOf(QLatin1Char('\n'))) >= 0;) {
        // Lines ended by LF are trimmed of surrounding spaces and control characters but are not
        // parsed for progress.
        const QString line = TrimControl(SanitizeLine(FBuf.left(lf)));
        FBuf.remove(0, lf + 1);
        if (!line.isEmpty() && FOnLine) FOnLine(line);
    }
    // A tool that prints without CR or LF would otherwise grow the buffer without limit: past 4096
    // characters, only the last 2048 are kept.
    if (FBuf.size() > MaxHeldChars) FBuf = FBuf.right(KeptChars);
}

void TFwUpdateRunner::ReportProgress(int percent) {
    // Progress never goes back within a run: after 60, a later 40 is ignored. The first report is
    // taken whatever its value, since FLastPct starts at -1.
    if (FLastPct >= 0 && percent < FLastPct) return;
    FLastPct = percent;
    if (FOnProgress) FOnProgress(percent);
}

}  // namespace veltramx
