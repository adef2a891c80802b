/*
 * Checks the update checker against the loopback test server. The tests cover which app and
 * firmware versions count as new, and how file stamps, the running program's version and a local
 * copy in the updates folder are weighed. Server errors, silence and trickled answers must end as
 * nothing new within the short time-outs. It also checks the HttpGetText error text and the
 * questions of the startup offer. FApp comes first, so the Qt application exists before the server
 * and checker are built.
 */
#include "support/WebUpdateTestEnv.h"
#include "update/WebUpdateChecker.h"
#include "update/WebUpdateHttp.h"
#include "update/WebUpdateStartupCheck.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>

namespace veltramx {
namespace {

using namespace test;

// The version file is in INI form, and its Filename is joined to downloads/app/vel_mx/ to form the
// download address, as the first test shows.
const QByteArray ServerAppVer = "[info]\nFilename=VeltraMX_Setup.exe\nVersion=1.5.0\nFileStamp=202512091421\n";
// The manifest's name selects the package, which the checker looks for at PackagePath.
const QByteArray ServerManifest = R"({"name":"veltra_fw_v1_6_0","files":[{"type":"application","file":"app.bin",
    "version":"1.6.0","modtime":1765290000}]})";
const QString PackagePath = QStringLiteral("downloads/app/vel_mx/veltra_fw_v1_6_0.zip");

class WebUpdateCheck : public ::testing::Test {
protected:
    // The short time-outs keep the silent and trickling servers from slowing the run.
    void SetUp() override { UseShortTimeouts(); }
    void WriteLocal(const char* name, const QByteArray& text) {
        // Writes into the updates folder, where the checker finds its local app.ver and
        // manifest.json.
        test::WriteFile(FDir.File("updates") / name, text.toStdString());
    }

    QCoreApplication& FApp = CoreTestApp();  // before anything that needs it
    TWebUpdateTestServer FServer;
    TempDir FDir;
    TUpdateChecker FChecker{TestLocations(FServer, FDir)};
};

TEST_F(WebUpdateCheck, WithoutLocalAppVerAUsableServerFileIsNew) {
    FServer.Serve(AppVerPath, ServerAppVer);
    QString url;
    EXPECT_TRUE(FChecker.HasNewAppFromLocal(url));
    EXPECT_EQ(url, FServer.Url("downloads/app/vel_mx/VeltraMX_Setup.exe"));
    EXPECT_TRUE(FChecker.HasNewApp());
}

TEST_F(WebUpdateCheck, StampsDecideOverVersions) {
    FServer.Serve(AppVerPath, ServerAppVer);
    QString url;
    WriteLocal("app.ver", "[info]\nVersion=9.0.0\nFileStamp=202501010000\n");
    // The local stamp 202501010000 is older than the server's 202512091421, so the server file is
    // new despite the local version 9.0.0. The next local stamp is later and wins, even though its
    // version is 0.1.0.
    EXPECT_TRUE(FChecker.HasNewAppFromLocal(url));
    WriteLocal("app.ver", "[info]\nVersion=0.1.0\nFileStamp=202601010000\n");
    EXPECT_FALSE(FChecker.HasNewAppFromLocal(url));
    WriteLocal("app.ver", "[info]\nVersion=0.1.0\n");  // no local stamp: versions decide
    EXPECT_TRUE(FChecker.HasNewAppFromLocal(url));
}

TEST_F(WebUpdateCheck, IsNewAppAvailableComparesWithTheBuiltVersion) {
    FServer.Serve(AppVerPath, "[info]\nFilename=s.exe\nVersion=999.0.0\n");
    EXPECT_FALSE(FChecker.CurrentAppVersion.isEmpty());
    TServerVersion server;
    EXPECT_TRUE(FChecker.IsNewAppAvailable(server));
    EXPECT_EQ(server.ServerVersion, "999.0.0");
    EXPECT_EQ(server.DownloadURL, FServer.Url("downloads/app/vel_mx/s.exe"));

    FServer.Serve(AppVerPath, "[info]\nVersion=0.0.1\n");
    EXPECT_FALSE(FChecker.IsNewAppAvailable(server));
    EXPECT_EQ(server.ServerVersion, "0.0.1");  // outputs are filled even when not newer
}

TEST_F(WebUpdateCheck, FirmwareNeedsThePackageOnTheServer) {
    FServer.Serve(ManifestPath, ServerManifest);
    QString url;
    TServerVersion server;
    // Before counting firmware as new, the checker asks with HEAD whether the package exists.
    EXPECT_FALSE(FChecker.HasNewFirmwareFromLocal(url));  // HEAD answers 404
    EXPECT_FALSE(FChecker.IsNewFirmwareAvailable(server));
    EXPECT_TRUE(FServer.Requests().contains("HEAD /" + PackagePath));

    FServer.Serve(PackagePath, "zip");
    EXPECT_TRUE(FChecker.HasNewFirmwareFromLocal(url));
    EXPECT_EQ(url, FServer.Url(PackagePath));
    EXPECT_TRUE(FChecker.IsNewFirmwareAvailable(server));  // no device stamp: a version suffices
    EXPECT_EQ(server.ServerVersion, "1.6.0");

    // A device stamp one minute after the server's makes the package older than what is installed.
    FChecker.CurrentFwFileStamp = server.ServerStamp.addSecs(60);
    EXPECT_FALSE(FChecker.IsNewFirmwareAvailable(server));
    WriteLocal("manifest.json", ServerManifest);
    EXPECT_FALSE(FChecker.HasNewFirmwareFromLocal(url));  // same stamp as installed
}

TEST_F(WebUpdateCheck, ServerErrorsAndSilenceMeanNothingNew) {
    FServer.Serve(AppVerPath, TRoute{500, ServerAppVer});
    FServer.Serve(ManifestPath, TRoute{200, {}, true});
    QString url;
    EXPECT_FALSE(FChecker.HasNewAppFromLocal(url));
    // HttpGetText throws on the 500, whereas the checker simply answers false.
    EXPECT_THROW(HttpGetText(FChecker.VER_URL_APP()), std::runtime_error);

    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(FChecker.HasNewFirmwareFromLocal(url));  // gives up after the scaled time-out
    TServerVersion server;
    EXPECT_FALSE(FChecker.IsNewFirmwareAvailable(server));
    // Both calls finish in under 10 seconds, even though the manifest route never answers.
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST_F(WebUpdateCheck, HttpGetTextNamesStatusAndAddress) {
    try {
        HttpGetText(FServer.Url("missing"));
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString::fromStdString(error.what()), "HTTP 404 while GET " + FServer.Url("missing"));
    }
}

TEST_F(WebUpdateCheck, StartupOfferAsksForAppThenFirmwareNotYetDownloaded) {
    FServer.Serve(AppVerPath, "[info]\nFilename=s.exe\nVersion=999.0.0\n");
    FServer.Serve(ManifestPath, ServerManifest);
    FServer.Serve(PackagePath, "zip");

    TStartupUpdateOffer offer = CheckForUpdatesAtStartup(FChecker, false);
    // The lines of each question are separated by \r\n.
    EXPECT_EQ(offer.AppQuestion, "New app version available: 999.0.0\r\nDownload now?");
    EXPECT_EQ(offer.FirmwareQuestion, "New firmware available. Download now?");

    FChecker.CurrentFwFileStamp = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    offer = CheckForUpdatesAtStartup(FChecker, true);
    // Once the device stamp is known and the check is asked to, the question names the version.
    EXPECT_EQ(offer.FirmwareQuestion, "New firmware available: 1.6.0\r\nDownload now?");

    // A package of the same name already in the Fwupdate folder removes the firmware question.
    std::filesystem::create_directories(FDir.File("Fwupdate"));
    test::WriteFile(FDir.File("Fwupdate") / "veltra_fw_v1_6_0.zip", "zip");
    offer = CheckForUpdatesAtStartup(FChecker, true);
    EXPECT_TRUE(offer.FirmwareQuestion.isEmpty());  // already downloaded

    FServer.Serve(AppVerPath, "[info]\nFilename=s.exe\nVersion=0.0.1\n");
    WriteLocal("app.ver", "[info]\nVersion=0.0.0\n");
    offer = CheckForUpdatesAtStartup(FChecker, true);
    EXPECT_TRUE(offer.AppQuestion.isEmpty());  // newer than the local file, older than the running program
}

// Without a local app.ver the running program is what is installed; a server version that is
// not newer than it is never offered, whatever a local file says.
TEST_F(WebUpdateCheck, AppVersionNoNewerThanTheRunningProgramIsNeverOffered) {
    const QString running = FChecker.CurrentAppVersion;
    struct Case {
        QString server;
        const char* local;  // nullptr: no local app.ver
        bool offered;
    };
    const Case cases[] = {
        {"999.0.0", nullptr, true},
        {running, nullptr, false},
        {"0.0.1", nullptr, false},
        {"0.0.1", "[info]\nVersion=0.0.0\nFileStamp=200001010000\n", false},
        {"999.0.0", "[info]\nVersion=999.0.0\n", false},  // installed already, as the local file says
    };
    for (const Case& c : cases) {
        FServer.Serve(AppVerPath,
                      "[info]\nFilename=s.run\nFileStamp=203001010000\nVersion=" + c.server.toUtf8() + "\n");
        std::filesystem::remove(FDir.File("updates") / "app.ver");
        if (c.local) WriteLocal("app.ver", c.local);
        QString url;
        EXPECT_EQ(FChecker.HasNewAppFromLocal(url), c.offered)
            << c.server.toStdString() << " " << (c.local ? c.local : "");
    }
}

// The deadline of a version file is a total one: a server that trickles a valid file byte by
// byte is cut off, where a limit on silence alone would wait for every byte.
TEST_F(WebUpdateCheck, TricklingServerIsCutOffAtTheDeadline) {
    // This route trickles the file, as described above, so both the checker and TryHttpGetText
    // give up.
    FServer.Serve(AppVerPath, TRoute{200, ServerAppVer, false, -1, 50});
    QString url;
    EXPECT_FALSE(FChecker.HasNewAppFromLocal(url));
    QString text;
    EXPECT_FALSE(TryHttpGetText(FChecker.VER_URL_APP(), text));
}

}  // namespace
}  // namespace veltramx
