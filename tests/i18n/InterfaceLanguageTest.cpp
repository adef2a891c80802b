// Switching the interface language at run time: the program's translations compiled into
// it, Qt's own, and the locale of dates and numbers.
#include "i18n/InterfaceLanguage.h"
#include "i18n/TextCatalogue.h"
#include "support/QtApp.h"

#include <gtest/gtest.h>

using namespace veltramx;

namespace {

// Before each test the fixture calls test::QtApp(). After each test it switches back to English,
// so a language one test selects does not carry into the next.
class InterfaceLanguage : public ::testing::Test {
protected:
    void SetUp() override { test::QtApp(); }
    void TearDown() override { UseInterfaceLanguage(QStringLiteral("en")); }
};

// Qt's own text of a dialog button, as message boxes show it.
QString QtYesButton() { return QCoreApplication::translate("QPlatformTheme", "&Yes"); }

// Each case gives the tag passed in, the two-letter code that UseInterfaceLanguage returns and
// CurrentInterfaceLanguage then reports, the program's and Qt's text for Yes, and the expected
// QLocale language. Country parts after "-" or "_" are cut off. pt-BR has no translation, so it
// falls back to "en" and English texts.
TEST_F(InterfaceLanguage, EachLanguageSpeaksItsOwnWords) {
    struct Case {
        const char* Tag;
        const char* Lang2;
        const char* Yes;
        const char* QtYes;
        QLocale::Language Locale;
    };
    const Case cases[] = {
        {"de-AT", "de", "Ja", "&Ja", QLocale::German},    {"fr", "fr", "Oui", "&Oui", QLocale::French},
        {"es-MX", "es", "Sí", "&Sí", QLocale::Spanish},   {"it_IT", "it", "Sì", "&Sì", QLocale::Italian},
        {"en-GB", "en", "Yes", "&Yes", QLocale::English}, {"pt-BR", "en", "Yes", "&Yes", QLocale::English},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tag);
        EXPECT_EQ(UseInterfaceLanguage(QString::fromLatin1(c.Tag)), c.Lang2);
        EXPECT_EQ(CurrentInterfaceLanguage(), c.Lang2);
        EXPECT_EQ(TranslateText(TText::txReportYes), QString::fromUtf8(c.Yes));
        // QtYesButton reads Qt's own catalogue. This line therefore checks that Qt's translator
        // was switched too, not only the program's TText table.
        EXPECT_EQ(QtYesButton(), QString::fromUtf8(c.QtYes));
        EXPECT_EQ(QLocale().language(), c.Locale);
    }
    // The tag's country stays where the interface speaks its language.
    UseInterfaceLanguage(QStringLiteral("en-GB"));
    EXPECT_EQ(QLocale().territory(), QLocale::UnitedKingdom);
    UseInterfaceLanguage(QStringLiteral("pt-BR"));
    // pt-BR fell back to English, so its country Brazil is dropped and the default locale becomes
    // the United States one.
    EXPECT_EQ(QLocale().territory(), QLocale::UnitedStates);
}

// Texts under the "ProfileReport" and "Maintenance" contexts must come out German once "de" is
// active. In the German "Could not start %1: %2", %1 moves into parentheses, so the arguments land
// in different places than in the English text.
TEST_F(InterfaceLanguage, TheGermanInterfaceKeepsTheAdaptersGermanTexts) {
    UseInterfaceLanguage(QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate("ProfileReport", "There are no profiles."), "Keine Profile vorhanden.");
    EXPECT_EQ(QCoreApplication::translate("ProfileReport", "Page %1 / %2").arg(1).arg(3), "Seite 1 / 3");
    EXPECT_EQ(QCoreApplication::translate("Maintenance", "Could not start %1: %2").arg("x", "y"),
              "Start fehlgeschlagen (x): y");
    EXPECT_EQ(QCoreApplication::translate("Maintenance", "Could not unpack the ZIP file: %1").arg("z"),
              "Konnte ZIP nicht entpacken: z");
}

// InterfaceLanguages lists the codes with English first, in this order. InterfaceLanguageFor
// ignores case and country, so "FR-ca" gives "fr", and an empty tag gives "en".
TEST_F(InterfaceLanguage, NamesEachLanguageInItself) {
    EXPECT_EQ(InterfaceLanguages(), (QStringList{"en", "de", "fr", "es", "it"}));
    EXPECT_EQ(LanguageNativeName("de"), "Deutsch");
    EXPECT_EQ(LanguageNativeName("fr"), "Français");
    EXPECT_EQ(InterfaceLanguageFor("FR-ca"), "fr");
    EXPECT_EQ(InterfaceLanguageFor(""), "en");
}

}  // namespace
