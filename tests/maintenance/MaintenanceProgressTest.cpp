// The time-driven progress curve and the upload time estimate.
#include "maintenance/MaintenanceProgress.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace veltramx {
namespace {

// With an estimate, the result comes from elapsed and total alone: 1100 of 1000 with current 99
// gives 90. Without one (total 0), current goes up by one per call up to 99, and 0/0 starts at 1.
TEST(ProgressPercent, LinearToEstimateThenCreepsTowards99) {
    struct Case {
        std::uint32_t elapsed, total;
        int current, expected;
    };
    const Case cases[] = {
        {0, 1000, 0, 0},     {500, 1000, 0, 50},  {1000, 1000, 0, 99},  {1100, 1000, 99, 90},
        {3000, 1000, 0, 96}, {4800, 1000, 0, 99}, {60000, 1000, 0, 99}, {0, 0, 0, 1},
        {100, 0, 41, 42},    {100, 0, 99, 99},  // no estimate: one step per tick
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgressPercent(c.elapsed, c.total, c.current), c.expected) << c.elapsed << "/" << c.total;
}

TEST(EstimateFlashMs, SizeOverEffectiveRateWithMarginAndFloor) {
    test::TempDir dir;
    test::WriteFile(dir.File("big.bin"), std::string(480000, 'x'));
    test::WriteFile(dir.File("tiny.bin"), "x");
    EXPECT_EQ(EstimateFlashMs(QString::fromStdString(dir.File("big.bin").string()), 256000, 0.75), 27500u);
    // The one-byte file falls back to the 1000 ms floor, while the 480000-byte file gets 27500 ms.
    EXPECT_EQ(EstimateFlashMs(QString::fromStdString(dir.File("tiny.bin").string()), 256000, 0.75), 1000u);
}

}  // namespace
}  // namespace veltramx
