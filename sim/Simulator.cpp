/*
 * Runs the virtual adapter in one poll loop over standard input and the pty master. Bytes from the
 * host go to the adapter's Feed, and the steps it returns are queued with cumulative delays and
 * carried out when due: writes, unplugs, re-enumerations and resumes. Written bytes wait in
 * FOutput until the master accepts them. Plug and Unplug create and destroy the pty and its sysfs
 * entry; a pending re-plug waits in FPlugAt. A signal only sets a flag, which the loop checks on
 * each pass.
 */
#include "Simulator.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include <poll.h>
#include <unistd.h>

namespace veltramx::sim {
namespace {

// The handler writes only this flag, the one kind of object a signal handler may set.
volatile std::sig_atomic_t StopRequested = 0;

void OnStopSignal(int) { StopRequested = 1; }

// While the host has its end closed the master reports a hang-up at once,
// so the host side is looked at again after this pause instead.
constexpr int HostClosedPollMs = 10;

}  // namespace

TSimulator::TSimulator(TAdapter& adapter, TSimOptions options) : FAdapter(adapter), FOptions(std::move(options)) {
    if (!FOptions.SysfsRoot.empty()) FSysfs = std::make_unique<TFakeSysfs>(FOptions.SysfsRoot);
}

TSimulator::~TSimulator() { Unplug(); }

void TSimulator::Say(const std::string& line) const {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

void TSimulator::Plug(TMode mode) {
    // Any pending re-plug is cancelled; if a port already exists nothing else happens.
    FPlugAt.reset();
    if (FPty) return;
    const std::string node = NextNodePath();
    // A node path takes the place of LinkPath as the symlink to the pty.
    FPty = std::make_unique<TPty>(node.empty() ? FOptions.LinkPath : node);
    FAdapter.Boot(mode);
    // The host counts as closed until WatchHostSide sees its end open.
    FHostOpen = false;
    if (FSysfs) FSysfs->Publish(FPty->Number(), FAdapter.ProductId(), node);
    Say("port " + (node.empty() ? FPty->Path() : node));
}

std::string TSimulator::NextNodePath() {
    ++FPlugCount;
    std::string node = FOptions.NodePattern;
    // Only the first "%d" is replaced: pattern "/tmp/vmx%d" on the third plug gives "/tmp/vmx3";
    // an empty pattern gives an empty path.
    if (const size_t at = node.find("%d"); at != std::string::npos) node.replace(at, 2, std::to_string(FPlugCount));
    return node;
}

void TSimulator::Unplug() {
    if (!FPty) return;
    // The sysfs entry goes first: whoever sees the hang-up finds it gone.
    if (FSysfs) FSysfs->Withdraw();
    FPty.reset();
    // Output and queued steps of the old connection are dropped, so none of them reaches a later
    // port.
    FOutput.clear();
    FQueue.clear();
    FAdapter.HostClosed();
    Say("gone");
}

void TSimulator::Schedule(const std::vector<TStep>& steps) {
    // New steps start after the last queued one, so a later reply never overtakes an earlier one.
    // Example: an empty queue and delays 0, 100, 100 give due times now, now+100 and now+200.
    Clock::time_point due = FQueue.empty() ? Clock::now() : std::max(Clock::now(), FQueue.back().Due);
    for (const TStep& step : steps) {
        due += std::chrono::milliseconds(step.DelayMs);
        FQueue.push_back({due, step});
    }
}

void TSimulator::RunDueSteps() {
    const auto now = Clock::now();
    // A due re-plug comes before the queue, so steps scheduled by Boot run on the new port.
    if (FPlugAt && *FPlugAt <= now) Plug(FPlugMode);
    while (!FQueue.empty() && FQueue.front().Due <= now) {
        const TStep step = FQueue.front().Step;
        FQueue.pop_front();
        switch (step.Kind) {
        case TStep::skWrite:
            FOutput += step.Bytes;
            FlushOutput();
            break;
        case TStep::skUnplug: Unplug(); break;
        case TStep::skReenumerate:
            Unplug();
            FPlugMode = step.Mode;
            FPlugAt = Clock::now() + std::chrono::milliseconds(FOptions.ReenumerateDelayMs);
            break;
        case TStep::skResume: Schedule(FAdapter.Resume()); break;
        }
        // Once a step has removed the port, the rest waits; Unplug has already emptied the queue.
        if (!FPty) return;
    }
}

void TSimulator::FlushOutput() {
    while (FPty && !FOutput.empty()) {
        const ssize_t n = ::write(FPty->MasterFd(), FOutput.data(), FOutput.size());
        if (n <= 0) return;  // full: POLLOUT tells when to go on
        // A short write leaves the rest in FOutput, and the loop tries again.
        FOutput.erase(0, static_cast<size_t>(n));
    }
}

void TSimulator::ReadHost() {
    char buffer[4096];
    const ssize_t n = ::read(FPty->MasterFd(), buffer, sizeof buffer);
    if (n > 0) Schedule(FAdapter.Feed(buffer, static_cast<size_t>(n)));
}

void TSimulator::WatchHostSide() {
    pollfd p{FPty->MasterFd(), POLLIN, 0};
    ::poll(&p, 1, 0);
    // With no host on the slave the master reports POLLHUP; POLLIN alongside it still counts as
    // open, so data already sent can be read.
    const bool open = !(p.revents & POLLHUP) || (p.revents & POLLIN);
    // Only the change from open to closed drops pending output and tells the adapter.
    if (FHostOpen && !open) {
        FOutput.clear();
        FAdapter.HostClosed();
    }
    FHostOpen = open;
}

void TSimulator::ReadControl() {
    char buffer[1024];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
        // End of input or a real error stops polling standard input; EAGAIN and EINTR keep it.
        if (n == 0 || (errno != EAGAIN && errno != EINTR)) FControlOpen = false;
        return;
    }
    FControl.append(buffer, static_cast<size_t>(n));
    // Complete lines are handled; a partial line stays in FControl until its newline arrives.
    for (size_t end; (end = FControl.find('\n')) != std::string::npos;) {
        std::string line = FControl.substr(0, end);
        FControl.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) HandleControl(line);
    }
}

void TSimulator::HandleControl(const std::string& line) {
    const size_t space = line.find(' ');
    const std::string verb = line.substr(0, space);
    const std::string arg = space == std::string::npos ? std::string() : line.substr(space + 1);
    if (verb == "fault") {
        const auto fault = ParseFault(arg);
        if (!fault) return Say("error unknown fault: " + arg);
        FAdapter.Faults().Add(*fault);
    } else if (verb == "clear") {
        FAdapter.Faults().Clear(arg);
        // Clearing every fault or the stall fault resumes a stalled adapter and schedules what it
        // returns.
        if (arg.empty() || arg == "stall") Schedule(FAdapter.Resume());
    } else if (verb == "fw" && !arg.empty()) {
        FAdapter.SetFirmwareVersion(arg);
    } else if (verb == "unplug") {
        FPlugAt.reset();
        Unplug();
    } else if (verb == "plug") {
        Plug(TMode::mdApplication);
    } else if (verb == "restart") {
        Unplug();
        FPlugMode = TMode::mdApplication;
        // Like a re-enumeration step: the port stays away for ReenumerateDelayMs, then returns in
        // application mode.
        FPlugAt = Clock::now() + std::chrono::milliseconds(FOptions.ReenumerateDelayMs);
    } else if (verb == "status") {
        // Status and errors answer with their own line and no "ok".
        return Say("status " + FAdapter.Status() + " port=" + (FPty ? FPty->Path() : std::string("none")) +
                   " host=" + (FPty && FHostOpen ? "open" : "closed"));
    } else if (verb == "quit") {
        FRunning = false;
    } else {
        return Say("error unknown command: " + line);
    }
    Say("ok");
}

int TSimulator::PollTimeoutMs() const {
    auto next = Clock::time_point::max();
    if (!FQueue.empty()) next = FQueue.front().Due;
    if (FPlugAt) next = std::min(next, *FPlugAt);
    int timeout = -1;
    if (next != Clock::time_point::max()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
        // One millisecond is added because the cast truncates: 2.5 ms left gives 2, then 3, so
        // poll does not wake just before the step is due. The value is kept between 0 and 60000.
        timeout = static_cast<int>(std::clamp<long long>(left + 1, 0, 60000));
    }
    // While the host side is closed, it is checked again at least every 10 ms.
    if (FPty && !FHostOpen) timeout = timeout < 0 ? HostClosedPollMs : std::min(timeout, HostClosedPollMs);
    return timeout;
}

int TSimulator::Run(TMode startMode) {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    // A write to a closed pipe, such as standard output whose reader has gone, then returns an
    // error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    Plug(startMode);
    while (FRunning && !StopRequested) {
        if (FPty) WatchHostSide();
        pollfd fds[2];
        nfds_t count = 0;
        int controlIndex = -1, hostIndex = -1;
        if (FControlOpen) {
            controlIndex = static_cast<int>(count);
            fds[count++] = {STDIN_FILENO, POLLIN, 0};
        }
        // A stalled adapter leaves what the host sends in the port's buffer.
        const short events = static_cast<short>((FAdapter.Stalled() ? 0 : POLLIN) | (FOutput.empty() ? 0 : POLLOUT));
        // The master is polled only while the host is open, since a hung-up master would wake poll
        // at once.
        if (FPty && FHostOpen && events) {
            hostIndex = static_cast<int>(count);
            fds[count++] = {FPty->MasterFd(), events, 0};
        }
        const int ready = ::poll(fds, count, PollTimeoutMs());
        // Any poll failure other than a signal ends the run with exit code 1.
        if (ready < 0 && errno != EINTR) return 1;
        if (ready > 0 && controlIndex >= 0 && fds[controlIndex].revents) ReadControl();
        if (ready > 0 && hostIndex >= 0 && FPty) {
            if (fds[hostIndex].revents & POLLIN) ReadHost();
            if (fds[hostIndex].revents & POLLOUT) FlushOutput();
        }
        RunDueSteps();
    }
    return 0;
}

}  // namespace veltramx::sim
