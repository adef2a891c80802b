// The theme choice in the settings document: read with a safe default, written without
// losing what other parts keep there, and the language settings written without losing it.
#include "i18n/ThemeSetting.h"

#include <gtest/gtest.h>

#include "i18n/I18nManager.h"
#include "i18n/JsonFile.h"
#include "support/TempDir.h"

namespace veltramx {
namespace {

using test::TempDir;

// Every test reads and writes settings.json inside its own temporary folder.
QString PathOf(const TempDir& dir) { return QString::fromStdString(dir.File("settings.json").string()); }

TEST(ThemeSettingTest, MissingOrUnreadableChoicesAreStandard) {
    TempDir dir;
    EXPECT_EQ(LoadThemeChoice(PathOf(dir)), TThemeChoice::Standard) << "no file";
    // Text that is not JSON, a document that is not an object, an appearance that is not an
    // object, a theme that is not a string, and an unknown theme name all give Standard.
    for (const char* document : {"not json", "[1]", "{\"appearance\":3}", "{\"appearance\":{\"theme\":7}}",
                                 "{\"appearance\":{\"theme\":\"neon\"}}"}) {
        test::WriteFile(dir.File("settings.json"), document);
        EXPECT_EQ(LoadThemeChoice(PathOf(dir)), TThemeChoice::Standard) << document;
    }
    test::WriteFile(dir.File("settings.json"), "{\"appearance\":{\"theme\":\"high_contrast\"}}");
    EXPECT_EQ(LoadThemeChoice(PathOf(dir)), TThemeChoice::HighContrast);
}

TEST(ThemeSettingTest, SavingKeepsEverySettingOfOtherParts) {
    TempDir dir;
    test::WriteFile(dir.File("settings.json"),
                    "{\"ui\":{\"language\":\"de-DE\"},\"update_server_url\":\"https://mirror.example/\","
                    "\"appearance\":{\"theme\":\"standard\",\"later\":1}}");
    // Rewrites only the theme; the other sections and the extra key later under appearance must
    // survive the save.
    SaveThemeChoice(PathOf(dir), TThemeChoice::HighContrast);
    EXPECT_EQ(LoadThemeChoice(PathOf(dir)), TThemeChoice::HighContrast);
    const TJson saved = ParseDataDocument(ReadTextFile(PathOf(dir)));
    EXPECT_EQ(saved["update_server_url"], "https://mirror.example/");
    EXPECT_EQ(saved["ui"]["language"], "de-DE");
    EXPECT_EQ(saved["appearance"]["later"], 1);

    // TI18nManager::SaveSettings writes into the same document and must leave the theme and the
    // other top-level keys in place.
    TI18nManager manager;
    manager.SetLanguage("fr-FR");
    manager.SaveSettings(PathOf(dir));
    EXPECT_EQ(LoadThemeChoice(PathOf(dir)), TThemeChoice::HighContrast) << "the language does not take the theme";
    EXPECT_EQ(ParseDataDocument(ReadTextFile(PathOf(dir)))["update_server_url"], "https://mirror.example/");
}

TEST(ThemeSettingTest, ADamagedDocumentIsReplacedAndAnUnwritableOneReported) {
    TempDir dir;
    test::WriteFile(dir.File("settings.json"), "{ broken");
    // A document that cannot be parsed is replaced instead of blocking the save.
    SaveThemeChoice(PathOf(dir), TThemeChoice::HighContrast);
    EXPECT_EQ(LoadThemeChoice(PathOf(dir)), TThemeChoice::HighContrast);
    // A plain file used as a folder makes the target path unwritable, so the save must throw
    // EDataFileError.
    test::WriteFile(dir.File("file"), "x");
    EXPECT_THROW(
        SaveThemeChoice(QString::fromStdString((dir.File("file") / "settings.json").string()), TThemeChoice::Standard),
        EDataFileError);
}

}  // namespace
}  // namespace veltramx
