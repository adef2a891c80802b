/*
 * Runs the whole update flows of TWebUpdate against the loopback server: checks, downloads into
 * the firmware or download folder, installer launch and the startup check. RunFlow starts a flow,
 * waits for flowEnded and collects each statusChanged text. The installer launcher is replaced, so
 * launches are only recorded and their result comes from FLaunchWorks. Tests that need real timing
 * set the time scale to 1, and TearDown puts it back to 1 after every test.
 */
#include "support/WebUpdateTestEnv.h"
#include "update/WebUpdate.h"

#include "support/QtApp.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QSignalSpy>

namespace veltramx {
namespace {

using namespace test;

class WebUpdateFlow : public ::testing::Test {
protected:
    void TearDown() override { SetTimeScale(1.0); }
    void SetUp() override {
        UseShortTimeouts();
        // The launcher only records the path and returns FLaunchWorks, so a test can make
        // launching fail without starting any program.
        FUpdate.SetInstallerLauncher([this](const QString& path) {
            FLaunched << path;
            return FLaunchWorks;
        });
    }

    // Runs a flow to its end and returns the statuses it showed.
    QStringList RunFlow(void (TWebUpdate::*execute)()) {
        // The spies are attached before the flow starts, so no early status is missed.
        QSignalSpy statuses(&FUpdate, &TWebUpdate::statusChanged);
        QSignalSpy ended(&FUpdate, &TWebUpdate::flowEnded);
        (FUpdate.*execute)();
        // The wait is at most 10 seconds. A flow that never ends fails the expectation, and the
        // statuses shown so far are still returned.
        EXPECT_TRUE(ended.wait(10000));
        QStringList texts;
        for (const QList<QVariant>& args : statuses) texts << args.at(0).toString();
        return texts;
    }

    QString Firmware(const QString& name) const { return QDir(FLocations.FirmwareFolder).filePath(name); }
    QStringList FirmwareFolderEntries() const {
        // Hidden and system files are listed too, so a leftover temporary file would show up.
        return QDir(FLocations.FirmwareFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QCoreApplication& FApp = CoreTestApp();  // before anything that needs it
    TWebUpdateTestServer FServer;
    TempDir FDir;
    TWebUpdateLocations FLocations = TestLocations(FServer, FDir);
    TWebUpdate FUpdate{FLocations};
    QStringList FLaunched;
    bool FLaunchWorks = true;
};

TEST_F(WebUpdateFlow, NothingNewShowsTheFinalStatus) {
    // When no app is new, the app-only flow goes on to check for firmware.
    EXPECT_EQ(RunFlow(&TWebUpdate::ExecuteAppOnly),
              (QStringList{"Checking for new app version...", "No new app version. Checking for new firmware...",
                           "No new updates available."}));
    EXPECT_FALSE(FUpdate.ProgressVisible());
    EXPECT_EQ(RunFlow(&TWebUpdate::ExecuteFirmwareOnly),
              (QStringList{"Checking for new firmware...", "No new updates available."}));
}

TEST_F(WebUpdateFlow, FirmwareIsSavedInTheFirmwareFolder) {
    FServer.Serve(ManifestPath, Manifest);
    FServer.Serve(PackagePath, Package);
    const QStringList statuses = RunFlow(&TWebUpdate::ExecuteFirmwareOnly);
    const QString target = Firmware("veltra_fw_v1_6_0.zip");
    // mid(1) skips the first status, the firmware check itself.
    EXPECT_EQ(statuses.mid(1), (QStringList{"New firmware found. Downloading...", "Firmware saved to:\r\n" + target}));
    EXPECT_EQ(ReadFile(target.toStdString()), Package.toStdString());
    EXPECT_EQ(FirmwareFolderEntries(), QStringList{"veltra_fw_v1_6_0.zip"});  // no temporary file left
    EXPECT_FALSE(FUpdate.ProgressVisible());
    // After saving, the bar is hidden but stays at 100, and the received length equals the package
    // size.
    EXPECT_EQ(FUpdate.ProgressValue(), 100);
    EXPECT_EQ(FUpdate.ReceivedLength(), Package.size());
}

TEST_F(WebUpdateFlow, StalledDownloadTimesOutWithoutLeavingAFile) {
    FServer.Serve(ManifestPath, Manifest);
    FServer.Serve(PackagePath, TRoute{500, "server trouble"});  // the HEAD check finds no package
    EXPECT_EQ(RunFlow(&TWebUpdate::ExecuteFirmwareOnly).last(), "No new updates available.");

    FServer.Serve(PackagePath, TRoute{200, Package, false, 1000});
    QSignalSpy ended(&FUpdate, &TWebUpdate::flowEnded);
    FUpdate.ExecuteFirmwareOnly();
    // This wait must end well before the 10 seconds of silence named in the status, so the stall
    // is detected under the shortened time-out.
    ASSERT_TRUE(ended.wait(10000));  // the stalled transfer times out
    EXPECT_EQ(FUpdate.Status(), "Download failed: Download timed out: no data for 10 seconds.");
    EXPECT_TRUE(FirmwareFolderEntries().isEmpty());
}

// Larger than the limit: refused when announced, and counted as it arrives when not.
TEST_F(WebUpdateFlow, OversizedDownloadIsRefusedWithoutLeavingAFile) {
    for (const bool announced : {true, false}) {
        TempDir folder;
        TWebUpdateDownload download;
        // 1 << 20 is 1 MiB and 3 << 20 is 3 MiB, so the limit is crossed whether or not the length
        // is announced.
        download.SetMaxBytes(1 << 20);
        TRoute route{200, {}};
        route.GeneratedBytes = 3 << 20;
        route.SendLength = announced;
        FServer.Serve(PackagePath, route);
        QSignalSpy failed(&download, &TWebUpdateDownload::failed);
        download.Start(FServer.Url(PackagePath), QPath(folder.File("package.zip")));
        ASSERT_TRUE(failed.wait(10000)) << announced;
        EXPECT_EQ(failed.first().at(0).toString(), "Download refused: larger than 1 MiB.");
        // The folder must be empty afterwards, so no partial file remains.
        EXPECT_TRUE(QDir(QPath(folder.Path())).isEmpty()) << announced;
    }
}

// Closing the window ends a check at once, even one whose server trickles its answer for
// far longer than the time-outs (here at full length).
TEST_F(WebUpdateFlow, ClosingTheWindowEndsARunningCheckAtOnce) {
    SetTimeScale(1.0);
    FServer.Serve(AppVerPath, TRoute{200, "[info]\nFilename=x.run\nVersion=999.0.0\n", false, -1, 1000});
    QSignalSpy ended(&FUpdate, &TWebUpdate::flowEnded);
    FUpdate.ExecuteAppOnly();
    // Gives the check 200 ms to get under way before the window closes.
    test::ProcessEventsFor(200);
    FUpdate.FormClose();
    ASSERT_TRUE(ended.wait(3000));
    // The status stays at the check's first text, because closing ends it without a result.
    EXPECT_EQ(FUpdate.Status(), "Checking for new app version...");
    EXPECT_FALSE(FUpdate.IsBusy());
}

TEST_F(WebUpdateFlow, EndingTheProgramEndsTheStartupCheckAtOnce) {
    SetTimeScale(1.0);
    FServer.Serve(AppVerPath, TRoute{200, "[info]\nFilename=x.run\nVersion=999.0.0\n", false, -1, 1000});
    QElapsedTimer clock;
    {
        TWebUpdate update(FLocations);
        // Leaving this scope destroys the update object in mid-check, and the clock measures how
        // long that takes.
        update.StartStartupCheck({});
        test::ProcessEventsFor(200);
        clock.start();
    }
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST_F(WebUpdateFlow, ErrorStatusDuringDownloadKeepsAnOlderFile) {
    // HEAD finds the package, the GET then fails with 500.
    FServer.Serve(ManifestPath, Manifest);
    FServer.Serve(PackagePath, Package);
    QDir().mkpath(FLocations.FirmwareFolder);
    WriteFile(Firmware("veltra_fw_v1_6_0.zip").toStdString(), "older copy");
    QSignalSpy ended(&FUpdate, &TWebUpdate::flowEnded);
    QObject::connect(&FUpdate, &TWebUpdate::statusChanged, [this](const QString& status) {
        // The route switches only once downloading has started, so the HEAD check has already
        // succeeded and the GET meets the 500.
        if (status == "New firmware found. Downloading...") FServer.Serve(PackagePath, TRoute{500, "oops"});
    });
    FUpdate.ExecuteFirmwareOnly();
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_EQ(FUpdate.Status(), "Download failed: HTTP 500 during download.");
    EXPECT_EQ(ReadFile(Firmware("veltra_fw_v1_6_0.zip").toStdString()), "older copy");
    // The older copy is kept, and no second file is left beside it.
    EXPECT_EQ(FirmwareFolderEntries().size(), 1);
}

TEST_F(WebUpdateFlow, ClosingTheWindowCancelsTheDownload) {
    FServer.Serve(ManifestPath, Manifest);
    FServer.Serve(PackagePath, TRoute{200, Package, false, 50000});
    QSignalSpy ended(&FUpdate, &TWebUpdate::flowEnded);
    QObject::connect(&FUpdate, &TWebUpdate::progressChanged, [this](bool visible, int percent) {
        // Closes as soon as some data has arrived, so the cancel interrupts a transfer in
        // progress.
        if (visible && percent > 0) FUpdate.FormClose();
    });
    FUpdate.ExecuteFirmwareOnly();
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_EQ(FUpdate.Status(), "Download failed: Download cancelled.");
    EXPECT_GT(FUpdate.ReceivedLength(), 0);
    // The content length is known from the response even though the download was cut short.
    EXPECT_EQ(FUpdate.ContentLength(), Package.size());
    EXPECT_TRUE(FirmwareFolderEntries().isEmpty());
}

TEST_F(WebUpdateFlow, InstallerIsLaunchedAndTheApplicationAskedToQuit) {
    FServer.Serve(AppVerPath, "[info]\nFilename=VeltraMX_Setup.run\nVersion=9.0.0\n");
    // The installer is served at the address built from its Filename.
    FServer.Serve("downloads/app/vel_mx/VeltraMX_Setup.run", "installer");
    QSignalSpy quit(&FUpdate, &TWebUpdate::quitRequested);
    const QStringList statuses = RunFlow(&TWebUpdate::ExecuteAppOnly);
    const QString target = QDir(FLocations.DownloadFolder).filePath("VeltraMX_Setup.run");
    EXPECT_EQ(statuses, (QStringList{"Checking for new app version...", "New app version found. Downloading...",
                                     "Download completed. Launching installer..."}));
    EXPECT_EQ(FLaunched, QStringList{target});
    EXPECT_EQ(quit.size(), 1);
    EXPECT_EQ(ReadFile(target.toStdString()), "installer");

    FLaunchWorks = false;
    EXPECT_EQ(RunFlow(&TWebUpdate::ExecuteAppOnly).last(), "Could not launch installer.");
    // A failed launch does not ask the application to quit again.
    EXPECT_EQ(quit.size(), 1);
}

TEST_F(WebUpdateFlow, UnsafeDownloadNameIsRefused) {
    // A Filename that ends in a separator must make the download fail before anything is launched.
    FServer.Serve(AppVerPath, "[info]\nFilename=setup/\nVersion=9.0.0\n");
    const QString last = RunFlow(&TWebUpdate::ExecuteAppOnly).last();
    EXPECT_TRUE(last.startsWith("Download failed: ")) << last.toStdString();
    EXPECT_TRUE(FLaunched.isEmpty());
}

TEST_F(WebUpdateFlow, SecondFlowDuringADownloadIsRefused) {
    FServer.Serve(ManifestPath, Manifest);
    FServer.Serve(PackagePath, TRoute{200, Package, false, 1000});
    FServer.Serve(AppVerPath, "[info]\nFilename=other.run\nVersion=9.0.0\n");
    QSignalSpy ended(&FUpdate, &TWebUpdate::flowEnded);
    QSignalSpy shown(&FUpdate, &TWebUpdate::showRequested);
    bool secondTried = false;
    QObject::connect(&FUpdate, &TWebUpdate::progressChanged, [&](bool visible, int percent) {
        if (!visible || percent == 0 || secondTried) return;
        secondTried = true;
        // A second flow started during the download leaves the running firmware flow's mode, kind
        // and target unchanged.
        FUpdate.ExecuteAppOnly();
        EXPECT_EQ(FUpdate.StartMode(), TStartMode::smFirmwareOnly);
        EXPECT_FALSE(FUpdate.DownloadIsApp());
        EXPECT_EQ(FUpdate.DownloadTarget(), Firmware("veltra_fw_v1_6_0.zip"));
        FUpdate.FormClose();
    });
    FUpdate.ExecuteFirmwareOnly();
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_TRUE(secondTried);
    // Both starts asked for the window to be shown, but only one flow ended.
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(ended.size(), 1);
    EXPECT_TRUE(FLaunched.isEmpty());
}

TEST_F(WebUpdateFlow, StartupCheckRunsInTheBackgroundAndKeepsTheDeviceTime) {
    FServer.Serve(ManifestPath, Manifest);
    FServer.Serve(PackagePath, Package);
    QSignalSpy done(&FUpdate, &TWebUpdate::startupCheckDone);
    FUpdate.StartStartupCheck("2030-01-01T00:00:00Z");  // device firmware newer than the package
    // The device time reaches the checker at once, before the background check finishes.
    EXPECT_EQ(FUpdate.Checker().CurrentFwFileStamp, QDateTime(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC));
    ASSERT_TRUE(done.wait(10000));
    const auto offer = done.at(0).at(0).value<TStartupUpdateOffer>();
    EXPECT_TRUE(offer.AppQuestion.isEmpty());
    // 2030 is after the package's stamp, so no firmware is offered, and no app is offered either
    // because the app version file is not served.
    EXPECT_TRUE(offer.FirmwareQuestion.isEmpty());
    EXPECT_FALSE(FUpdate.IsBusy());
}

}  // namespace
}  // namespace veltramx
