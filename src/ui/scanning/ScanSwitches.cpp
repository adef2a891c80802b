/*
 * Turns switch presses and releases into the four handlers, using a long-press timer from the
 * clock for the select switch. Pressing select sets FSelectDown, calls SelectDown and starts the
 * timer. A release before the timer fires stops it and calls Select. If the timer fires first, it
 * clears FSelectDown and calls Cancel, so the later release does nothing.
 */
#include "ui/scanning/ScanSwitches.h"

namespace veltramx::scanning {

TScanSwitches::TScanSwitches(IScanClock& clock, THandlers handlers)
    : FHandlers(std::move(handlers)), FLongPress(clock.NewTimer()) {}

void TScanSwitches::Pressed(TSwitch which) {
    if (which == TSwitch::Move) {
        if (FHandlers.Move) FHandlers.Move();
        return;
    }
    if (FSelectDown) return;
    FSelectDown = true;
    if (FHandlers.SelectDown) FHandlers.SelectDown();
    FLongPress->Start(LongPressMs, [this] {
        FSelectDown = false;
        if (FHandlers.Cancel) FHandlers.Cancel();
    });
}

void TScanSwitches::Released(TSwitch which) {
    if (which != TSwitch::Select || !FSelectDown) return;
    FSelectDown = false;
    FLongPress->Stop();
    if (FHandlers.Select) FHandlers.Select();
}

void TScanSwitches::Reset() {
    FSelectDown = false;
    FLongPress->Stop();
}

}  // namespace veltramx::scanning
