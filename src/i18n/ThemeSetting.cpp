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
    try {
        const TJson document = ReadSettingsDocument(settingsPath);
        if (!document.is_object()) return TThemeChoice::Standard;
        const TJson* appearance = PresentMember(document, AppearanceMember);
        if (!appearance || !appearance->is_object()) return TThemeChoice::Standard;
        const TJson* theme = PresentMember(*appearance, ThemeMember);
        return theme && theme->is_string() && theme->get<std::string>() == HighContrastName ? TThemeChoice::HighContrast
                                                                                            : TThemeChoice::Standard;
    } catch (const EDataFileError&) {
        // The colours are no reason to refuse to start.
        return TThemeChoice::Standard;
    }
}

void SaveThemeChoice(const QString& settingsPath, TThemeChoice choice) {
    UpdateSettingsDocument(settingsPath, [choice](TJson& document) {
        SettingsGroup(document, AppearanceMember)[ThemeMember] =
            choice == TThemeChoice::HighContrast ? HighContrastName : StandardName;
    });
}

}  // namespace veltramx
