/*
 * Checks how NotifyUser, ShowNotification and ShowMaintenanceNotification deliver messages:
 * through the recording notification centre while it is available, otherwise as non-blocking
 * message boxes.
 */
#include "ui/Notify.h"

#include "support/QtApp.h"
#include "support/RecordingNotificationCentre.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>

using namespace veltramx;

namespace {

class NotifyTest : public ::testing::Test {
protected:
    void SetUp() override {
        veltramx::test::QtApp<QApplication>();
        SetNotificationCentre(&FCentre);
    }
    void TearDown() override {
        SetNotificationCentre(nullptr);
        // Deletes leftover message boxes so that the next test's MessageBoxTexts sees only its
        // own.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w)) delete w;
    }
    static QStringList MessageBoxTexts() {
        QStringList texts;
        // Only visible boxes count, so hidden ones do not inflate the count.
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
    // Unnamed notifications get a generated name starting with veltra-{, different on each call.
    EXPECT_TRUE(FCentre.Names[1].startsWith("veltra-{"));
    EXPECT_NE(FCentre.Names[1], FCentre.Names[2]);
    ShowMaintenanceNotification("Restart", "Done", "");
    EXPECT_EQ(FCentre.Names[3], "");  // the maintenance variant keeps an empty name
}

TEST_F(NotifyTest, WithoutACentreTheTextGoesToAMessageBoxThatDoesNotBlock) {
    FCentre.IsAvailable = false;
    NotifyUser("device_disconnected", "Veltra MX", "Disconnected from Veltra MX!");
    // With false as the last argument no box appears, which is why only two texts are expected.
    ShowNotification("x", "T", "quiet", false);
    ShowMaintenanceNotification("Factory reset", "Done", "factory_reset_done");
    EXPECT_TRUE(FCentre.Names.isEmpty());
    const QStringList texts = MessageBoxTexts();
    EXPECT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts.contains("Disconnected from Veltra MX!"));
    // The maintenance variant joins title and text with CRLF.
    EXPECT_TRUE(texts.contains("Factory reset\r\nDone"));
}

}  // namespace
