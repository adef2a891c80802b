#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <deque>

namespace veltramx::test {

// Runs veltramx-sim, the virtual adapter, for one test.
//
//   TSimProcess sim({"--set", "1"});        // starts it and waits for its port
//   port.SetPortName(sim.PortPath());       // /dev/pts/N
//   sim.Control("fault silence");           // true when the simulator said "ok"
//   sim.Control("unplug");  sim.WaitGone();
//   sim.Control("plug");    sim.WaitForPort();
//
// The arguments are the simulator's own options (see veltramx-sim --help):
// --sysfs DIR, --state FILE, --set ID, --fw-version, --fault SPEC,
// --reenum-delay MS, ... The program is $VELTRAMX_BUILD_DIR/sim/veltramx-sim
// when that variable is set (ctest sets it), else the one this build made.
// Failures to start or to get an answer throw std::runtime_error. The
// destructor stops the simulator.
class TSimProcess {
public:
    static constexpr int DefaultTimeoutMs = 5000;

    explicit TSimProcess(const QStringList& arguments = {});
    ~TSimProcess();
    TSimProcess(const TSimProcess&) = delete;
    TSimProcess& operator=(const TSimProcess&) = delete;

    // The port as last announced; empty while the port is gone.
    QString PortPath();

    // Sends one control line (fault SPEC, clear [NAME], fw X.Y.Z, unplug,
    // plug, restart, status, quit) and waits for its answer: true for "ok".
    bool Control(const QString& command);
    // The simulator's "status" line without the word "status", e.g.
    // "mode=application product=8015 firmware=1.2.0 set=411 ...".
    QString Status();
    // How often the simulator has taken the command so far, e.g. Received("GETPROFSET").
    int Received(const QString& command);

    // Waits until the port is up (at once if it is); returns its path, empty
    // on time-out. After a restart the simulator reports the port gone
    // before it answers, so Control("restart") then WaitForPort() gets the
    // new port; after a device command that re-enumerates, WaitGone() first.
    QString WaitForPort(int timeoutMs = DefaultTimeoutMs);
    // Waits until the port has vanished (unplug, restart).
    bool WaitGone(int timeoutMs = DefaultTimeoutMs);

    // Stops the simulator ("quit", then kill if it does not end).
    void Stop();

    static QString ExecutablePath();

private:
    // Reads stdout until a line that is not a port event arrives; empty on time-out.
    QString NextAnswer(int timeoutMs);
    bool ReadLines(int timeoutMs);
    void TakeLines();

    QProcess FProcess;
    QString FPortPath;
    int FGoneSeen = 0;
    QByteArray FPending;
    std::deque<QString> FAnswers;
};

}  // namespace veltramx::test
