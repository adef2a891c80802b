// The ready-made profile sets the virtual adapter offers to a fresh device.
#pragma once

#include "profile/ProfileTypes.h"

#include <string>
#include <vector>

namespace veltramx::sim {

struct TFactorySet {
    int Id;
    std::string Name;  // as listed in the profile-set list
    int LanguageId;    // the "*SETLANG" number: 0 English, 1 German, 2 French, 3 Spanish
    TProfileSet Set;
};

const std::vector<TFactorySet>& FactorySets();

// Nothing when no set has that id.
const TFactorySet* FindFactorySet(int id);

}  // namespace veltramx::sim
