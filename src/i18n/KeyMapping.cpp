#include "i18n/KeyMapping.h"

#include "i18n/DataFiles.h"
#include "i18n/JsonFile.h"

#include <algorithm>

namespace veltramx {

namespace {

int NumberOr(const nlohmann::json& entry, const char* name, int fallback) {
    const auto member = entry.find(name);
    if (member == entry.end() || !member->is_number()) return fallback;
    if (member->is_number_float()) return static_cast<int>(std::clamp(member->get<double>(), -2147483648.0, 2147483647.0));
    if (member->is_number_unsigned())
        return static_cast<int>(std::min<std::uint64_t>(member->get<std::uint64_t>(), 2147483647u));
    return static_cast<int>(std::clamp<std::int64_t>(member->get<std::int64_t>(), -2147483648LL, 2147483647LL));
}

QString StringOrEmpty(const nlohmann::json& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? JsonString(*member) : QString();
}

TKeyMapping EntryFromJson(const nlohmann::json& element) {
    TKeyMapping entry;
    entry.VK = NumberOr(element, "vk", -1);
    entry.HID = NumberOr(element, "hid", -1);
    entry.Char = StringOrEmpty(element, "char");
    entry.ShiftChar = StringOrEmpty(element, "shift_char");
    entry.AltGrChar = StringOrEmpty(element, "altgr_char");
    const auto labels = element.find("labels");
    if (labels != element.end() && labels->is_object()) {
        entry.LabelDE = StringOrEmpty(*labels, "de");
        entry.LabelEN = StringOrEmpty(*labels, "en");
    }
    return entry;
}

QString CharText(char32_t C) { return QString::fromUcs4(&C, 1); }

}  // namespace

bool IsEnglish(const QString& Lang) { return Lang.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0; }

void TKeyMappingList::LoadFromJSON(const QString& FileName) {
    FList.clear();
    const nlohmann::json root = ParseJsonOrDiscarded(ReadTextFile(ResolveDataFile(FileName)));
    if (root.is_discarded()) return;
    if (!root.is_object()) throw EDataFileError("Keyboard layout file is not a JSON object.");
    const nlohmann::json* mapping = PresentMember(root, "key_mapping");
    if (!mapping) return;
    if (!mapping->is_array()) throw EDataFileError("\"key_mapping\" is not a JSON array.");
    FList.resize(mapping->size());
    for (std::size_t i = 0; i < mapping->size(); ++i) {
        const nlohmann::json& element = (*mapping)[i];
        if (!element.is_object())
            throw EDataFileError("Element " + std::to_string(i) + " of \"key_mapping\" is not a JSON object.");
        FList[i] = EntryFromJson(element);
    }
}

// A missing code is stored as -1, which no lookup may match.
const TKeyMapping* TKeyMappingList::FindByHID(int HID) const {
    if (HID < 0) return nullptr;
    const auto found = std::find_if(FList.begin(), FList.end(), [HID](const TKeyMapping& e) { return e.HID == HID; });
    return found == FList.end() ? nullptr : &*found;
}

QString TKeyMappingList::HIDToLabel(int HID, const QString& Lang) const {
    const TKeyMapping* entry = FindByHID(HID);
    if (!entry) return QStringLiteral("[HID %1]").arg(HID);
    return IsEnglish(Lang) ? entry->LabelEN : entry->LabelDE;
}

int TKeyMappingList::VKToHID(int VK) const {
    if (VK < 0) return 0;
    for (const TKeyMapping& entry : FList)
        if (entry.VK == VK) return entry.HID;
    return 0;
}

int TKeyMappingList::CharToHID(char32_t C, const QString& Lang) const {
    const QString text = CharText(C);
    const bool english = IsEnglish(Lang);
    for (const TKeyMapping& entry : FList)
        if ((english ? entry.LabelEN : entry.LabelDE).compare(text, Qt::CaseInsensitive) == 0) return entry.HID;
    return 0;
}

int TKeyMappingList::CharToHIDSmart(char32_t C, bool WithShift) const {
    const QString text = CharText(C);
    for (const TKeyMapping& entry : FList)
        if ((WithShift ? entry.ShiftChar : entry.Char) == text) return entry.HID;
    return 0;
}

bool TKeyMappingList::TryGetEntry(std::uint8_t HID, TKeyMapping& Entry) const {
    const TKeyMapping* entry = FindByHID(HID);
    if (!entry) return false;
    Entry = *entry;
    return true;
}

bool TKeyMappingList::TryGetEntryForChar(char32_t C, TKeyMapping& Entry) const {
    const QString text = CharText(C);
    for (const TKeyMapping& entry : FList) {
        if (entry.Char == text || entry.ShiftChar == text || entry.AltGrChar == text) {
            Entry = entry;
            return true;
        }
    }
    return false;
}

QString TKeyMappingList::GetCharFor(std::uint8_t HID, std::uint8_t Modifier) const {
    const TKeyMapping* entry = FindByHID(HID);
    if (!entry) return {};
    if (Modifier & AltGrCharModifier) return entry->AltGrChar;
    if (Modifier & ShiftCharModifier) return entry->ShiftChar;
    return entry->Char;
}

}  // namespace veltramx
