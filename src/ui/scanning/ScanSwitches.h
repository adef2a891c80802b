// The two switches of scanning, as the key presses and releases the adapter sends: the
// move switch acts when pressed; the select switch when it is let go within two seconds.
// Held longer, it cancels instead, as soon as the two seconds are up, and its release
// does nothing more. Key repeat while a switch is held is not a press.
#pragma once

#include <functional>
#include <memory>

#include "ui/scanning/ScanClock.h"

namespace veltramx::scanning {

enum class TSwitch { Select, Move };

class TScanSwitches {
public:
    static constexpr int LongPressMs = 2000;

    struct THandlers {
        std::function<void()> Move;
        std::function<void()> SelectDown;  // the select switch went down
        std::function<void()> Select;
        std::function<void()> Cancel;
    };

    TScanSwitches(IScanClock& clock, THandlers handlers);

    void Pressed(TSwitch which);
    void Released(TSwitch which);
    // Forgets a select switch that is down (scanning was switched off meanwhile).
    void Reset();
    bool SelectIsDown() const { return FSelectDown; }

private:
    THandlers FHandlers;
    std::unique_ptr<IScanTimer> FLongPress;
    bool FSelectDown = false;
};

}  // namespace veltramx::scanning
