// The whole configurator against the virtual adapter: the window, the shell that wires it
// to the connection controller, and veltramx-sim on a pseudo-terminal.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include <memory>

#include "app/ConfiguratorShell.h"
#include "app/MainForm.h"
#include "device/TimeScale.h"
#include "profile/ProfileTypes.h"
#include "support/QtApp.h"
#include "support/RecordingNotificationCentre.h"
#include "support/SimProcess.h"
#include "support/TempDir.h"

namespace veltramx {

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::QtApp<QApplication>();
        QStandardPaths::setTestModeEnabled(true);
        setenv("VELTRAMX_SYSFS", FSysfs.Path().c_str(), 1);
        setenv("VELTRAMX_UPDATE_URL", "http://127.0.0.1:9/", 1);  // nothing listens: the update check ends at once
        SetNotificationCentre(&FCentre);
    }
    void TearDown() override {
        FShell.reset();
        FWindow.reset();
        SetNotificationCentre(nullptr);
        unsetenv("VELTRAMX_SYSFS");
        unsetenv("VELTRAMX_UPDATE_URL");
        SetTimeScale(1.0);
    }
    void StartSim(QStringList arguments) {
        arguments << "--sysfs" << QString::fromStdString(FSysfs.Path().string()) << "--state"
                  << QString::fromStdString(FSysfs.File("profiles.set").string());
        FSim = std::make_unique<test::TSimProcess>(arguments);
    }
    void StartWindow() {
        FWindow = std::make_unique<TMainform>();
        TMainformDialogs dialogs;
        dialogs.Message = [this](const QString& text) { FMessages << text; };
        dialogs.SaveQuestion = [] { return TSaveAnswer::No; };
        // A message box would wait for a click that never comes: changes are kept.
        dialogs.UnsavedQuestion = [](const QString&, const QString&) { return TSaveAnswer::Cancel; };
        dialogs.OpenProfileFile = [this](const QString&) { return FFileToOpen; };
        FWindow->SetDialogs(dialogs);
        FShell = std::make_unique<TConfiguratorShell>(*FWindow);
        FWindow->show();
        FShell->Start();
    }
    // The adapter holds the factory set with several profiles; the window has read it and is
    // the active window, so key events reach it.
    void StartWithActiveWindow() {
        SetTimeScale(0.05);
        StartSim({"--set", "1"});
        StartWindow();
        ASSERT_TRUE(test::ProcessEventsUntil([&] { return FWindow->Editor().ProfileCount() >= 2; }, 10000));
        FWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FWindow.get()));
    }
    TProfileSet StoredSet() {
        const std::string bytes = test::ReadFile(FSysfs.File("profiles.set"));
        TProfileSet set;
        EXPECT_TRUE(set.FromBlob(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        return set;
    }

    test::TempDir FSysfs;
    test::TRecordingNotificationCentre FCentre;
    std::unique_ptr<test::TSimProcess> FSim;
    std::unique_ptr<TMainform> FWindow;
    std::unique_ptr<TConfiguratorShell> FShell;
    QStringList FMessages;
    QString FFileToOpen;
};

}  // namespace veltramx
