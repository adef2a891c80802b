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

using TI18nApplyUIProc = std::function<void(const QString& Lang2)>;
using TI18nReloadKeymapProc = std::function<void(const QString& LayoutFile)>;
using TI18nCategoriesChangedProc = std::function<void()>;

class TI18nManager {
public:
    // Language and keyboard layout from the desktop; settings at
    // $XDG_CONFIG_HOME/VeltraMX/settings.json.
    TI18nManager();

    void DetectFromOS();
    void SetLanguage(const QString& LangTagOr2);
    void SetKeyboardLayoutByLocale(const QString& LangTagOr2);
    void SetKeyboardLayoutFile(const QString& FileName);

    void ApplyAll();
    void ApplyUI();
    void ApplyKeymap();
    // Throws EDataFileError when the catalogue is malformed; the categories stay as they were.
    void ApplyConsumerLabels();

    // An empty path means SettingsPath(). A missing or unparsable document
    // changes nothing; a malformed one throws EDataFileError.
    void LoadSettings(const QString& FilePath = {});
    // Replaces the document atomically; throws EDataFileError when it cannot.
    void SaveSettings(const QString& FilePath = {}) const;

    void LoadKeyMapsFromJSON(const QString& FileName);
    void LoadVKToHIDAndLabelsFromJSON(const QString& FileName);
    bool TryMapVKToHID(std::uint16_t VK, std::uint8_t& HID) const;
    QString LabelForHID(std::uint8_t HID) const;
    std::uint8_t ModifierMaskForHID(std::uint8_t HID) const;

    const QString& LangTag() const { return FLangTag; }
    const QString& Lang2() const { return FLang2; }
    const QString& KeyboardLayoutFile() const { return FKeyboardLayoutFile; }
    const QString& SettingsPath() const { return FSettingsPath; }
    void SetSettingsPath(const QString& Path) { FSettingsPath = Path; }
    const QString& ConsumerKeysFile() const { return FConsumerKeysFile; }
    void SetConsumerKeysFile(const QString& FileName) { FConsumerKeysFile = FileName; }
    const std::map<std::uint16_t, std::uint8_t>& VKToHIDMap() const { return FVKToHIDMap; }
    const std::map<std::uint8_t, QString>& HIDToLabelMap() const { return FHIDToLabelMap; }
    const std::map<std::uint8_t, std::uint8_t>& ModifierHIDBits() const { return FModifierHIDBits; }
    const std::vector<TConsumerCategory>& Categories() const { return FCategories; }

    void SetOnApplyUI(TI18nApplyUIProc Proc) { FOnApplyUI = std::move(Proc); }
    void SetOnReloadKeymap(TI18nReloadKeymapProc Proc) { FOnReloadKeymap = std::move(Proc); }
    void SetOnCategoriesChanged(TI18nCategoriesChangedProc Proc) { FOnCategoriesChanged = std::move(Proc); }

private:
    void ClearDictionaries();
    // The document of a data file; a discarded value when the file is missing or not JSON.
    static TJson ReadOptionalDocument(const QString& path);

    QString FLangTag;
    QString FLang2;
    QString FKeyboardLayoutFile;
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
