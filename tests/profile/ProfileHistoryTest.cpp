/*
 * Tests the undo and redo history of profiles. Versions come in through LoadInitial or AddVersion,
 * and Undo and Redo copy the neighbouring version into the caller's profile while moving Cursor.
 * Adding a version after an undo drops the versions that Redo could have reached. At most one
 * hundred versions are kept, the oldest going first, and ChangeEveryVersion edits every stored
 * copy without moving the cursor. The last test checks that BuildProfileSetFromList cuts a list to
 * the first ten profiles and keeps the active index in range.
 */
#include "ByteHelpers.h"
#include "profile/ProfileHistory.h"
#include "profile/ProfileSetBuilder.h"

#include <gtest/gtest.h>

using namespace veltramx;
using veltramx::test::Cleared;

namespace {

// Builds a cleared profile that carries n in its LCID, so that each version can be told apart by
// that field alone.
TProfile Version(int n) {
    TProfile p;
    p.Clear();
    p.LCID = static_cast<std::uint16_t>(n);
    return p;
}

}  // namespace

TEST(ProfileHistory, EmptyHistoryHasNothingToUndoOrRedo) {
    TProfileHistory h;
    TProfile p = Version(9);
    EXPECT_FALSE(h.CanUndo());
    EXPECT_FALSE(h.CanRedo());
    // On an empty history, Undo and Redo return false and leave the passed profile unchanged, as
    // the comparison with a fresh Version(9) shows.
    EXPECT_FALSE(h.Undo(p));
    EXPECT_FALSE(h.Redo(p));
    EXPECT_EQ(p, Version(9));
    // With no versions the cursor is -1. The first AddVersion moves it to 0, and a single version
    // still leaves nothing to undo.
    EXPECT_EQ(h.Cursor(), -1);
    h.AddVersion(Version(1));
    EXPECT_EQ(h.Cursor(), 0);
    EXPECT_FALSE(h.CanUndo());
}

TEST(ProfileHistory, UndoAndRedoWalkTheVersions) {
    TProfileHistory h;
    h.LoadInitial(Version(0));
    EXPECT_EQ(h.Count(), 1);
    EXPECT_FALSE(h.CanUndo());
    h.AddVersion(Version(1));
    h.AddVersion(Version(2));
    TProfile p;
    // From versions 0, 1 and 2 with the cursor on 2, the two undos yield 1 and then 0. A third
    // undo fails at the oldest version.
    const int undos[] = {1, 0};
    for (int expected : undos) {
        ASSERT_TRUE(h.Undo(p));
        EXPECT_EQ(int(p.LCID), expected);
    }
    EXPECT_FALSE(h.Undo(p));
    for (int expected : {1, 2}) {
        ASSERT_TRUE(h.Redo(p));
        EXPECT_EQ(int(p.LCID), expected);
    }
    EXPECT_FALSE(h.Redo(p));
}

TEST(ProfileHistory, NewVersionDiscardsTheRedoBranch) {
    TProfileHistory h;
    h.LoadInitial(Version(0));
    h.AddVersion(Version(1));
    h.AddVersion(Version(2));
    TProfile p;
    h.Undo(p);
    // The cursor is on version 1 here, so adding version 3 drops version 2 and leaves 0, 1 and 3.
    h.AddVersion(Version(3));
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(h.Count(), 3);
    ASSERT_TRUE(h.Undo(p));
    EXPECT_EQ(int(p.LCID), 1);
}

TEST(ProfileHistory, KeepsAtMostOneHundredCopies) {
    TProfileHistory h;
    h.LoadInitial(Version(0));
    TProfile changing = Version(0);
    for (int i = 1; i <= 150; ++i) {
        changing.LCID = static_cast<std::uint16_t>(i);
        h.AddVersion(changing);
    }
    changing.LCID = 999;  // stored versions are copies
    EXPECT_EQ(h.Count(), 100);
    EXPECT_EQ(h.Cursor(), 99);
    TProfile p;
    int undos = 0;
    while (h.Undo(p)) ++undos;
    // The initial version plus 150 additions make 151. Only the newest 100 remain (LCID 51 to
    // 150), so the cursor is 99 and 99 undos reach 51.
    EXPECT_EQ(undos, 99);
    EXPECT_EQ(int(p.LCID), 51);
}

TEST(ProfileHistory, ChangeReachesEveryVersionAndKeepsTheCursor) {
    TProfileHistory h;
    h.LoadInitial(Version(0));
    h.AddVersion(Version(1));
    h.AddVersion(Version(2));
    TProfile p;
    h.Undo(p);
    // Every version gets 10 added. With the cursor on version 1, Redo gives 2 + 10 = 12 and two
    // undos give 0 + 10 = 10.
    h.ChangeEveryVersion([](TProfile& v) { v.LCID = static_cast<std::uint16_t>(v.LCID + 10); });
    EXPECT_EQ(h.Cursor(), 1);
    ASSERT_TRUE(h.Redo(p));
    EXPECT_EQ(int(p.LCID), 12);
    ASSERT_TRUE(h.Undo(p));
    ASSERT_TRUE(h.Undo(p));
    EXPECT_EQ(int(p.LCID), 10);
}

TEST(BuildProfileSetFromList, TakesTheFirstTenAndAValidActiveIndex) {
    std::vector<TProfile> list;
    for (int i = 0; i < 12; ++i) list.push_back(Version(i));
    struct Case {
        std::size_t listSize;
        int current;
        int count;
        int active;
    };
    // Each row gives list size, current, expected count and expected active. Twelve profiles are
    // cut to 10, current 10 is outside them and becomes 0, -1 becomes 0, 256 + 2 with three
    // profiles comes out as 2, and an empty list gives 0 and 0.
    const Case cases[] = {{12, 3, 10, 3}, {12, 10, 10, 0}, {2, -1, 2, 0}, {3, 256 + 2, 3, 2}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        const std::vector<TProfile> profiles(list.begin(), list.begin() + static_cast<long>(c.listSize));
        const TProfileSet set = BuildProfileSetFromList(profiles, c.current);
        EXPECT_EQ(set.ProfileCount, c.count);
        EXPECT_EQ(set.ActiveProfileIndex, c.active) << c.current;
        EXPECT_EQ(set.ID, 0);
        EXPECT_EQ(set.Name[0], 0);
        for (int i = 0; i < MaxProfiles; ++i) {
            // Every slot past the count must hold a cleared profile.
            EXPECT_EQ(set.Profiles[i], i < c.count ? list[static_cast<std::size_t>(i)] : Cleared<TProfile>());
        }
    }
}
