// The setup wizard, the notifications and the device information window.
#include "support/QtApp.h"
#include "support/RecordingNotificationCentre.h"
#include "ui/SetupWizard.h"
#include "ui/SysInfoWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

using namespace veltramx;

namespace {

// Acts on the dialog that Execute shows, once it is up.
void WhenDialogShows(std::function<void(QDialog&)> act) {
    // A zero-time timer fires once the modal dialog's own event loop is running, which is after
    // Execute has shown it.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A failed ASSERT here only leaves the lambda; the dialog stays open and Execute does not
        // return.
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override { veltramx::test::QtApp<QApplication>(); }
};

TEST_F(DialogsTest, WizardGivesTheChosenTags) {
    WhenDialogShows([](QDialog& d) {
        d.findChild<QComboBox*>("ComboLang")->setCurrentIndex(1);
        d.findChild<QComboBox*>("ComboProfileSet")->setCurrentIndex(1);
        d.findChild<QPushButton*>("BtnOk")->click();
    });
    int lang = -1, set = -1;
    // The sets are given as tag and name pairs, so choosing index 1 returns the tag 7, while the
    // language comes back as its index, 1.
    EXPECT_TRUE(TfrmSetupWizard::Execute({{3, "Home"}, {7, "Office"}}, lang, set));
    EXPECT_EQ(lang, 1);
    EXPECT_EQ(set, 7);
}

TEST_F(DialogsTest, WizardWithoutSetsOffersTheDeviceFactoryProfile) {
    WhenDialogShows([](QDialog& d) {
        auto* sets = d.findChild<QComboBox*>("ComboProfileSet");
        EXPECT_EQ(sets->count(), 1);
        EXPECT_EQ(sets->itemText(0), "Factory profile (device)");
        EXPECT_EQ(d.windowTitle(), "Device Setup");
        d.findChild<QPushButton*>("BtnOk")->click();
    });
    int lang = -1, set = -1;
    EXPECT_TRUE(TfrmSetupWizard::Execute(lang, set));
    // Without sets, the single factory entry gives the set 0.
    EXPECT_EQ(lang, 0);
    EXPECT_EQ(set, 0);
}

TEST_F(DialogsTest, WizardCancelledOrClosedGivesFalseAndZeros) {
    for (const bool close : {false, true}) {
        WhenDialogShows([close](QDialog& d) {
            d.findChild<QComboBox*>("ComboLang")->setCurrentIndex(2);
            if (close)
                d.close();
            else
                d.findChild<QPushButton*>("BtnCancel")->click();
        });
        int lang = -1, set = -1;
        // Cancelling and closing must both give false and reset both outputs to 0, even though a
        // language was chosen before.
        EXPECT_FALSE(TfrmSetupWizard::Execute({{3, "Home"}}, lang, set));
        EXPECT_EQ(lang, 0);
        EXPECT_EQ(set, 0);
    }
}

class NotifyTest : public DialogsTest {
protected:
    void SetUp() override {
        DialogsTest::SetUp();
        // The recording centre stands in for system notifications and is removed again in
        // TearDown, before FCentre is destroyed.
        SetNotificationCentre(&FCentre);
    }
    void TearDown() override {
        SetNotificationCentre(nullptr);
        // Message boxes are non-blocking top-level windows; deleting them keeps one test's boxes
        // out of the next test's MessageBoxTexts.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w)) delete w;
    }
    static QStringList MessageBoxTexts() {
        QStringList texts;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) texts << box->text();
        return texts;
    }
    test::TRecordingNotificationCentre FCentre;
};

TEST_F(NotifyTest, NamedAndUnnamedNotifications) {
    NotifyUser("device_connected", "Veltra MX", "Connected to Veltra MX");
    NotifyUser("", "Veltra MX", "one");
    NotifyUser("", "Veltra MX", "two");
    ASSERT_EQ(FCentre.Names.size(), 3);
    EXPECT_EQ(FCentre.Names[0], "device_connected");
    // An empty name is replaced by a generated one, different on each call.
    EXPECT_TRUE(FCentre.Names[1].startsWith("veltra-{"));
    EXPECT_NE(FCentre.Names[1], FCentre.Names[2]);
    ShowMaintenanceNotification("Restart", "Done", "");
    EXPECT_EQ(FCentre.Names[3], "");  // the maintenance variant keeps an empty name
}

TEST_F(NotifyTest, WithoutACentreTheTextGoesToAMessageBoxThatDoesNotBlock) {
    FCentre.IsAvailable = false;
    NotifyUser("device_disconnected", "Veltra MX", "Disconnected from Veltra MX!");
    // The false argument keeps this call out of the message boxes, so three calls leave only two
    // texts.
    ShowNotification("x", "T", "quiet", false);
    ShowMaintenanceNotification("Factory reset", "Done", "factory_reset_done");
    EXPECT_TRUE(FCentre.Names.isEmpty());
    const QStringList texts = MessageBoxTexts();
    EXPECT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts.contains("Disconnected from Veltra MX!"));
    // The maintenance variant joins its title and text with "\r\n".
    EXPECT_TRUE(texts.contains("Factory reset\r\nDone"));
}

TDeviceSysInfo SampleInfo() {
    TDeviceSysInfo info;
    info.NRFCpu.AppVersion = "1.2.0";
    info.NRFCpu.BuildType = "release";
    info.NRFCpu.BuildTime = "2025-12-09T14:21:08Z";
    info.NRFCpu.ProfileFormat = 2;
    // 0x400 and 0xC00 add up to 0x1000, and 0x400 of 0x1000 is the 25% expected below.
    info.Nvs = {0x400, 0xC00, 0x1000, true, 0};
    return info;
}

QStringList RowTexts(TformSysInfo& window) {
    QStringList rows;
    auto* list = window.findChild<QTreeWidget*>("LVInfo");
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << (list->topLevelItem(i)->text(0).trimmed() + "|" + list->topLevelItem(i)->text(1));
    return rows;
}

TEST_F(DialogsTest, InformationWindowShowsVersionsAndStorage) {
    TformSysInfo window;
    TDeviceSysInfo info = SampleInfo();
    info.VNC2 = {true, 3, 4};
    window.SetInfo(info);
    window.show();
    EXPECT_EQ(RowTexts(window),
              (QStringList{"Main System|", "Version|1.2.0", "Build type|release", "Build time|2025-12-09T14:21:08Z",
                           "Profile format|2", "USB Host Subsystem|", "Present|True", "FW version|3.4"}));
    EXPECT_EQ(window.findChild<QLabel*>("LabelNvsValue")->text(), "25%");
    EXPECT_TRUE(window.findChild<QProgressBar*>("ProgressBarNvs")->isVisible());
}

TEST_F(DialogsTest, InformationWindowStorageErrorsAndAbsentUsbHost) {
    TformSysInfo window;
    TDeviceSysInfo info = SampleInfo();
    info.Nvs = {0, 0, 0, false, -6};
    window.SetInfo(info);
    window.show();
    // With VNC2 left at its default, the rows end without a firmware version.
    EXPECT_FALSE(RowTexts(window).last().startsWith("FW version"));
    EXPECT_EQ(window.findChild<QLabel*>("LabelNvsValue")->text(), "Storage error -6");
    EXPECT_FALSE(window.findChild<QProgressBar*>("ProgressBarNvs")->isVisible());
    // Hidden and shown again, so the second SetInfo is checked the same way as the first.
    window.hide();
    info.Nvs = {};
    window.SetInfo(info);
    window.show();
    EXPECT_EQ(window.findChild<QLabel*>("LabelNvsValue")->text(), "Storage info n/a");
}

TEST_F(DialogsTest, UpdateButtonOnlyForANewerLocalPackage) {
    struct Case {
        // Each case gives the newest local package date, or none, or throws; the window must not
        // let the throw escape.
        std::function<std::optional<QDateTime>()> lookup;
        const char* buildTime;
        bool shown;
    } cases[] = {
        {[] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC); }, "2025-12-09T14:21:08Z", true},
        {[] { return QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC); }, "2025-12-09T14:21:08Z", false},
        {[] { return std::nullopt; }, "2025-12-09T14:21:08Z", false},
        {[]() -> std::optional<QDateTime> { throw std::runtime_error("zip broken"); }, "2025-12-09T14:21:08Z", false},
        {[] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC); }, "unknown", false},
    };
    for (const auto& c : cases) {
        TformSysInfo window;
        TDeviceSysInfo info = SampleInfo();
        info.NRFCpu.BuildTime = c.buildTime;
        window.SetInfo(info);
        window.SetNewestFirmwareLookup(c.lookup);
        window.show();
        EXPECT_EQ(window.findChild<QPushButton*>("fwInfoBtn")->isVisible(), c.shown) << c.buildTime;
    }
}

}  // namespace
