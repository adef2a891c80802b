/*
 * Loads one keyboard layout's key table from JSON and answers lookups on it. LoadFromJSON resolves
 * the file, checks the document's shape and turns each key_mapping element into a TKeyMapping
 * through EntryFromJson, which stores -1 or empty text for absent or wrongly typed members. The
 * lookups scan the list linearly, matching by HID, virtual-key code, label or typed character.
 * GetCharFor and TKeyMapping::AccentedBy choose the character level the same way: AltGr before
 * Shift before the base level.
 */
#include "i18n/KeyMapping.h"

#include "i18n/DataFiles.h"
#include "i18n/JsonFile.h"

#include <algorithm>
#include <climits>

namespace veltramx {

namespace {

// Numbers are clamped into int, so a code such as 1e12 becomes INT_MAX rather than a wrapped
// value; a member that is not a number counts as absent and yields the fallback.
int NumberOr(const TJson& entry, const char* name, int fallback) {
    const auto member = entry.find(name);
    const std::optional<long long> number = member == entry.end() ? std::nullopt : JsonNumber(*member);
    return number ? static_cast<int>(std::clamp<long long>(*number, INT_MIN, INT_MAX)) : fallback;
}

QString StringOrEmpty(const TJson& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? JsonString(*member) : QString();
}

TKeyMapping EntryFromJson(const TJson& element) {
    TKeyMapping entry;
    // The -1 fallback keeps absent codes from matching, since FindByHID and VKToHID reject
    // negative queries.
    entry.VK = NumberOr(element, "vk", -1);
    entry.HID = NumberOr(element, "hid", -1);
    entry.Char = StringOrEmpty(element, "char");
    entry.ShiftChar = StringOrEmpty(element, "shift_char");
    entry.AltGrChar = StringOrEmpty(element, "altgr_char");
    const auto labels = element.find("labels");
    if (labels != element.end() && labels->is_object()) {
        entry.LabelDE = StringOrEmpty(*labels, "de");
        entry.LabelEN = StringOrEmpty(*labels, "en");
        entry.LabelFR = StringOrEmpty(*labels, "fr");
        entry.LabelES = StringOrEmpty(*labels, "es");
        entry.LabelIT = StringOrEmpty(*labels, "it");
    }
    const auto dead = element.find("dead");
    if (dead != element.end() && dead->is_object()) {
        entry.AccentedByChar = StringOrEmpty(*dead, "char");
        entry.AccentedByShiftChar = StringOrEmpty(*dead, "shift_char");
        entry.AccentedByAltGrChar = StringOrEmpty(*dead, "altgr_char");
    }
    return entry;
}

QString CharText(char32_t c) { return QString::fromUcs4(&c, 1); }

}  // namespace

// Example: "FR" lowercases to "fr"; an empty LabelFR falls back to LabelEN, and an empty LabelEN
// to LabelDE, which may itself be empty. An unknown code such as "pt" goes straight to that
// fallback.
QString TKeyMapping::Label(const QString& lang) const {
    const QString code = lang.toLower();
    const QString* own = code == QLatin1String("en")   ? &LabelEN
                         : code == QLatin1String("de") ? &LabelDE
                         : code == QLatin1String("fr") ? &LabelFR
                         : code == QLatin1String("es") ? &LabelES
                         : code == QLatin1String("it") ? &LabelIT
                                                       : nullptr;
    if (own && !own->isEmpty()) return *own;
    return LabelEN.isEmpty() ? LabelDE : LabelEN;
}

const QString& TKeyMapping::AccentedBy(std::uint8_t modifier) const {
    // AltGr wins when both bits are set, e.g. mask 0x42 selects the AltGr letters.
    if (modifier & AltGrCharModifier) return AccentedByAltGrChar;
    if (modifier & ShiftCharModifier) return AccentedByShiftChar;
    return AccentedByChar;
}

void TKeyMappingList::LoadFromJSON(const QString& fileName) {
    // Cleared first, so a load that throws never leaves the previous layout's entries in place.
    FList.clear();
    const QString path = ResolveDataFile(fileName);
    if (path.isEmpty()) throw EDataFileError(MissingDataFileText().toStdString());
    const TJson root = ParseDataDocument(ReadTextFile(path));
    if (!root.is_object()) throw EDataFileError("Keyboard layout file is not a JSON object.");
    const TJson* mapping = PresentMember(root, "key_mapping");
    if (!mapping) return;
    if (!mapping->is_array()) throw EDataFileError("\"key_mapping\" is not a JSON array.");
    // Sized up front so that each entry's index matches its element's position in the file.
    FList.resize(mapping->size());
    for (std::size_t i = 0; i < mapping->size(); ++i) {
        const TJson& element = (*mapping)[i];
        if (!element.is_object())
            throw EDataFileError("Element " + std::to_string(i) + " of \"key_mapping\" is not a JSON object.");
        FList[i] = EntryFromJson(element);
    }
}

// A missing code is stored as -1, which no lookup may match.
const TKeyMapping* TKeyMappingList::FindByHID(int hid) const {
    if (hid < 0) return nullptr;
    const auto found = std::find_if(FList.begin(), FList.end(), [hid](const TKeyMapping& e) { return e.HID == hid; });
    return found == FList.end() ? nullptr : &*found;
}

QString TKeyMappingList::HIDToLabel(int hid, const QString& lang) const {
    const TKeyMapping* entry = FindByHID(hid);
    // An unknown code renders as a placeholder such as "[HID 57]" rather than empty text.
    if (!entry) return QStringLiteral("[HID %1]").arg(hid);
    return entry->Label(lang);
}

int TKeyMappingList::VKToHID(int vk) const {
    // 0 serves as the no-match result; an entry found with an absent HID returns its -1.
    if (vk < 0) return 0;
    for (const TKeyMapping& entry : FList)
        if (entry.VK == vk) return entry.HID;
    return 0;
}

// The whole label is compared case-insensitively against the single character, so only
// one-character labels can match; e.g. 'a' matches a key labelled "A".
int TKeyMappingList::CharToHID(char32_t c, const QString& lang) const {
    const QString text = CharText(c);
    for (const TKeyMapping& entry : FList)
        if (entry.Label(lang).compare(text, Qt::CaseInsensitive) == 0) return entry.HID;
    return 0;
}

// An exact, case-sensitive match on the base or Shift level only; AltGr characters are not
// searched.
int TKeyMappingList::CharToHIDSmart(char32_t c, bool withShift) const {
    const QString text = CharText(c);
    for (const TKeyMapping& entry : FList)
        if ((withShift ? entry.ShiftChar : entry.Char) == text) return entry.HID;
    return 0;
}

bool TKeyMappingList::TryGetEntry(std::uint8_t hid, TKeyMapping& result) const {
    const TKeyMapping* entry = FindByHID(hid);
    if (!entry) return false;
    result = *entry;
    return true;
}

bool TKeyMappingList::TryGetEntryForChar(char32_t c, TKeyMapping& result) const {
    const QString text = CharText(c);
    for (const TKeyMapping& entry : FList) {
        // The first entry that has the character on any level wins, whichever level that is.
        if (entry.Char == text || entry.ShiftChar == text || entry.AltGrChar == text) {
            result = entry;
            return true;
        }
    }
    return false;
}

// Returns the entry's text for the chosen level, which is empty where the file gave none.
QString TKeyMappingList::GetCharFor(std::uint8_t hid, std::uint8_t modifier) const {
    const TKeyMapping* entry = FindByHID(hid);
    if (!entry) return {};
    if (modifier & AltGrCharModifier) return entry->AltGrChar;
    if (modifier & ShiftCharModifier) return entry->ShiftChar;
    return entry->Char;
}

}  // namespace veltramx
