/*
 * Copies at most MaxProfiles profiles from the list into a zeroed set with a checked active index.
 */
#include "profile/ProfileSetBuilder.h"

#include <algorithm>

namespace veltramx {

TProfileSet BuildProfileSetFromList(const std::vector<TProfile>& profiles, int currentProfileIndex) {
    TProfileSet set;
    set.Clear();
    set.ProfileCount = static_cast<std::uint8_t>(std::min<std::size_t>(profiles.size(), MaxProfiles));
    set.ActiveProfileIndex = static_cast<std::uint8_t>(currentProfileIndex);
    std::copy_n(profiles.begin(), set.ProfileCount, set.Profiles);
    // Checked after the byte cast: index -1 becomes 255, then falls back to 0.
    if (set.ActiveProfileIndex >= set.ProfileCount) set.ActiveProfileIndex = 0;
    return set;
}

}  // namespace veltramx
