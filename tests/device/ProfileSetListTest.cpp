#include "device/ProfileSetList.h"

#include <gtest/gtest.h>

using namespace veltramx;

TEST(ProfileSetListReply, ParsesEntriesWithDefaults) {
    const auto sets = ParseProfileSetList(
        "*GETPROFSETLIST\r\n*PROFSETLIST\r\nID=1;NAME=Home\rID=2\n  "
        "id=5;name=x\r\nJUNK\r\n*END\r\nID=9;NAME=After\r\n");
    ASSERT_EQ(sets.size(), 3);
    EXPECT_EQ(sets[0].ID, 1);
    EXPECT_EQ(sets[0].Name, "Home");
    EXPECT_EQ(sets[1].ID, 2);
    EXPECT_EQ(sets[1].Name, "Profile set 2");
    EXPECT_EQ(sets[2].ID, 0);  // fields are looked up with exact case
    EXPECT_EQ(sets[2].Name, "Profile set 0");
}
