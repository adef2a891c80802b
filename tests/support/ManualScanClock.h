// A scanning clock that moves only when the test advances it: timers fire in the order
// they fall due, inside Advance, so an automatic scan of a whole window takes no real time.
#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "ui/scanning/ScanClock.h"

namespace veltramx::test {

class TManualScanClock : public scanning::IScanClock {
public:
    std::unique_ptr<scanning::IScanTimer> NewTimer() override { return std::make_unique<TTimer>(*this); }

    long long Now() const { return FNow; }

    // Milliseconds until the next timer falls due; -1 when none is running.
    long long NextDueIn() const {
        long long next = std::numeric_limits<long long>::max();
        for (const TTimer* timer : FTimers)
            if (timer->FActive) next = std::min(next, timer->FDue);
        return next == std::numeric_limits<long long>::max() ? -1 : next - FNow;
    }

    void Advance(long long ms) {
        const long long end = FNow + ms;
        for (;;) {
            TTimer* due = nullptr;
            for (TTimer* timer : FTimers)
                if (timer->FActive && timer->FDue <= end && (!due || timer->FDue < due->FDue)) due = timer;
            if (!due) break;
            FNow = due->FDue;
            due->FActive = false;
            const std::function<void()> callback = due->FCallback;
            callback();
        }
        FNow = end;
    }

private:
    class TTimer : public scanning::IScanTimer {
    public:
        explicit TTimer(TManualScanClock& clock) : FClock(clock) { FClock.FTimers.push_back(this); }
        ~TTimer() override { std::erase(FClock.FTimers, this); }
        void Start(int ms, std::function<void()> callback) override {
            FCallback = std::move(callback);
            FDue = FClock.FNow + ms;
            FActive = true;
        }
        void Stop() override { FActive = false; }
        bool IsActive() const override { return FActive; }

        TManualScanClock& FClock;
        std::function<void()> FCallback;
        long long FDue = 0;
        bool FActive = false;
    };

    long long FNow = 0;
    std::vector<TTimer*> FTimers;
};

}  // namespace veltramx::test
