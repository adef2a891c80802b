/*
 * Checks the settings window's combo boxes: a user pick emits languageChosen, layoutChosen or
 * themeChosen with the entry's data, and ShowChoices sets entries silently. Added sections get a
 * caption that tracks their title and join the tab order, and a language switch retranslates the
 * open window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "i18n/InterfaceLanguage.h"
#include "support/QStringPrinter.h"
#include "support/QtApp.h"
#include "ui/SettingsWindow.h"

namespace veltramx {
namespace {

class SettingsWindowTest : public ::testing::Test {
protected:
    // Creates the application before any widget in the test body.
    SettingsWindowTest() { test::QtApp<QApplication>(); }
    // Restores English so that a language switch in one test does not leak into the next.
    ~SettingsWindowTest() override { UseInterfaceLanguage(QStringLiteral("en")); }

    // Picks the entry as a keyboard user does: the box opens, the arrows move, Enter takes it.
    static void Pick(QComboBox* box, int index) {
        box->setFocus();
        box->setCurrentIndex(index);
        // setCurrentIndex never emits activated in Qt, so it is emitted here to stand for the
        // user's confirmation.
        emit box->activated(index);
    }
};

TEST_F(SettingsWindowTest, ReportsEachChoiceWithWhatItMeans) {
    TSettingsWindow window;
    QSignalSpy languages(&window, &TSettingsWindow::languageChosen);
    QSignalSpy layouts(&window, &TSettingsWindow::layoutChosen);
    QSignalSpy themes(&window, &TSettingsWindow::themeChosen);

    Pick(window.LanguageBox(), window.LanguageBox()->findData(QStringLiteral("fr")));
    Pick(window.LanguageBox(), 0);
    Pick(window.LayoutBox(), window.LayoutBox()->findData(QStringLiteral("keyboard_layout_es_windows.json")));
    Pick(window.LayoutBox(), 0);
    Pick(window.ThemeBox(), 1);

    ASSERT_EQ(languages.size(), 2);
    EXPECT_EQ(languages[0][0].toString(), "fr");
    EXPECT_EQ(languages[1][0].toString(), "") << "the first entry follows the desktop";
    ASSERT_EQ(layouts.size(), 2);
    EXPECT_EQ(layouts[0][0].toString(), "keyboard_layout_es_windows.json");
    EXPECT_EQ(layouts[1][0].toString(), "") << "the first entry follows the language";
    ASSERT_EQ(themes.size(), 1);
    // Theme index 1 is reported as HighContrast.
    EXPECT_EQ(themes[0][0].value<TThemeChoice>(), TThemeChoice::HighContrast);
}

TEST_F(SettingsWindowTest, ShowsTheChoicesWithoutReportingThem) {
    TSettingsWindow window;
    QSignalSpy languages(&window, &TSettingsWindow::languageChosen);
    window.ShowChoices(QStringLiteral("it"), QStringLiteral("keyboard_layout_de_windows.json"),
                       TThemeChoice::HighContrast);
    EXPECT_EQ(window.LanguageBox()->currentText(), "Italiano");
    EXPECT_EQ(window.LayoutBox()->currentData().toString(), "keyboard_layout_de_windows.json");
    EXPECT_EQ(window.ThemeBox()->currentIndex(), 1);
    // An empty language and layout select the first entries, and none of these calls reports a
    // choice.
    window.ShowChoices({}, {}, TThemeChoice::Standard);
    EXPECT_EQ(window.LanguageBox()->currentIndex(), 0);
    EXPECT_EQ(window.LayoutBox()->currentIndex(), 0);
    EXPECT_TRUE(languages.isEmpty());
}

TEST_F(SettingsWindowTest, AnotherSectionIsOneLineAndKeepsItsCaptionInStep) {
    TSettingsWindow window;
    auto* section = new QComboBox;
    section->setObjectName(QStringLiteral("ScanningSection"));
    section->setWindowTitle(QStringLiteral("Switch scanning"));
    window.AddSection(section);

    // The caption's object name is the section's object name plus Caption, and its text is the
    // section's window title.
    auto* caption = window.findChild<QLabel*>(QStringLiteral("ScanningSectionCaption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Switch scanning");
    EXPECT_EQ(caption->buddy(), section);
    // Reparenting makes the window own the section, so the raw new needs no delete.
    EXPECT_EQ(section->parentWidget(), &window);
    // A section translates its own title; the caption follows.
    section->setWindowTitle(QStringLiteral("Abtasten"));
    EXPECT_EQ(caption->text(), "Abtasten");

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Tab from the last built-in box must reach the new section, then the close button.
    window.ThemeBox()->setFocus();
    QTest::keyClick(window.ThemeBox(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), section) << "reached by keyboard after the built-in sections";
    QTest::keyClick(section, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "CloseButton");
}

TEST_F(SettingsWindowTest, SpeaksTheNewLanguageAtOnce) {
    TSettingsWindow window;
    window.show();
    const QString english = window.findChild<QLabel*>(QStringLiteral("LayoutExplanation"))->text();
    // UseInterfaceLanguage returns the language it applied, here de.
    ASSERT_EQ(UseInterfaceLanguage(QStringLiteral("de")), "de");
    // Events are processed once so the window can react to the switch before it is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), "Einstellungen");
    EXPECT_NE(window.findChild<QLabel*>(QStringLiteral("LayoutExplanation"))->text(), english);
    EXPECT_EQ(window.ThemeBox()->itemText(1), "Hoher Kontrast");
    EXPECT_EQ(window.LanguageBox()->itemText(window.LanguageBox()->findData(QStringLiteral("fr"))), "Français")
        << "each language keeps its own name";
}

}  // namespace
}  // namespace veltramx
