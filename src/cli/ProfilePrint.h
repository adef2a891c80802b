// A set or list of profiles as `show` and `read` print it: readable text, or the JSON
// document of its file format.
#pragma once

#include "cli/ProfileFiles.h"

#include <ostream>

namespace veltramx::cli {

void PrintProfiles(std::ostream& out, const TProfileFile& content);
// The set document of a set, the list document of a list.
TJson ProfilesJson(const TProfileFile& content);

// The content of a set read from the adapter.
TProfileFile ContentOfSet(const TProfileSet& set);

}  // namespace veltramx::cli
