// Decides the label language, the keyboard layout file and the consumer key
// catalogue, keeps the user's choice in the settings document, and pushes its
// state out through callbacks so that it knows nothing of the windows it serves.
#pragma once

#include "i18n/ConsumerKeys.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace veltramx {

using TI18nApplyUIProc = std::function<void(const QString& lang2)>;
using TI18nReloadKeymapProc = std::function<void(const QString& layoutFile)>;
using TI18nCategoriesChangedProc = std::function<void()>;

class TI18nManager {
public:
    // Language and keyboard layout from the desktop; settings at
    // $XDG_CONFIG_HOME/VeltraMX/settings.json.
    TI18nManager();

    // The language and layout of the desktop, neither of them chosen.
    void DetectFromOS();
    // The desktop's language; the saved settings then name none, so it follows the desktop.
    void FollowDesktopLanguage();
    // A language the user chose.
    void SetLanguage(const QString& langTagOr2);
    // The layout of a language's country; the saved settings then name none, so it follows
    // the language.
    void SetKeyboardLayoutByLocale(const QString& langTagOr2);
    // A layout the user chose.
    void SetKeyboardLayoutFile(const QString& fileName);

    void ApplyAll();
    void ApplyUI();
    void ApplyKeymap();
    // A missing catalogue changes nothing. Throws EDataFileError when the catalogue cannot
    // be read, is not JSON or is malformed; the categories stay as they were.
    void ApplyConsumerLabels();

    // An empty path means SettingsPath(). A missing document changes nothing; one that
    // cannot be read, is not JSON or is malformed throws EDataFileError and changes nothing.
    void LoadSettings(const QString& filePath = {});
    // Writes the language and the layout where the user chose them (else empty texts, so
    // that they follow the desktop), keeping the document's other members, and replaces
    // the document atomically; throws EDataFileError when it cannot.
    void SaveSettings(const QString& filePath = {}) const;

    void LoadKeyMapsFromJSON(const QString& fileName);
    void LoadVKToHIDAndLabelsFromJSON(const QString& fileName);
    bool TryMapVKToHID(std::uint16_t vk, std::uint8_t& hid) const;
    QString LabelForHID(std::uint8_t hid) const;
    std::uint8_t ModifierMaskForHID(std::uint8_t hid) const;

    const QString& LangTag() const { return FLangTag; }
    bool LanguageChosen() const { return FLanguageChosen; }
    bool KeyboardLayoutChosen() const { return FKeyboardLayoutChosen; }
    const QString& Lang2() const { return FLang2; }
    const QString& KeyboardLayoutFile() const { return FKeyboardLayoutFile; }
    const QString& SettingsPath() const { return FSettingsPath; }
    const QString& ConsumerKeysFile() const { return FConsumerKeysFile; }
    void SetConsumerKeysFile(const QString& fileName) { FConsumerKeysFile = fileName; }
    const std::map<std::uint16_t, std::uint8_t>& VKToHIDMap() const { return FVKToHIDMap; }
    const std::map<std::uint8_t, QString>& HIDToLabelMap() const { return FHIDToLabelMap; }
    const std::map<std::uint8_t, std::uint8_t>& ModifierHIDBits() const { return FModifierHIDBits; }
    const std::vector<TConsumerCategory>& Categories() const { return FCategories; }

    void SetOnApplyUI(TI18nApplyUIProc proc) { FOnApplyUI = std::move(proc); }
    void SetOnReloadKeymap(TI18nReloadKeymapProc proc) { FOnReloadKeymap = std::move(proc); }
    void SetOnCategoriesChanged(TI18nCategoriesChangedProc proc) { FOnCategoriesChanged = std::move(proc); }

private:
    void ClearDictionaries();

    QString FLangTag;
    QString FLang2;
    QString FKeyboardLayoutFile;
    bool FLanguageChosen = false;
    bool FKeyboardLayoutChosen = false;
    QString FSettingsPath;
    QString FConsumerKeysFile;
    std::map<std::uint16_t, std::uint8_t> FVKToHIDMap;
    std::map<std::uint8_t, QString> FHIDToLabelMap;
    std::map<std::uint8_t, std::uint8_t> FModifierHIDBits;
    std::vector<TConsumerCategory> FCategories;
    TI18nApplyUIProc FOnApplyUI;
    TI18nReloadKeymapProc FOnReloadKeymap;
    TI18nCategoriesChangedProc FOnCategoriesChanged;
};

}  // namespace veltramx
