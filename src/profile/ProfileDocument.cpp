/*
 * Moves profile lists and profile sets between their records and JSON text, and reads and writes
 * profile list files. Reading parses the text within the profile limits and checks the top-level
 * kind. It then hands each part to the records' FromJSON. Writing runs ToJSON and then
 * JsonToDocumentText. When a losses vector is passed, names that Windows-1252 cannot hold are
 * recorded with the same 1-based profile position used in error messages, or 0 for a set's own
 * name.
 */
#include "profile/ProfileDocument.h"

#include "profile/TextEncoding.h"

namespace veltramx {
namespace {

// The name is taken from the JSON element, not from the record, so the loss keeps the name exactly
// as the document wrote it.
void NoteNameLoss(const TJson& object, const char* member, int position, std::vector<TNameLoss>* losses) {
    if (losses == nullptr) return;
    std::string name = JsonSafeStr(object, member, "");
    if (!Cp1252CanHold(name)) losses->push_back({position, std::move(name)});
}

}  // namespace

std::string JsonToDocumentText(const TJson& json) {
    // The library writes \b \f \n \r \t in their short forms; every other control
    // character, and everything above ASCII, already comes as a \u escape.
    const std::string dumped = json.dump(-1, ' ', true, TJson::error_handler_t::replace);
    std::string text;
    text.reserve(dumped.size());
    for (std::size_t i = 0; i < dumped.size(); ++i) {
        text += dumped[i];
        if (dumped[i] != '\\') continue;
        const char next = dumped[++i];
        const char* escape = next == 'b'   ? "u0008"
                             : next == 'f' ? "u000c"
                             : next == 'n' ? "u000a"
                             : next == 'r' ? "u000d"
                             : next == 't' ? "u0009"
                                           : nullptr;
        if (escape != nullptr)
            text += escape;
        else
            text += next;
    }
    return text;
}

TJson ParseDocumentText(std::string_view utf8) { return ParseJsonDocument(utf8, ProfileDocumentLimits); }

std::string ProfileListToText(const TProfileList& profiles) {
    TJson list = TJson::array();
    for (const auto& p : profiles) list.push_back(p.ToJSON());
    return JsonToDocumentText(list);
}

TProfileList ProfileListFromText(std::string_view utf8, std::vector<TNameLoss>* losses) {
    const TJson json = ParseDocumentText(utf8);
    if (!json.is_array()) throw EJsonReadError("not a profile list (the document is not a JSON array)");
    // The parse has bounded the element count, so this reserves at most what the limits allow.
    TProfileList profiles;
    profiles.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        TProfile p;
        try {
            p.FromJSON(json[i]);
        } catch (const EJsonReadError& e) {
            // Positions count from 1, so a bad first element reads "profile 1: ...", matching the
            // positions recorded in losses.
            throw EJsonReadError("profile " + std::to_string(i + 1) + ": " + e.what());
        }
        profiles.push_back(p);
        NoteNameLoss(json[i], "profile_name", static_cast<int>(i + 1), losses);
    }
    return profiles;
}

std::string ProfileSetToText(const TProfileSet& set) { return JsonToDocumentText(set.ToJSON()); }

TProfileSet ProfileSetFromText(std::string_view utf8, std::vector<TNameLoss>* losses) {
    const TJson json = ParseDocumentText(utf8);
    if (!json.is_object()) throw EJsonReadError("not a profile set (the document is not a JSON object)");
    TProfileSet set;
    set.FromJSON(json);
    NoteNameLoss(json, "name", 0, losses);
    // The profiles are the objects among the elements, as FromJSON takes them.
    int position = 0;
    // Counting only object elements, and stopping at ProfileCount, keeps each position equal to
    // the profile's index in the set plus one. For example, [3, {...}, {...}] gives positions 1
    // and 2.
    if (const TJson* profiles = JsonSafeArray(&json, "profiles"))
        for (const TJson& element : *profiles)
            if (element.is_object() && position < set.ProfileCount)
                NoteNameLoss(element, "profile_name", ++position, losses);
    return set;
}

std::string ReadProfileFileText(const std::filesystem::path& path) {
    return DecodeTextFile(ReadRegularFile(path, MaxProfileFileBytes));
}

TProfileList ReadProfileListFile(const std::filesystem::path& path) {
    // Name losses are not collected on this path.
    return ProfileListFromText(ReadProfileFileText(path));
}

void WriteProfileListFile(const std::filesystem::path& path, const TProfileList& profiles) {
    // CR LF follows the one-line document, so the file ends with a line break.
    WriteFileAtomically(path, ProfileListToText(profiles) + "\r\n");
}

}  // namespace veltramx
