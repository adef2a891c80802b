/*
 * Holds the interface language and keyboard layout, loads and saves them in the user settings
 * document, and fills three tables from a layout file: virtual key to HID usage, HID usage to
 * label, and HID usage to modifier bits. The chosen flags record whether a value was set
 * explicitly or follows the desktop. SaveSettings writes unchosen values as empty strings, so the
 * next LoadSettings follows the desktop again. LoadSettings changes only state and calls no
 * callback; the Apply methods push the current state to the registered callbacks.
 */
#include "i18n/I18nManager.h"

#include "i18n/DataFiles.h"
#include "i18n/LanguageRules.h"
#include "i18n/SettingsFile.h"

#include <algorithm>

namespace veltramx {

namespace {

// Language whose label is taken when an entry has none in the current language.
const QString FallbackLanguage = QStringLiteral("en");

// The value of `member` of an object setting as text; empty when missing.
QString SettingText(const TJson& object, const char* member) {
    const TJson* value = PresentMember(object, member);
    if (!value) return {};
    // A non-string value is serialised, so a number 5 reads as "5".
    return value->is_string() ? JsonString(*value) : QString::fromStdString(value->dump());
}

// A settings group: nullptr when absent or null; throws when it is not an object.
const TJson* PresentSettingsGroup(const TJson& root, const char* name) {
    const TJson* group = PresentMember(root, name);
    if (group && !group->is_object())
        throw EDataFileError(std::string("Settings member \"") + name + "\" is not a JSON object.");
    return group;
}

// A bare array is itself the mapping. In an object, the first of the named members that is present
// wins, and it must be an array or loading throws.
const TJson* MappingArray(const TJson& root, std::initializer_list<const char*> members) {
    if (root.is_array()) return &root;
    if (!root.is_object()) return nullptr;
    for (const char* name : members) {
        const TJson* member = PresentMember(root, name);
        if (!member) continue;
        if (!member->is_array()) throw EDataFileError(std::string("\"") + name + "\" is not a JSON array.");
        return member;
    }
    return nullptr;
}

std::optional<long long> NumberMember(const TJson& object, const char* name) {
    const auto member = object.find(name);
    return member == object.end() ? std::nullopt : JsonNumber(*member);
}

bool InRange(const std::optional<long long>& value, long long maximum) {
    return value && *value >= 0 && *value <= maximum;
}

}  // namespace

TI18nManager::TI18nManager()
    : FLangTag(OsLanguageTag())
    , FLang2(LanguageTwoLetter(FLangTag))
    , FKeyboardLayoutFile(LayoutFileForLanguage(FLangTag))
    , FSettingsPath(UserSettingsPath())
    , FConsumerKeysFile(QStringLiteral("consumer_keys.json")) {}

// The layout follows the detected language and is marked unchosen, so SaveSettings writes neither.
void TI18nManager::DetectFromOS() {
    FollowDesktopLanguage();
    SetKeyboardLayoutByLocale(FLangTag);
}

// SetLanguage marks the language chosen, so the flag must be reset after it, not before.
void TI18nManager::FollowDesktopLanguage() {
    SetLanguage(OsLanguageTag());
    FLanguageChosen = false;
}

// The tag is kept as given; the two-letter form is what ApplyUI and the label lookups use.
void TI18nManager::SetLanguage(const QString& langTagOr2) {
    FLangTag = langTagOr2;
    FLang2 = LanguageTwoLetter(langTagOr2);
    FLanguageChosen = true;
}

void TI18nManager::SetKeyboardLayoutByLocale(const QString& langTagOr2) {
    FKeyboardLayoutFile = LayoutFileForLanguage(langTagOr2);
    FKeyboardLayoutChosen = false;
}

void TI18nManager::SetKeyboardLayoutFile(const QString& fileName) {
    FKeyboardLayoutFile = fileName;
    FKeyboardLayoutChosen = true;
}

void TI18nManager::ApplyAll() {
    ApplyUI();
    ApplyKeymap();
    ApplyConsumerLabels();
}

void TI18nManager::ApplyUI() {
    if (FOnApplyUI) FOnApplyUI(FLang2);
}

void TI18nManager::ApplyKeymap() {
    // An empty layout file name skips the callback, so the keymap loaded last stays.
    if (FOnReloadKeymap && !FKeyboardLayoutFile.isEmpty()) FOnReloadKeymap(FKeyboardLayoutFile);
}

void TI18nManager::ApplyConsumerLabels() {
    const TJson root = ReadOptionalDocument(ResolveDataFile(FConsumerKeysFile));
    // A discarded document, a missing member or a throwing parse leaves FCategories unchanged. The
    // change callback runs only after a successful replace.
    if (root.is_discarded()) return;
    if (!root.is_object()) throw EDataFileError("Consumer key catalogue is not a JSON object.");
    const TJson* consumerKeys = PresentMember(root, "consumer_keys");
    if (!consumerKeys) return;
    if (!consumerKeys->is_array()) throw EDataFileError("\"consumer_keys\" is not a JSON array.");
    FCategories = ParseConsumerCategories(*consumerKeys, FLang2, FallbackLanguage);
    if (FOnCategoriesChanged) FOnCategoriesChanged();
}

void TI18nManager::LoadSettings(const QString& filePath) {
    const TJson root = ReadOptionalDocument(filePath.isEmpty() ? FSettingsPath : filePath);
    if (root.is_discarded()) return;
    if (!root.is_object()) throw EDataFileError("Settings document is not a JSON object.");
    const TJson* ui = PresentSettingsGroup(root, "ui");
    const TJson* keyboard = PresentSettingsGroup(root, "keyboard");
    if (ui) {
        FLangTag = SettingText(*ui, "language");
        if (!FLangTag.isEmpty()) SetLanguage(FLangTag);
    }
    const QString layout = keyboard ? SettingText(*keyboard, "layout") : QString();
    if (FLangTag.isEmpty()) FollowDesktopLanguage();
    // A layout nobody chose follows the language.
    if (!layout.isEmpty())
        SetKeyboardLayoutFile(layout);
    else if (keyboard || !FKeyboardLayoutChosen)
        SetKeyboardLayoutByLocale(FLangTag);
}

void TI18nManager::SaveSettings(const QString& filePath) const {
    UpdateSettingsDocument(filePath.isEmpty() ? FSettingsPath : filePath, [this](TJson& root) {
        // The groups come first in a new document, as they always have.
        SettingsGroup(root, "ui")["language"] = FLanguageChosen ? FLangTag.toStdString() : std::string();
        SettingsGroup(root, "keyboard")["layout"] =
            FKeyboardLayoutChosen ? FKeyboardLayoutFile.toStdString() : std::string();
    });
}

void TI18nManager::ClearDictionaries() {
    FVKToHIDMap.clear();
    FHIDToLabelMap.clear();
    FModifierHIDBits.clear();
}

void TI18nManager::LoadKeyMapsFromJSON(const QString& fileName) {
    // The tables are cleared first, so a missing file or mapping leaves them empty, not stale.
    ClearDictionaries();
    const TJson root = ReadOptionalDocument(ResolveDataFile(fileName));
    if (root.is_discarded()) return;
    const TJson* mapping = MappingArray(root, {"mapping"});
    if (!mapping) return;
    for (const TJson& element : *mapping) {
        if (!element.is_object()) continue;
        const auto vk = NumberMember(element, "vk");
        const auto hid = NumberMember(element, "hid");
        const auto modifier = NumberMember(element, "modifier");
        const auto label = element.find("label");
        // Entries with hid outside 0..255 are skipped whole; vk and modifier are each kept only
        // when in range. A later entry for the same key overwrites an earlier one.
        if (!InRange(hid, 255)) continue;
        const auto usage = static_cast<std::uint8_t>(*hid);
        if (InRange(vk, 65535)) FVKToHIDMap[static_cast<std::uint16_t>(*vk)] = usage;
        if (label != element.end() && label->is_string()) FHIDToLabelMap[usage] = JsonString(*label);
        if (InRange(modifier, 255)) FModifierHIDBits[usage] = static_cast<std::uint8_t>(*modifier);
    }
}

void TI18nManager::LoadVKToHIDAndLabelsFromJSON(const QString& fileName) {
    ClearDictionaries();
    const TJson root = ReadOptionalDocument(ResolveDataFile(fileName));
    if (root.is_discarded()) return;
    // This form also accepts "key_mapping" (tried first) and takes localized "labels" and
    // "modifier_bit" instead of "label" and "modifier".
    const TJson* mapping = MappingArray(root, {"key_mapping", "mapping"});
    if (!mapping) return;
    for (const TJson& element : *mapping) {
        if (!element.is_object()) continue;
        const auto vk = NumberMember(element, "vk");
        const auto hid = NumberMember(element, "hid");
        if (!vk || !hid) continue;
        // Both numbers are required, but out-of-range values are clamped, not skipped: vk -1
        // becomes 0 and hid 300 becomes 255.
        const auto code = static_cast<std::uint16_t>(std::clamp<long long>(*vk, 0, 65535));
        const auto usage = static_cast<std::uint8_t>(std::clamp<long long>(*hid, 0, 255));
        QString label = LocalizedText(PresentMember(element, "labels"), FLang2, FallbackLanguage);
        if (label.isEmpty())
            label = QStringLiteral("HID 0x") + QStringLiteral("%1").arg(usage, 2, 16, QLatin1Char('0')).toUpper();
        FVKToHIDMap[code] = usage;
        FHIDToLabelMap[usage] = label;
        if (const auto modifier = NumberMember(element, "modifier_bit"))
            FModifierHIDBits[usage] = static_cast<std::uint8_t>(std::clamp<long long>(*modifier, 0, 255));
    }
}

// On a miss, hid is left as the caller set it.
bool TI18nManager::TryMapVKToHID(std::uint16_t vk, std::uint8_t& hid) const {
    const auto found = FVKToHIDMap.find(vk);
    if (found == FVKToHIDMap.end()) return false;
    hid = found->second;
    return true;
}

QString TI18nManager::LabelForHID(std::uint8_t hid) const {
    const auto found = FHIDToLabelMap.find(hid);
    return found == FHIDToLabelMap.end() ? QString() : found->second;
}

// Usages without an entry have no modifier bits, so 0.
std::uint8_t TI18nManager::ModifierMaskForHID(std::uint8_t hid) const {
    const auto found = FModifierHIDBits.find(hid);
    return found == FModifierHIDBits.end() ? 0 : found->second;
}

}  // namespace veltramx
