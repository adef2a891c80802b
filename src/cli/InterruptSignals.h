// Ctrl+C (SIGINT) and SIGTERM during a long command: instead of ending the process on the
// spot (which would leave a flashing tool running, a half-unpacked package or a partial
// download behind), they call a function on the event loop's thread, which cancels the work
// so that it cleans up and reports. The previous handlers come back with the destructor.
// One instance at a time.
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace veltramx::cli {

class TInterruptSignals {
public:
    explicit TInterruptSignals(std::function<void()> onInterrupt);
    ~TInterruptSignals();
    TInterruptSignals(const TInterruptSignals&) = delete;
    TInterruptSignals& operator=(const TInterruptSignals&) = delete;

private:
    std::function<void()> FOnInterrupt;
    std::unique_ptr<QSocketNotifier> FNotifier;
};

}  // namespace veltramx::cli
