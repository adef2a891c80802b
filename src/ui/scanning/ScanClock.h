// The time base of switch scanning: when the highlight moves on by itself and how long
// the select switch has been held. The window runs it on Qt's timers; tests run it on a
// clock they advance by hand, so an automatic scan of a whole window takes no real time.
#pragma once

#include <functional>
#include <memory>

namespace veltramx::scanning {

// A one-shot timer; starting it again replaces the pending call. Its callback runs on the
// thread of the clock (the GUI thread).
class IScanTimer {
public:
    virtual ~IScanTimer() = default;
    virtual void Start(int ms, std::function<void()> callback) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
};

class IScanClock {
public:
    virtual ~IScanClock() = default;
    virtual std::unique_ptr<IScanTimer> NewTimer() = 0;
};

// Qt's timers.
class TSystemScanClock : public IScanClock {
public:
    std::unique_ptr<IScanTimer> NewTimer() override;
};

}  // namespace veltramx::scanning
