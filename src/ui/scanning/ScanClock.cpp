/*
 * Supplies the Qt timers behind TSystemScanClock: each timer wraps one single-shot QTimer and the
 * callback last passed to Start, which the timeout then runs.
 */
#include "ui/scanning/ScanClock.h"

#include <QTimer>

namespace veltramx::scanning {

namespace {

class TQtScanTimer : public IScanTimer {
public:
    TQtScanTimer() {
        FTimer.setSingleShot(true);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            // The callback may start the timer again.
            const std::function<void()> callback = FCallback;
            if (callback) callback();
        });
    }
    // Restarting an active QTimer drops its pending timeout, so the earlier callback never runs.
    void Start(int ms, std::function<void()> callback) override {
        FCallback = std::move(callback);
        FTimer.start(ms);
    }
    void Stop() override { FTimer.stop(); }
    bool IsActive() const override { return FTimer.isActive(); }

private:
    QTimer FTimer;
    std::function<void()> FCallback;
};

}  // namespace

std::unique_ptr<IScanTimer> TSystemScanClock::NewTimer() { return std::make_unique<TQtScanTimer>(); }

}  // namespace veltramx::scanning
