// The profile list document (".profj" files) and the profile-set document as text and
// as files. Reading failures raise EJsonReadError (content) or EFileError (the file
// itself); the message names what is wrong.
#pragma once

#include "profile/FileAccess.h"
#include "profile/JsonDocument.h"
#include "profile/ProfileTypes.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace veltramx {

using TProfileList = std::vector<TProfile>;

// Largest profile file read: far above any real one, which takes a few kilobytes a profile.
constexpr std::size_t MaxProfileFileBytes = ProfileDocumentLimits.MaxBytes;

// A name that Windows-1252 cannot hold in full: the adapter gets "?" for what it lacks.
struct TNameLoss {
    int Profile;       // position of the profile, from 1; 0 for a set's own name
    std::string Name;  // as the document gives it
};

// Compact, pure-ASCII JSON text (characters outside ASCII as \u escapes), no line break.
std::string JsonToDocumentText(const TJson& json);
// Parses the UTF-8 text of a profile document (ParseJsonDocument with the profile limits).
TJson ParseDocumentText(std::string_view utf8);

std::string ProfileListToText(const TProfileList& profiles);
// The document must be an array; each element is read into a cleared profile. Names the
// code page cannot hold are added to `losses` when it is given.
TProfileList ProfileListFromText(std::string_view utf8, std::vector<TNameLoss>* losses = nullptr);

std::string ProfileSetToText(const TProfileSet& set);
// The document must be an object.
TProfileSet ProfileSetFromText(std::string_view utf8, std::vector<TNameLoss>* losses = nullptr);

// The text of a profile document file (".profj" or ".json") as UTF-8: UTF-8 or UTF-16
// with a byte-order mark, UTF-8, or else Windows-1252. Raises EFileError.
std::string ReadProfileFileText(const std::filesystem::path& path);

TProfileList ReadProfileListFile(const std::filesystem::path& path);
// Writes the document followed by CR LF, without a byte-order mark, replacing the file in
// one step. Raises EFileError.
void WriteProfileListFile(const std::filesystem::path& path, const TProfileList& profiles);

}  // namespace veltramx
