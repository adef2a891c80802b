/*
 * Reads and writes the theme choice in the settings document's appearance group. Loading gives
 * Standard unless the theme member is exactly the high-contrast name. Saving rewrites only that
 * one member inside an update of the whole document.
 */
#include "i18n/ThemeSetting.h"

#include "i18n/SettingsFile.h"

namespace veltramx {

namespace {
constexpr const char* AppearanceMember = "appearance";
constexpr const char* ThemeMember = "theme";
constexpr const char* HighContrastName = "high_contrast";
constexpr const char* StandardName = "standard";
}  // namespace

TThemeChoice LoadThemeChoice(const QString& settingsPath) {
    // The colours are no reason to refuse to start.
    const TJson appearance = ReadSettingsGroup(settingsPath, AppearanceMember);
    // A missing or non-object group gives a null member here, and the expression below then falls
    // through to Standard; a string with any other spelling does too.
    const TJson* theme = appearance.is_object() ? PresentMember(appearance, ThemeMember) : nullptr;
    return theme && theme->is_string() && theme->get<std::string>() == HighContrastName ? TThemeChoice::HighContrast
                                                                                        : TThemeChoice::Standard;
}

void SaveThemeChoice(const QString& settingsPath, TThemeChoice choice) {
    UpdateSettingsDocument(settingsPath, [choice](TJson& document) {
        SettingsGroup(document, AppearanceMember)[ThemeMember] =
            choice == TThemeChoice::HighContrast ? HighContrastName : StandardName;
    });
}

}  // namespace veltramx
