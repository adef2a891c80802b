// The update status window over a web update run against the loopback test server.
#include "ui/WebUpdateWindow.h"

#include "support/QtApp.h"
#include "support/WebUpdateTestEnv.h"
#include "update/WebUpdate.h"

#include <gtest/gtest.h>

#include "support/QStringPrinter.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

namespace veltramx {
namespace {

using namespace test;

class WebUpdateWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseShortTimeouts();
        FUpdate = std::make_unique<TWebUpdate>(TestLocations(FServer, FDir));
        // The installer launcher is replaced by one that starts nothing and reports false.
        FUpdate->SetInstallerLauncher([](const QString&) { return false; });
        // The window is built on *FUpdate, so TearDown destroys the window before the update.
        FWindow = std::make_unique<TfrmWebUpdate>(*FUpdate);
        // What the window shows whenever the download reports progress.
        QObject::connect(FUpdate.get(), &TWebUpdate::progressChanged, [this](bool visible, int percent) {
            // Only visible progress above zero is recorded, as pairs of the bar's visibility and
            // value at that moment.
            if (visible && percent > 0) FShownProgress.append({Progress()->isVisible(), Progress()->value()});
        });
    }
    void TearDown() override {
        FWindow.reset();
        FUpdate.reset();
        // Puts the time scale back to 1.0 so that later tests run at normal speed.
        SetTimeScale(1.0);
    }

    template <class T>
    T* Child(const char* name) const {
        T* child = FWindow->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QProgressBar* Progress() const { return Child<QProgressBar>("Progress"); }
    // The status as the window holds it (the label's text has extra line-break chances).
    QString ShownStatus() const { return Child<QLabel>("lblStatus")->accessibleName(); }

    void RunFirmwareFlow() {
        QSignalSpy ended(FUpdate.get(), &TWebUpdate::flowEnded);
        FUpdate->ExecuteFirmwareOnly();
        EXPECT_TRUE(FWindow->isVisible());
        // Starting the flow shows the window with the checking status at once, before any reply.
        EXPECT_EQ(ShownStatus(), "Checking for new firmware...");
        // Waits up to ten seconds for flowEnded, and a timeout ends only this helper, not the
        // calling test.
        ASSERT_TRUE(ended.wait(10000));
    }

    // Members are constructed in declaration order, so the application exists before the server,
    // folder and update.
    QApplication& FApp = QtApp<QApplication>();  // before anything that needs it
    TWebUpdateTestServer FServer;
    TempDir FDir;
    std::unique_ptr<TWebUpdate> FUpdate;
    std::unique_ptr<TfrmWebUpdate> FWindow;
    QList<std::pair<bool, int>> FShownProgress;
};

TEST_F(WebUpdateWindowTest, ShowsTheCaptionAndTheFinalStatusWhenNothingIsNew) {
    // No routes are served, so the check finds nothing new.
    RunFirmwareFlow();
    EXPECT_EQ(FWindow->windowTitle(), "Update Check");
    EXPECT_EQ(Child<QPushButton>("btnClose")->text(), "Close");
    EXPECT_FALSE(FWindow->isModal());
    EXPECT_EQ(ShownStatus(), "No new updates available.");
    EXPECT_FALSE(Progress()->isVisible());
}

TEST_F(WebUpdateWindowTest, FirmwareDownloadShowsProgressThenWhereItWasSaved) {
    FServer.Serve(ManifestPath, Manifest);
    FServer.Serve(PackagePath, Package);
    RunFirmwareFlow();
    ASSERT_FALSE(FShownProgress.isEmpty());
    // Every recorded value comes from a visible bar and lies between 1 and 100.
    for (const auto& [visible, value] : FShownProgress) {
        EXPECT_TRUE(visible);
        EXPECT_GT(value, 0);
        EXPECT_LE(value, 100);
    }
    // The package is saved under the checker's firmware folder with that file name.
    const QString target = QDir(FUpdate->Checker().Locations().FirmwareFolder).filePath("veltra_fw_v1_6_0.zip");
    EXPECT_EQ(ShownStatus(), "Firmware saved to:\r\n" + target);
    EXPECT_FALSE(Progress()->isVisible());
}

TEST_F(WebUpdateWindowTest, CloseButtonHidesTheWindowAndCancelsTheDownload) {
    FServer.Serve(ManifestPath, Manifest);
    FServer.Serve(PackagePath, TRoute{200, Package, false, 50000});
    QObject::connect(FUpdate.get(), &TWebUpdate::progressChanged, [this](bool visible, int percent) {
        // Clicks Close at the first visible progress, and the visibility guard keeps it to one
        // click.
        if (visible && percent > 0 && FWindow->isVisible()) Child<QPushButton>("btnClose")->click();
    });
    RunFirmwareFlow();
    EXPECT_FALSE(FWindow->isVisible());
    // Hiding the window also cancels the download, which ends the flow with this status.
    EXPECT_EQ(ShownStatus(), "Download failed: Download cancelled.");
    EXPECT_FALSE(Progress()->isVisible());
}

}  // namespace
}  // namespace veltramx
