/*
 * Tests basic record rules: Clear leaves no name and only stNone switches, names end at the first
 * zero or after 16 bytes, key sequences end at their first empty step, and records compare byte by
 * byte.
 */
#include "ByteHelpers.h"
#include "profile/ProfileTypes.h"

#include <gtest/gtest.h>

using namespace veltramx;
using veltramx::test::Cleared;

TEST(ProfileTypes, ClearedProfileHasNoActionsAndNoName) {
    TProfile p;
    std::memset(&p, 0xAB, sizeof p);
    // The 0xAB fill shows that Clear itself writes these fields.
    p.Clear();
    EXPECT_EQ(int(p.ProfileVersion), 0);
    EXPECT_EQ(NameByteLength(p.ProfileName), 0);
    EXPECT_EQ(p.HIDInput.EnabledUSB, 0);
    EXPECT_EQ(p.HIDInput.EnabledBT, 0);
    for (const auto& sw : p.SwitchConfigs) {
        EXPECT_EQ(sw.ShortPress.SwitchType, TSwitchType::stNone);
        EXPECT_EQ(sw.LongPress.SwitchType, TSwitchType::stNone);
    }
}

TEST(ProfileTypes, NameEndsAtFirstZeroOrAfterSixteenBytes) {
    TProfile p{};
    std::memcpy(p.ProfileName, "ABCDEFGHIJKLMNOP", 16);
    EXPECT_EQ(NameByteLength(p.ProfileName), 16);
    p.ProfileName[5] = 0;
    // A zero at index 5 ends the name there, whatever follows.
    EXPECT_EQ(NameByteLength(p.ProfileName), 5);
}

TEST(ProfileTypes, KeySequenceEndsAtFirstEmptyStep) {
    TKeySequence s{};
    s.KeyCodes[0] = 4;
    s.KeyCodes[1] = 5;
    s.KeyCodes[3] = 6;  // after the empty step 3: not part of the sequence
    EXPECT_EQ(s.StepCount(), 2);
    EXPECT_FALSE(s.IsEmpty());
}

TEST(ProfileTypes, KeySequenceWithOnlyALateModifierIsNotEmpty) {
    TKeySequence s{};
    EXPECT_TRUE(s.IsEmpty());
    s.Modifiers[31] = 0x02;
    // IsEmpty looks at every step, so this late modifier counts for it. StepCount is still 0,
    // because step 1 is empty.
    EXPECT_FALSE(s.IsEmpty());
    EXPECT_EQ(s.StepCount(), 0);
}

TEST(ProfileTypes, RecordsCompareByBytes) {
    TSwitchConfig a = Cleared<TSwitchConfig>(), b = Cleared<TSwitchConfig>();
    EXPECT_EQ(a, b);
    b.LongPress.Payload[63] = 1;  // a byte no view gives meaning still counts
    // Payload[63] is a byte that no field view uses, so the difference shows that equality
    // compares the whole record.
    EXPECT_NE(a, b);
}
