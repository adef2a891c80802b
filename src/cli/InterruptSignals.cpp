/*
 * Turns SIGINT and SIGTERM into a call on the Qt event loop. The signal handler writes one byte to
 * a nonblocking pipe, and a socket notifier on the pipe's read end drains it and calls the stored
 * function. The pipe ends and the previous handlers live in file-level statics, so only one
 * instance can work at a time.
 */
#include "cli/InterruptSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace veltramx::cli {
namespace {

// The handler may only write to a pipe; the notifier reads it on the event loop's thread.
int wakeUp[2] = {-1, -1};
struct sigaction previousInt {
}, previousTerm{};

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(wakeUp[1], &byte, 1);
}

}  // namespace

TInterruptSignals::TInterruptSignals(std::function<void()> onInterrupt) : FOnInterrupt(std::move(onInterrupt)) {
    if (::pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot watch for Ctrl+C");
    FNotifier = std::make_unique<QSocketNotifier>(wakeUp[0], QSocketNotifier::Read);
    QObject::connect(FNotifier.get(), &QSocketNotifier::activated, [this] {
        char bytes[16];
        // Drains every pending byte, so that several signals arriving together lead to one
        // callback and the notifier does not fire again for them.
        while (::read(wakeUp[0], bytes, sizeof bytes) > 0) {}
        FOnInterrupt();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, &previousInt);
    ::sigaction(SIGTERM, &action, &previousTerm);
}

TInterruptSignals::~TInterruptSignals() {
    ::sigaction(SIGINT, &previousInt, nullptr);
    ::sigaction(SIGTERM, &previousTerm, nullptr);
    // The notifier is destroyed before the descriptor it watches is closed.
    FNotifier.reset();
    ::close(wakeUp[0]);
    ::close(wakeUp[1]);
    wakeUp[0] = wakeUp[1] = -1;
}

}  // namespace veltramx::cli
