/*
 * Checks TfrmSetupWizard::Execute, which shows a modal dialog and returns the chosen language
 * index and profile set tag through its out parameters. Each test queues its dialog actions first,
 * because Execute blocks until the dialog closes.
 */
#include "ui/SetupWizard.h"

#include "support/QtApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace veltramx;

namespace {

// Acts on the dialog that Execute shows, once it is up.
void WhenDialogShows(std::function<void(QDialog&)> act) {
    // A zero-delay timer fires inside the dialog's own event loop, while the dialog is the active
    // modal widget.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

class SetupWizardTest : public ::testing::Test {
protected:
    void SetUp() override { veltramx::test::QtApp<QApplication>(); }
};

TEST_F(SetupWizardTest, WizardGivesTheChosenTags) {
    WhenDialogShows([](QDialog& d) {
        d.findChild<QComboBox*>("ComboLang")->setCurrentIndex(1);
        d.findChild<QComboBox*>("ComboProfileSet")->setCurrentIndex(1);
        d.findChild<QPushButton*>("BtnOk")->click();
    });
    int lang = -1, set = -1;
    // Index 1 of the sets list selects Office, so its tag 7 is returned rather than the index.
    EXPECT_TRUE(TfrmSetupWizard::Execute({{3, "Home"}, {7, "Office"}}, lang, set));
    EXPECT_EQ(lang, 1);
    EXPECT_EQ(set, 7);
}

TEST_F(SetupWizardTest, WizardWithoutSetsOffersTheDeviceFactoryProfile) {
    WhenDialogShows([](QDialog& d) {
        auto* sets = d.findChild<QComboBox*>("ComboProfileSet");
        EXPECT_EQ(sets->count(), 1);
        EXPECT_EQ(sets->itemText(0), "Factory profile (device)");
        EXPECT_EQ(d.windowTitle(), "Device Setup");
        d.findChild<QPushButton*>("BtnOk")->click();
    });
    int lang = -1, set = -1;
    // Without sets the list holds only the factory entry, which gives set 0.
    EXPECT_TRUE(TfrmSetupWizard::Execute(lang, set));
    EXPECT_EQ(lang, 0);
    EXPECT_EQ(set, 0);
}

TEST_F(SetupWizardTest, WizardCancelledOrClosedGivesFalseAndZeros) {
    for (const bool close : {false, true}) {
        WhenDialogShows([close](QDialog& d) {
            d.findChild<QComboBox*>("ComboLang")->setCurrentIndex(2);
            if (close)
                d.close();
            else
                d.findChild<QPushButton*>("BtnCancel")->click();
        });
        int lang = -1, set = -1;
        EXPECT_FALSE(TfrmSetupWizard::Execute({{3, "Home"}}, lang, set));
        // Cancel and close both give 0, even though the language box was moved to index 2.
        EXPECT_EQ(lang, 0);
        EXPECT_EQ(set, 0);
    }
}

}  // namespace
