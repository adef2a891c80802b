/*
 * Checks the timing rules of the two scan switches, using a manual clock so that held times are
 * exact. Select reports down on press and decides on release: below 2000 ms it selects, and from
 * 2000 ms on it cancels. Move acts on press, and Reset forgets a Select that is still held.
 */
#include <gtest/gtest.h>

#include "support/ManualScanClock.h"
#include "ui/scanning/ScanSwitches.h"

namespace veltramx::scanning {
namespace {

TEST(ScanSwitchesTest, ShortPressSelectsOnReleaseLongPressCancelsOnce) {
    struct Case {
        const char* What;
        int HeldMs;
        const char* Expected;
    };
    const Case cases[] = {
        {"short press", 300, "down select "},
        {"just under two seconds", 1999, "down select "},
        {"two seconds", 2000, "down cancel "},
        {"held far longer", 9000, "down cancel "},
    };
    for (const Case& c : cases) {
        test::TManualScanClock clock;
        std::string log;
        // The four callbacks here log move, down, select and cancel, in that order.
        TScanSwitches switches(clock, {[&] { log += "move "; }, [&] { log += "down "; }, [&] { log += "select "; },
                                       [&] { log += "cancel "; }});
        switches.Pressed(TSwitch::Select);
        // The repeated press must not log a second down or restart the held time.
        switches.Pressed(TSwitch::Select);  // key repeat while held
        clock.Advance(c.HeldMs);
        switches.Released(TSwitch::Select);
        EXPECT_EQ(log, c.Expected) << c.What;
    }
}

TEST(ScanSwitchesTest, MoveActsOnPressAndResetForgetsAHeldSelect) {
    test::TManualScanClock clock;
    std::string log;
    TScanSwitches switches(clock, {[&] { log += "move "; }, [&] { log += "down "; }, [&] { log += "select "; },
                                   [&] { log += "cancel "; }});
    switches.Pressed(TSwitch::Move);
    switches.Released(TSwitch::Move);
    switches.Pressed(TSwitch::Select);
    switches.Reset();
    clock.Advance(5000);
    // After Reset, releasing the held Select logs neither select nor cancel, even 5000 ms later.
    switches.Released(TSwitch::Select);
    EXPECT_EQ(log, "move down ");
}

}  // namespace
}  // namespace veltramx::scanning
