// Profile files by extension: ".profj" profile lists, ".bin" profile-set images and
// ".json" profile-set documents.
#pragma once

#include "profile/ProfileDocument.h"

#include <filesystem>

namespace veltramx::cli {

enum class TProfileFileKind { List, Image, SetDocument };

// Raises a ECliError (invalid input) for an extension that names none of the three.
TProfileFileKind KindOfFile(const std::filesystem::path& path);

struct TProfileFile {
    TProfileFileKind Kind;
    TProfileSet Set;        // the set of an image or set document; cleared for a list
    TProfileList Profiles;  // a list's profiles, or the set's first ProfileCount profiles
};

// Raises a ECliError (invalid input) naming the file and what is wrong.
TProfileFile LoadProfileFile(const std::filesystem::path& path);

// The set written for the content: a list becomes the set of its first ten profiles.
TProfileSet SetOf(const TProfileFile& content);

// A list of more than ten profiles loses the rest in a set: says so on standard error.
void WarnIfProfilesDropped(const std::filesystem::path& path, const TProfileFile& content);

// Writes the content in the form the path's extension names, replacing the file in one
// step. Raises a ECliError (failure) naming the file when it cannot be written.
void SaveProfileFile(const std::filesystem::path& path, const TProfileFile& content);

}  // namespace veltramx::cli
