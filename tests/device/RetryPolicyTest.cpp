#include "device/RetryPolicy.h"

#include "device/DeviceGone.h"
#include "device/OSError.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace veltramx;

TEST(RetryPolicy, DelaysFollowTheSchedule) {
    const int expected[] = {300, 500, 800, 1200, 1500, 2500, 3500, 4500, 5500, 6500, 7500, 8500, 9500};
    for (int n = 0; n <= 12; ++n) EXPECT_EQ(RetryDelayMs(n), expected[n]) << n;
}

TEST(RetryPolicy, AChainOfSilentAttemptsTakesNinetyOneSeconds) {
    // Thirteen waits of 3 s for the start token and the twelve delays between them.
    EXPECT_EQ(ReadChainDurationMs(3000), 91000);
}

TEST(RetryPolicy, TransientErrorsAreLostOrBusyPorts) {
    EXPECT_TRUE(IsTransientPortError(EOSError("read failed: ", EIO)));
    EXPECT_TRUE(IsTransientPortError(std::runtime_error("The device is NOT READY")));
    EXPECT_TRUE(IsTransientPortError(std::runtime_error("I/O error 105")));
    EXPECT_FALSE(IsTransientPortError(EOSError("bad argument: ", EINVAL)));
    EXPECT_FALSE(IsTransientPortError(std::runtime_error("Profile set could not be parsed.")));
    EXPECT_TRUE(IsTransientPortError(EDeviceGone()));
}
