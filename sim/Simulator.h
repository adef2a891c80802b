// Runs the virtual adapter: a pseudo-terminal for the host, the adapter's
// replies on their schedule, re-enumeration, and the control channel on
// standard input. Lines on standard output tell a test what happens:
//   port <path>      the port is up (again) at <path>
//   gone             the port has vanished
//   ok | error <why> the answer to one control command
//   status <facts>   the answer to "status": mode, product, firmware, stored set size,
//                    language, active profile, commands taken, faults, port, host side
#pragma once

#include "Adapter.h"
#include "FakeSysfs.h"
#include "Pty.h"

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace veltramx::sim {

struct TSimOptions {
    std::string LinkPath;
    std::string SysfsRoot;
    // When set, the port is published under this node (a symlink to the pty) instead of
    // /dev/pts/N; "%d" becomes the plug count, giving a new name on each re-enumeration.
    std::string NodePattern;
    int ReenumerateDelayMs = 1000;
};

class TSimulator {
public:
    TSimulator(TAdapter& adapter, TSimOptions options);
    ~TSimulator();

    // Runs until "quit", SIGINT or SIGTERM. Returns the exit code.
    int Run(TMode startMode);

private:
    using Clock = std::chrono::steady_clock;
    struct TScheduled {
        Clock::time_point Due;
        TStep Step;
    };

    void Plug(TMode mode);
    std::string NextNodePath();
    void Unplug();
    void Schedule(const std::vector<TStep>& steps);
    void RunDueSteps();
    void ReadHost();
    void FlushOutput();
    void WatchHostSide();
    void ReadControl();
    void HandleControl(const std::string& line);
    int PollTimeoutMs() const;
    void Say(const std::string& line) const;

    TAdapter& FAdapter;
    TSimOptions FOptions;
    std::unique_ptr<TPty> FPty;
    std::unique_ptr<TFakeSysfs> FSysfs;
    std::deque<TScheduled> FQueue;
    std::optional<Clock::time_point> FPlugAt;
    TMode FPlugMode = TMode::mdApplication;
    std::string FOutput;
    std::string FControl;
    bool FHostOpen = false;
    int FPlugCount = 0;
    bool FControlOpen = true;
    bool FRunning = true;
};

}  // namespace veltramx::sim
