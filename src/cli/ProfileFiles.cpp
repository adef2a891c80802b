/*
 * Reads and writes profile files, choosing the format from the lower-cased extension: .profj
 * lists, .bin set images and .json set documents. Loading fills either a list or a set, then
 * copies the set's profiles into Profiles as well, so callers can always walk Profiles. When the
 * target format wants a set, saving turns a list into one through SetOf. File and JSON errors are
 * rethrown as ECliError, whose exit codes tell bad input from write failures. Name characters lost
 * to the adapter's code page are reported as notes.
 */
#include "cli/ProfileFiles.h"

#include "cli/CliCommand.h"
#include "cli/CliOutput.h"
#include "profile/ProfileSetBuilder.h"
#include "profile/TextEncoding.h"

#include <algorithm>
#include <cctype>
#include <iostream>

namespace veltramx::cli {
namespace {

std::string LowerExtension(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    // The cast to unsigned char keeps tolower defined for bytes above 127. With the lower-casing,
    // "X.BIN" and "x.bin" are the same kind.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

ECliError InputError(const std::filesystem::path& path, const std::string& problem) {
    return ECliError(ExitInvalidInput, path.string() + ": " + problem);
}

void NoteNameLosses(const std::filesystem::path& path, const std::vector<TNameLoss>& losses) {
    for (const TNameLoss& loss : losses) {
        // A profile number of 0 stands for the set's own name, and any other number names a
        // profile.
        const std::string whose = loss.Profile == 0
                                      ? "the set's name"
                                      : "profile " + std::to_string(loss.Profile) + " (\"" + loss.Name + "\")";
        Note(path.string() + ": " + whose +
             " has characters the adapter's code page (Windows-1252) lacks; they are stored as \"?\"");
    }
}

}  // namespace

TProfileFileKind KindOfFile(const std::filesystem::path& path) {
    const std::string ext = LowerExtension(path);
    if (ext == ".profj") return TProfileFileKind::List;
    if (ext == ".bin") return TProfileFileKind::Image;
    if (ext == ".json") return TProfileFileKind::SetDocument;
    // A missing or other extension fails here, before any file is read or written.
    throw InputError(path, "unknown file type \"" + path.extension().string() + "\" (use .profj, .bin or .json)");
}

TProfileFile LoadProfileFile(const std::filesystem::path& path) {
    TProfileFile content{KindOfFile(path), {}, {}};
    // Set is cleared explicitly, so for a list it is the empty set.
    content.Set.Clear();
    std::vector<TNameLoss> losses;
    try {
        switch (content.Kind) {
        case TProfileFileKind::List: content.Profiles = ProfileListFromText(ReadProfileFileText(path), &losses); break;
        case TProfileFileKind::Image: {
            // The read is capped at MaxProfileFileBytes. A blob that FromBlob rejects becomes an
            // invalid-input error naming the file.
            const std::string bytes = ReadRegularFile(path, MaxProfileFileBytes);
            if (!content.Set.FromBlob(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))
                throw InputError(path, "not a valid profile-set image");
            break;
        }
        case TProfileFileKind::SetDocument: content.Set = ProfileSetFromText(ReadProfileFileText(path), &losses); break;
        }
    } catch (const EFileError& e) {
        throw ECliError(ExitInvalidInput, e.what());
    } catch (const EJsonReadError& e) {
        throw InputError(path, e.what());
    }
    // Notes are given only after a successful parse.
    NoteNameLosses(path, losses);
    if (content.Kind != TProfileFileKind::List)
        content.Profiles.assign(content.Set.Profiles, content.Set.Profiles + content.Set.ProfileCount);
    return content;
}

TProfileSet SetOf(const TProfileFile& content) {
    // A list is built into a new set from its profiles, with 0 passed as the second argument.
    // Image and document content return their stored set unchanged.
    return content.Kind == TProfileFileKind::List ? BuildProfileSetFromList(content.Profiles, 0) : content.Set;
}

void WarnIfProfilesDropped(const std::filesystem::path& path, const TProfileFile& content) {
    // Only lists can lose profiles. If MaxProfiles is 10, a list of 12 profiles notes "2 dropped".
    if (content.Kind != TProfileFileKind::List || content.Profiles.size() <= MaxProfiles) return;
    Note(path.string() + " holds " + std::to_string(content.Profiles.size()) + " profiles; a set takes the first " +
         std::to_string(MaxProfiles) + ", " + std::to_string(content.Profiles.size() - MaxProfiles) + " dropped");
}

void SaveProfileFile(const std::filesystem::path& path, const TProfileFile& content) {
    // The kind comes from the output path, not from content.Kind, so content loaded as a list can
    // be saved as an image or a document.
    const TProfileFileKind kind = KindOfFile(path);
    try {
        switch (kind) {
        case TProfileFileKind::List: WriteProfileListFile(path, content.Profiles); break;
        case TProfileFileKind::Image: {
            const TBytes image = SetOf(content).ToBlob();
            // An empty blob means the set could not be encoded. It is reported as a failure
            // instead of being written as an empty file.
            if (image.empty()) throw ECliError(ExitFailure, path.string() + ": the set cannot be encoded as an image");
            WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
            break;
        }
        // The document is written with a trailing CRLF.
        case TProfileFileKind::SetDocument: WriteFileAtomically(path, ProfileSetToText(SetOf(content)) + "\r\n"); break;
        }
    } catch (const EFileError& e) {
        throw ECliError(ExitFailure, e.what());
    }
}

}  // namespace veltramx::cli
