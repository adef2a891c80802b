// Assembling the device's profile set from the edited profile list.
#pragma once

#include "profile/ProfileTypes.h"

#include <vector>

namespace veltramx {

// A cleared set (ID 0, no name) holding the first ten profiles of the list. The active
// index is the low byte of currentProfileIndex, or 0 when that is not one of them.
TProfileSet BuildProfileSetFromList(const std::vector<TProfile>& profiles, int currentProfileIndex);

}  // namespace veltramx
