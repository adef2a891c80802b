// A set or list of profiles as `show` and `read` print it: readable text, or the JSON
// document of its file format.
#pragma once

#include "cli/ProfileFiles.h"

#include <QString>

#include <ostream>

namespace veltramx::cli {

// The actions and keys are labelled in `lang` (see TCliTexts), the rest is English.
void PrintProfiles(std::ostream& out, const TProfileFile& content, const QString& lang = {});
// The set document of a set, the list document of a list.
TJson ProfilesJson(const TProfileFile& content);

// The content of a set read from the adapter.
TProfileFile ContentOfSet(const TProfileSet& set);

}  // namespace veltramx::cli
