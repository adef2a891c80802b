/*
 * Runs the simulator as a child process and talks to it in text lines over its standard input and
 * output. TakeLines sorts each complete output line into the port path ("port …"), an unplug count
 * ("gone") or a queue of answers. The waiting methods keep reading until their state changes or
 * their deadline passes. Control and Status write a command and take the next queued answer, so
 * answers are matched to commands by order alone. The constructor throws unless a port is
 * announced.
 */
#include "support/SimProcess.h"

#include <QDeadlineTimer>

#include <stdexcept>

namespace veltramx::test {

QString TSimProcess::ExecutablePath() {
    const QString buildDir = qEnvironmentVariable("VELTRAMX_BUILD_DIR");
    // A non-empty VELTRAMX_BUILD_DIR takes precedence over the path compiled in as
    // VELTRAMX_SIM_PATH.
    if (!buildDir.isEmpty()) return buildDir + QStringLiteral("/sim/veltramx-sim");
    return QStringLiteral(VELTRAMX_SIM_PATH);
}

TSimProcess::TSimProcess(const QStringList& arguments) {
    // The simulator's error output is passed through to the test's own, while standard output is
    // kept for the protocol.
    FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FProcess.start(ExecutablePath(), arguments);
    if (!FProcess.waitForStarted(DefaultTimeoutMs))
        throw std::runtime_error("cannot start " + ExecutablePath().toStdString());
    if (WaitForPort().isEmpty()) {
        // Stopped here because a constructor that throws never runs the destructor.
        Stop();
        throw std::runtime_error("veltramx-sim announced no port");
    }
}

TSimProcess::~TSimProcess() { Stop(); }

QString TSimProcess::PortPath() {
    // Buffered lines are taken first, so the result is the latest announcement, or empty after
    // "gone".
    TakeLines();
    return FPortPath;
}

bool TSimProcess::ReadLines(int timeoutMs) {
    // An event loop may have buffered output already; waiting would miss it.
    if (FProcess.bytesAvailable() == 0 && !FProcess.waitForReadyRead(timeoutMs)) return false;
    TakeLines();
    return true;
}

void TSimProcess::TakeLines() {
    FPending += FProcess.readAllStandardOutput();
    // A partial line waits in FPending for its newline: "port /p\ngo" sets the port to "/p" and
    // keeps "go".
    for (qsizetype end; (end = FPending.indexOf('\n')) >= 0;) {
        const QString line = QString::fromUtf8(FPending.left(end)).trimmed();
        FPending.remove(0, end + 1);
        if (line.startsWith(QLatin1String("port "))) {
            FPortPath = line.mid(5);
        } else if (line == QLatin1String("gone")) {
            FPortPath.clear();
            ++FGoneSeen;
        } else if (!line.isEmpty()) {
            FAnswers.push_back(line);
        }
    }
}

QString TSimProcess::NextAnswer(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (FAnswers.empty()) {
        // Returns empty when the time is up or no more output arrives within the remaining time.
        if (deadline.hasExpired() || !ReadLines(static_cast<int>(deadline.remainingTime()))) return {};
    }
    QString answer = FAnswers.front();
    FAnswers.pop_front();
    return answer;
}

bool TSimProcess::Control(const QString& command) {
    if (FProcess.state() != QProcess::Running) return false;
    FProcess.write((command + QLatin1Char('\n')).toUtf8());
    FProcess.waitForBytesWritten(DefaultTimeoutMs);
    const QString answer = NextAnswer(DefaultTimeoutMs);
    // An empty answer means none came in time. Any answer other than "ok" yields false.
    if (answer.isEmpty()) throw std::runtime_error("veltramx-sim did not answer " + command.toStdString());
    return answer == QLatin1String("ok");
}

QString TSimProcess::Status() {
    FProcess.write("status\n");
    FProcess.waitForBytesWritten(DefaultTimeoutMs);
    const QString answer = NextAnswer(DefaultTimeoutMs);
    if (!answer.startsWith(QLatin1String("status "))) throw std::runtime_error("veltramx-sim gave no status");
    return answer.mid(7);
}

int TSimProcess::Received(const QString& command) {
    // "... commands=GETPROFSET:13,SYSINFO:13 faults=..."
    const QString counts = Status().section(QStringLiteral(" commands="), 1).section(QLatin1Char(' '), 0, 0);
    for (const QString& entry : counts.split(QLatin1Char(',')))
        if (entry.section(QLatin1Char(':'), 0, 0) == command) return entry.section(QLatin1Char(':'), 1).toInt();
    return 0;
}

QString TSimProcess::WaitForPort(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    TakeLines();
    while (FPortPath.isEmpty()) {
        if (deadline.hasExpired() || !ReadLines(static_cast<int>(deadline.remainingTime()))) return {};
    }
    return FPortPath;
}

bool TSimProcess::WaitGone(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    // Only a "gone" seen after this call counts. An already empty port path returns true at once.
    const int seen = FGoneSeen;
    while (FGoneSeen == seen && !FPortPath.isEmpty()) {
        if (deadline.hasExpired() || !ReadLines(static_cast<int>(deadline.remainingTime()))) return false;
    }
    return true;
}

void TSimProcess::Stop() {
    // The simulator is asked to quit and its input is closed. It is killed if it has not finished
    // within 2 s.
    if (FProcess.state() == QProcess::NotRunning) return;
    FProcess.write("quit\n");
    FProcess.closeWriteChannel();
    if (!FProcess.waitForFinished(2000)) {
        FProcess.kill();
        FProcess.waitForFinished(2000);
    }
    // With the port path cleared, WaitGone returns true at once after Stop.
    FPortPath.clear();
}

}  // namespace veltramx::test
