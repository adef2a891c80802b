// The profile list document (".profj" files) and the profile-set document as text and
// as files. Reading failures raise EJsonReadError (content) or EProfileFileError (the
// file itself); the message names what is wrong.
#pragma once

#include "profile/JsonSafe.h"
#include "profile/ProfileTypes.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace veltramx {

using TProfileList = std::vector<TProfile>;

class EProfileFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Compact, pure-ASCII JSON text (characters outside ASCII as \u escapes), no line break.
std::string JsonToDocumentText(const TJson& json);
// Parses UTF-8 JSON text; raises EJsonReadError when it is not JSON.
TJson ParseDocumentText(std::string_view utf8);

std::string ProfileListToText(const TProfileList& profiles);
// The document must be an array; each element is read into a cleared profile.
TProfileList ProfileListFromText(std::string_view utf8);

std::string ProfileSetToText(const TProfileSet& set);
// The document must be an object.
TProfileSet ProfileSetFromText(std::string_view utf8);

// A whole file's bytes; raises EProfileFileError when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);
// Replaces the file in one step: the bytes go to a temporary file in the same folder,
// are flushed to disk and renamed over the target, so the old file stays intact on any
// failure. Raises EProfileFileError.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// A ".profj" file: UTF-8 or UTF-16 with a byte-order mark, otherwise Windows-1252.
TProfileList ReadProfileListFile(const std::filesystem::path& path);
// Writes the document followed by CR LF, without a byte-order mark.
void WriteProfileListFile(const std::filesystem::path& path, const TProfileList& profiles);

}  // namespace veltramx
