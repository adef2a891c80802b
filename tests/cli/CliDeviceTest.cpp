// Runs the real veltramx-cli binary against the virtual adapter: the port is found through
// the simulator's fake sysfs tree as on a real system, and the tool's waits run on a
// shrunk time scale. Checks exit codes, what reaches the adapter, and that output parses.
#include "cli/CliDeviceFixture.h"
#include "profile/ProfileDocument.h"
#include "support/FirmwareZipFixture.h"

#include <QDir>

#include <csignal>
#include <fstream>

#include <QDateTime>

using namespace veltramx;
using veltramx::test::ReadFile;
using veltramx::test::TCliDevice;
using veltramx::test::TempDir;
using veltramx::test::TResult;
using veltramx::test::TRoute;

namespace {

namespace fs = std::filesystem;
using CliDevice = TCliDevice;

// A firmware image the simulator's bootloader understands: its first line names the version.
std::string FirmwareImage(const std::string& version) {
    // The header line holds the magic word, the version and a build time, ended by a newline; the
    // 20000 filler bytes after it give the image its size.
    return "VMXFW " + version + " 2026-01-15T10:00:00Z\n" + std::string(20000, '\x5A');
}

// True once the process has ended (gone, or a zombie nobody will run again).
bool ProcessEnded(int pid) {
    // The first three whitespace-separated fields of /proc/<pid>/stat are the pid, the command
    // name and the one-letter state.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string skip, state;
    // If the stat file is gone or cannot be read, the extraction fails and the process counts as
    // ended; a state of Z also counts.
    return !(stat >> skip >> skip >> state) || state == "Z";
}

// The pids a hanging stand-in tool wrote to `file`.
std::vector<int> HungProcesses(const fs::path& file) {
    std::ifstream in(file);
    std::vector<int> pids;
    // Reads whitespace-separated integers until the end or the first token that is not a number; a
    // file that does not exist yet gives an empty list.
    for (int pid; in >> pid;) pids.push_back(pid);
    return pids;
}

// The set is read once as JSON, then each output form must come back as that same set.
TEST_F(CliDevice, ReadPrintsTheSetAndWritesItAsEachFileType) {
    StartSim({"--set", "1"});
    const TProfileSet set = DeviceSet();
    ASSERT_GT(set.ProfileCount, 0);
    // Without --json, read prints readable text with a quoted name per profile.
    EXPECT_NE(Ok({"read"}).Out.find("Profile 1: \""), std::string::npos);

    // The two runs differ only in the file name; show must parse each written file back to the set
    // the adapter holds.
    for (const char* name : {"a.bin", "a.json"}) {
        const TResult r = Ok({"read", "-o", Path(name), "--json"});
        EXPECT_EQ(r.Json()["profiles"], set.ProfileCount);
        EXPECT_EQ(ProfileSetFromText(Ok({"show", Path(name), "--json"}).Out), set) << name;
    }
    // A .profj file is a profile list rather than a set, so only its length is compared with the
    // adapter's profile count.
    Ok({"read", "-o", Path("a.profj")});
    EXPECT_EQ(ReadProfileListFile(FFiles.File("a.profj")).size(), set.ProfileCount);
}

TEST_F(CliDevice, WriteReadsBackAndReportsAMismatch) {
    StartSim({"--set", "1"});
    const QString file = QStringLiteral(VELTRAMX_EXAMPLE);
    const TProfileList profiles = ReadProfileListFile(VELTRAMX_EXAMPLE);
    // The example file is written with the default read-back; the JSON reports the verification
    // and the number of profiles sent.
    const TResult written = Ok({"write", file, "--json"});
    EXPECT_EQ(written.Json()["verified"], true);
    EXPECT_EQ(written.Json()["profiles"], profiles.size());
    const TProfileSet onDevice = DeviceSet();
    ASSERT_EQ(onDevice.ProfileCount, profiles.size());
    // Only the first profile is compared with the file; the count was checked above.
    EXPECT_TRUE(onDevice.Profiles[0] == profiles[0]);

    // With this fault the simulator stores something other than what it received, so the read-back
    // comparison fails and the exit code is 1.
    ASSERT_TRUE(FSim->Control("fault store-different"));
    const TResult mismatch = Run({"write", file});
    EXPECT_EQ(mismatch.Code, 1);
    EXPECT_NE(mismatch.Err.find("verify failed"), std::string::npos) << mismatch.Err;

    // The fault is armed again so that the write which skips the check meets it too; with
    // --no-verify that write still succeeds.
    ASSERT_TRUE(FSim->Control("fault store-different"));
    EXPECT_NE(Ok({"write", file, "--no-verify"}).Out.find("not verified"), std::string::npos);

    // Firmware the configurator cannot read back from gets nothing written.
    ASSERT_TRUE(FSim->Control("fw 1.1.2"));
    // PROFSET commands are counted before the run, so the unchanged count afterwards shows that
    // the refusal sent nothing.
    const int writes = FSim->Received("PROFSET");
    const TResult old = Run({"write", file, "--no-verify"});
    EXPECT_EQ(old.Code, 1);
    EXPECT_NE(old.Err.find("nothing was sent: Device firmware too old"), std::string::npos) << old.Err;
    EXPECT_EQ(FSim->Received("PROFSET"), writes);
}

TEST_F(CliDevice, BackupStoresATimeStampedPairAndNeverReplacesOne) {
    StartSim({"--set", "1"});
    const TProfileSet set = DeviceSet();
    const fs::path dir = FFiles.File("backups/new");
    // The target folder does not exist yet; both backups go into it.
    const TJson first = Ok({"backup", QString::fromStdString(dir.string()), "--json"}).Json();
    const TJson second = Ok({"backup", QString::fromStdString(dir.string()), "--json"}).Json();
    // Two backups in a row must get different names.
    EXPECT_NE(first["bin"], second["bin"]);
    for (const TJson& backup : {first, second}) {
        const std::string bin = backup["bin"], list = backup["profj"];
        EXPECT_TRUE(fs::path(bin).filename().string().starts_with("veltramx-")) << bin;
        // Each backup is a pair that shares one stem: the .profj path is the .bin path with its
        // extension swapped.
        EXPECT_EQ(fs::path(bin).replace_extension(".profj"), fs::path(list));
        TProfileSet stored{};
        const std::string bytes = ReadFile(bin);
        // The .bin file is the raw blob, which must parse back to the set read from the adapter.
        ASSERT_TRUE(stored.FromBlob(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        EXPECT_EQ(stored, set);
        EXPECT_EQ(ReadProfileListFile(list).size(), set.ProfileCount);
    }

    // A name is free only when both files are: the .profj of the coming seconds' names is taken.
    const fs::path taken = FFiles.File("backups/taken");
    fs::create_directories(taken);
    // Placeholders block the .profj name of now and of the next nine seconds in local time, in the
    // same stamp format the tool uses, so every plain name the backup could pick is taken even if
    // it runs a few seconds late.
    for (int second = 0; second < 10; ++second) {
        const QString stamp = QDateTime::currentDateTime().addSecs(second).toString("yyyyMMdd-HHmmss");
        test::WriteFile(taken / ("veltramx-" + stamp.toStdString() + ".profj"), "mine");
    }
    const TJson third = Ok({"backup", QString::fromStdString(taken.string()), "--json"}).Json();
    const std::string bin = third["bin"];
    // With every plain name blocked by its .profj alone, the result must be the suffixed name
    // ending in -2.
    EXPECT_TRUE(bin.ends_with("-2.bin")) << bin;
    // 12 entries: the ten placeholders plus the new .bin and .profj.
    EXPECT_EQ(std::distance(fs::directory_iterator(taken), {}), 12);
    // Every placeholder must still hold its own text; the new .profj is skipped.
    for (const auto& entry : fs::directory_iterator(taken)) {
        if (entry.path().extension() != ".profj" || entry.path().string() == third["profj"]) continue;
        EXPECT_EQ(ReadFile(entry.path()), "mine") << entry.path();
    }
}

TEST_F(CliDevice, SetupListsTheOfferedSetsThenBuildsTheChosenOne) {
    StartSim();
    // A simulator started without --set holds no profile set, so read fails with 1.
    EXPECT_EQ(Run({"read"}).Code, 1) << "an empty adapter has nothing to read";
    const TJson offered = Ok({"setup", "--json"}).Json()["sets"];
    ASSERT_FALSE(offered.empty());
    // The last offered id is the one built below.
    const int id = offered.back()["id"];

    // An id outside the offered list is a usage error, 2, before anything is built.
    EXPECT_EQ(Run({"setup", "--lang", "1", "--set", "250"}).Code, 2) << "a set the adapter does not offer";
    const TProfileSet built =
        ProfileSetFromText(Ok({"setup", "--lang", "1", "--set", QString::number(id), "--json"}).Out);
    EXPECT_GT(built.ProfileCount, 0);
    // The set printed by setup must equal what a later read returns.
    EXPECT_EQ(DeviceSet(), built);
    // The status line is space-separated key=value fields; the spaces around the pair keep a
    // longer value from matching.
    EXPECT_TRUE(FSim->Status().contains(" language=1 ")) << FSim->Status().toStdString();

    // Once the adapter holds a set, setup refuses with 1, even with another language.
    const TResult again = Run({"setup", "--lang", "0", "--set", QString::number(id)});
    EXPECT_EQ(again.Code, 1);
    EXPECT_NE(again.Err.find("already holds"), std::string::npos) << again.Err;
}

TEST_F(CliDevice, RestartAndFactoryResetWaitUntilTheAdapterIsBack) {
    StartSim({"--set", "1"});
    const TResult restarted = Ok({"restart"});
    // The success line names the port on which the adapter came back.
    EXPECT_TRUE(restarted.Out.starts_with("Device restarted and reconnected on ")) << restarted.Out;
    // The child's standard error is a pipe, not a terminal, so it must stay empty.
    EXPECT_EQ(restarted.Err, "") << "no progress when standard error is not a terminal";

    const TJson reset = Ok({"factory-reset", "--json"}).Json();
    EXPECT_EQ(reset["result"], "factory_reset_done");
    // After the reset the adapter holds no set and is back in application mode.
    EXPECT_TRUE(FSim->Status().contains(" set=0 ")) << FSim->Status().toStdString();
    EXPECT_TRUE(FSim->Status().startsWith("mode=application"));
}

TEST_F(CliDevice, RestartOfAnAdapterThatDoesNotRestartFails) {
    StartSim({"--set", "1"});
    // Each fault makes the simulator ignore exactly the restart request its command sends; both
    // commands must then fail with the same message.
    for (const auto& [command, fault] : {std::pair{"restart", "fault ignore@APP_RESTART"},
                                         std::pair{"factory-reset", "fault ignore@APP_FACTORYRESET"}}) {
        ASSERT_TRUE(FSim->Control(fault));
        const TResult r = Run({command});
        EXPECT_EQ(r.Code, 1) << command;
        EXPECT_NE(r.Err.find("The adapter did not restart"), std::string::npos) << r.Err;
    }
    // The ignored factory reset must have left the set in place.
    EXPECT_FALSE(FSim->Status().contains(" set=0 ")) << FSim->Status().toStdString();
}

TEST_F(CliDevice, FlashUploadsWithTheToolAndTheAdapterComesBackUpdated) {
    // The adapter reports 1.2.0 and the image names 1.3.0, so the JSON and a later info show both
    // versions.
    StartSim({"--fw-version", "1.2.0"});
    const QString image = Write("app.bin", FirmwareImage("1.3.0"));
    const TJson flashed = Ok({"flash", image, "--tools", VELTRAMX_STANDIN_TOOLS, "--json"}).Json();
    EXPECT_EQ(flashed["result"], "fw_update_reconnected");
    EXPECT_EQ(flashed["version_before"], "1.2.0");
    EXPECT_EQ(flashed["version_after"], "1.3.0");
    EXPECT_EQ(Ok({"info", "--json"}).Json()["main_system"]["version"], "1.3.0");

    // A tool folder relative to where the tool was started.
    FWorkDir = Dir(FFiles);
    const QString relativeTools = QDir(FWorkDir).relativeFilePath(VELTRAMX_STANDIN_TOOLS);
    EXPECT_TRUE(Ok({"flash", "app.bin", "--tools", relativeTools}).Out.starts_with("Reconnected on "));
    FWorkDir.clear();

    TempDir noTools;
    // An empty tool folder: the error names the missing helper and the adapter stays in
    // application mode.
    const TResult missing = Run({"flash", image, "--tools", Dir(noTools)});
    EXPECT_EQ(missing.Code, 1);
    EXPECT_NE(missing.Err.find("mcumgr-client"), std::string::npos) << missing.Err;
    EXPECT_TRUE(FSim->Status().startsWith("mode=application")) << "nothing sent without the tool";
}

TEST_F(CliDevice, FlashWithAToolThatDoesNothingSaysTheAdapterIsInItsBootloader) {
    StartSim({});
    FEnv["VELTRAMX_STANDIN_MODE"] = "noop";
    const TResult r = Run({"flash", Write("app.bin", FirmwareImage("1.3.0")), "--tools", VELTRAMX_STANDIN_TOOLS});
    EXPECT_EQ(r.Code, 1);
    EXPECT_NE(r.Err.find("did not come back as the application"), std::string::npos) << r.Err;
    EXPECT_NE(r.Err.find("is in its bootloader on"), std::string::npos) << r.Err;
    EXPECT_TRUE(FSim->Status().startsWith("mode=bootloader"));
}

// Ctrl+C and SIGTERM during the upload end the tool with its helper, remove the unpacked
// package and say where the adapter is.
TEST_F(CliDevice, InterruptDuringTheUploadCancelsAndCleansUp) {
    // Each signal gets a fresh simulator; it is destroyed at the end of the pass so the next
    // StartSim replaces it.
    for (const int signal : {SIGINT, SIGTERM}) {
        StartSim({});
        const std::string pidFile = "pids" + std::to_string(signal);
        FEnv["VELTRAMX_STANDIN_MODE"] = "hang";
        FEnv["VELTRAMX_STANDIN_PIDS"] = QString::fromStdString(FFiles.File(pidFile).string());
        // A zip package makes the tool unpack into TMPDIR, which must hold something before the
        // signal and nothing after.
        test::WriteZip(FFiles.File("package.zip").string(), {{"app.bin", FirmwareImage("1.3.0")}});
        const QStringList args{"flash", Path("package.zip"), "--tools", VELTRAMX_STANDIN_TOOLS};
        QProcess cli;
        Start(cli, args);
        // The signal is sent only once two pids have been recorded.
        ASSERT_TRUE(test::ProcessEventsUntil([&] { return HungProcesses(FFiles.File(pidFile)).size() == 2; }, 20000));
        EXPECT_FALSE(QDir(Dir(FTmp)).isEmpty());
        ::kill(static_cast<pid_t>(cli.processId()), signal);
        const TResult r = Finish(cli, args);
        EXPECT_EQ(r.Code, 1) << signal;
        EXPECT_NE(r.Err.find("Cancelled. The adapter is in its bootloader on "), std::string::npos) << r.Err;
        for (const int pid : HungProcesses(FFiles.File(pidFile)))
            EXPECT_TRUE(test::ProcessEventsUntil([&] { return ProcessEnded(pid); })) << pid;
        EXPECT_TRUE(QDir(Dir(FTmp)).isEmpty()) << QDir(Dir(FTmp)).entryList().join(' ').toStdString();
        FSim.reset();
    }
}

TEST_F(CliDevice, FlashUsbHostFlashesTheRomThroughTheBridge) {
    StartSim({});
    // Without --rom the command fails with 1 before anything is flashed.
    const TResult missing = Run({"flash-usbhost", "--tools", VELTRAMX_STANDIN_TOOLS});
    EXPECT_EQ(missing.Code, 1);
    EXPECT_NE(missing.Err.find("Cancelled: ROM file is missing"), std::string::npos) << missing.Err;

    // With a 4096-byte ROM file the update succeeds and the adapter ends in application mode.
    const TJson flashed = Ok({"flash-usbhost", "--rom", Write("HIDUart.rom", std::string(4096, '\x01')), "--tools",
                              VELTRAMX_STANDIN_TOOLS, "--json"})
                              .Json();
    EXPECT_EQ(flashed["message"], "Update completed successfully.");
    EXPECT_TRUE(FSim->Status().startsWith("mode=application"));
}

// --- update check and download, against the test's update server ---------------------

const QString AppVerPath = QStringLiteral("downloads/app/vel_mx/app.ver");
// The paths are relative to the test server's base URL.
const QString ManifestPath = QStringLiteral("downloads/app/vel_mx/manifest.json");
const QString PackagePath = QStringLiteral("downloads/app/vel_mx/veltra_fw_v1_6_0.zip");
// The manifest names the package and its file version, 1.6.0.
const QByteArray Manifest = R"({"name":"veltra_fw_v1_6_0","files":[{"version":"1.6.0","modtime":1765290000}]})";

TEST_F(CliDevice, UpdateCheckShowsInstalledAndAvailableVersions) {
    StartSim({"--fw-version", "1.2.0", "--build-time", "2025-01-01T00:00:00Z"});
    // app.ver is a key=value section; Filename names the installer, and the download URL is
    // app.ver's URL with that name in place of app.ver.
    FServer.Serve(AppVerPath, "[info]\nFilename=VeltraMX_Setup.run\nVersion=999.0.0\n");
    FServer.Serve(ManifestPath, Manifest);
    FServer.Serve(PackagePath, QByteArray("zip"));
    const TJson checked = Ok({"update", "check", "--json"}).Json();
    EXPECT_EQ(checked["server"], FServer.BaseUrl().toStdString());
    EXPECT_EQ(checked["application"]["installed"], VELTRAMX_PROJECT_VERSION);
    EXPECT_EQ(checked["application"]["available"], "999.0.0");
    EXPECT_EQ(checked["application"]["newer"], true);
    EXPECT_EQ(checked["application"]["download_url"],
              FServer.Url(AppVerPath).replace("app.ver", "VeltraMX_Setup.run").toStdString());
    EXPECT_EQ(checked["firmware"]["adapter"], "1.2.0");
    // The home folder is fresh, so no firmware has been downloaded yet.
    EXPECT_EQ(checked["firmware"]["downloaded"], nullptr);
    EXPECT_EQ(checked["firmware"]["available"], "1.6.0");
    EXPECT_EQ(checked["firmware"]["newer"], true);  // built after the adapter's firmware
    EXPECT_NE(Ok({"update", "check"}).Out.find("available 999.0.0: newer"), std::string::npos);

    // An older version on the server is never offered.
    FServer.Serve(AppVerPath, "[info]\nFilename=VeltraMX_Setup.run\nVersion=0.0.1\n");
    EXPECT_EQ(Ok({"update", "check", "--json"}).Json()["application"]["newer"], false);
}

TEST_F(CliDevice, UpdateDownloadWritesThePackageWhereAsked) {
    // No simulator is started: downloading needs only the server.
    FServer.Serve(ManifestPath, Manifest);
    FServer.Serve(PackagePath, QByteArray(200000, 'P'));
    const TJson firmware = Ok({"update", "download", "--json"}).Json();
    // The default target is the firmware folder under HOME, which Start points at the test's home
    // folder.
    const std::string expected = Dir(FHome).toStdString() + "/Documents/VeltraMX/Fwupdate/veltra_fw_v1_6_0.zip";
    EXPECT_EQ(firmware["file"], expected);
    EXPECT_EQ(firmware["bytes"], 200000);
    EXPECT_EQ(test::ReadFile(expected).size(), 200000u);

    FServer.Serve(AppVerPath, "[info]\nFilename=VeltraMX_Setup.run\nVersion=999.0.0\n");
    FServer.Serve("downloads/app/vel_mx/VeltraMX_Setup.run", QByteArray("installer"));
    // With --app and -o the installer goes into the given folder, created on the way, and standard
    // output is only its path.
    EXPECT_EQ(Ok({"update", "download", "--app", "-o", Path("out")}).Out,
              Path("out/VeltraMX_Setup.run").toStdString() + "\n");
    EXPECT_EQ(test::ReadFile(FFiles.File("out/VeltraMX_Setup.run")), "installer");

    // A 404 for the package exits with 1 and leaves no file, not even a partial one.
    FServer.Serve(PackagePath, TRoute{404, "gone"});
    EXPECT_EQ(Run({"update", "download", "-o", Path("none")}).Code, 1);
    EXPECT_FALSE(fs::exists(FFiles.File("none/veltra_fw_v1_6_0.zip")));
}

TEST_F(CliDevice, InterruptedDownloadLeavesNothingBehind) {
    FServer.Serve(ManifestPath, Manifest);
    FServer.Serve(PackagePath, TRoute{200, QByteArray(200000, 'P'), false, 50000});
    const QStringList args{"update", "download", "-o", Path("out")};
    QProcess cli;
    Start(cli, args);
    // Waits until the server has logged the package request, then 100 ms more so the transfer is
    // under way before SIGINT.
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return FServer.Requests().contains("GET /" + PackagePath); }, 20000));
    test::ProcessEventsFor(100);
    ::kill(static_cast<pid_t>(cli.processId()), SIGINT);
    const TResult r = Finish(cli, args);
    EXPECT_EQ(r.Code, 1);
    EXPECT_NE(r.Err.find("Download cancelled."), std::string::npos) << r.Err;
    // Hidden entries count too, so no temporary partial file may remain in the output folder.
    EXPECT_TRUE(QDir(Path("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(CliDevice, SmallExchangesAndTheirJson) {
    StartSim({"--set", "1"});
    // One simulator gives exactly one port, seen in application mode.
    const TJson ports = Ok({"ports", "--json"}).Json()["ports"];
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(ports[0]["bootloader"], false);
    const std::string port = ports[0]["port"];

    // With an explicit --port the JSON echoes that port.
    const TJson info = Ok({"info", "--port", QString::fromStdString(port), "--json"}).Json();
    EXPECT_EQ(info["port"], port);
    EXPECT_TRUE(info["storage"].contains("used_percent")) << info.dump();
    EXPECT_NE(Ok({"info"}).Out.find("Main System"), std::string::npos);

    // Pressing down moves the simulator's current profile to 1.
    EXPECT_EQ(Ok({"press", "down", "--json"}).Json()["button"], "down");
    EXPECT_TRUE(FSim->Status().contains(" profile=1 ")) << FSim->Status().toStdString();

    // Testing switch 2 of profile 1 reports a non-empty action; afterwards the status shows
    // profile 0.
    const TJson tested = Ok({"test-switch", "2", "--profile", "1", "--json"}).Json();
    EXPECT_EQ(tested["switch"], 2);
    EXPECT_FALSE(tested["action"].get<std::string>().empty());
    EXPECT_TRUE(FSim->Status().contains(" profile=0 ")) << FSim->Status().toStdString();
}

TEST_F(CliDevice, ExitCodes) {
    const QString good = QStringLiteral(VELTRAMX_EXAMPLE);
    // Nothing plugged in.
    for (const QStringList& args : {QStringList{"read"}, {"info", "--port", Path("nowhere")}, {"restart"}}) {
        const TResult r = Run(args);
        EXPECT_EQ(r.Code, 1) << args.join(' ').toStdString();
    }
    EXPECT_NE(Run({"read"}).Err.find("no Veltra MX adapter found"), std::string::npos);
    // Listing ports with nothing plugged in succeeds with empty output.
    EXPECT_EQ(Ok({"ports"}).Out, "");

    StartSim({"--set", "1"});
    // Here 2 comes from bad arguments or input files that are missing or unusable; 1 from what
    // happens at the adapter or on disk, such as a backup target that is a file.
    const std::pair<QStringList, int> cases[] = {
        {{"read", "--bogus"}, 2},
        {{"read", "extra"}, 2},
        {{"read", "-o", Path("out.txt")}, 2},
        {{"press", "sideways"}, 2},
        {{"test-switch", "9", "--profile", "1"}, 2},
        {{"test-switch", "1"}, 2},
        {{"test-switch", "1", "--profile", "10"}, 1},  // the adapter holds fewer profiles
        {{"setup", "--lang", "1"}, 2},
        {{"write", Write("broken.profj", "[{")}, 2},
        {{"write", Write("none.profj", "[]")}, 2},
        {{"write", Path("missing.bin")}, 2},
        {{"flash", Write("notes.txt", "x")}, 2},
        {{"flash", Path("missing.zip")}, 2},
        {{"flash", Write("broken.zip", "no zip"), "--tools", VELTRAMX_STANDIN_TOOLS}, 2},
        {{"update"}, 2},
        {{"update", "install"}, 2},
        {{"update", "check", "extra"}, 2},
        {{"write", good, "--port", Path("nowhere")}, 1},
        {{"backup", Write("file", "x")}, 1},
    };
    // Run also checks that each failure is one line on standard error with nothing on standard
    // output.
    for (const auto& [args, code] : cases) EXPECT_EQ(Run(args).Code, code) << args.join(' ').toStdString();

    // An adapter that stops answering: the waits end in a time-out (shrunk further here).
    for (const QStringList& args : {QStringList{"read"}, {"setup"}, {"press", "ok"}}) {
        // Silence is armed before each command and cleared after it; the time scale of 0.02
        // shortens the waits further.
        ASSERT_TRUE(FSim->Control("fault silence"));
        EXPECT_EQ(Run(args, "0.02").Code, 1) << args.join(' ').toStdString();
        FSim->Control("clear");
    }
}

TEST_F(CliDevice, HelpForEveryCommand) {
    const TResult tool = Ok({"--help"});
    for (const char* command : {"ports", "info", "read", "write", "backup", "setup", "press", "test-switch", "restart",
                                "factory-reset", "flash", "flash-usbhost", "update", "convert", "show"}) {
        // The tool's help lists each command indented by two spaces and followed by a space; each
        // command's own help must show an example.
        EXPECT_NE(tool.Out.find(std::string("  ") + command + " "), std::string::npos) << command;
        const TResult r = Ok({command, "--help"});
        EXPECT_NE(r.Out.find("Example"), std::string::npos) << command;
    }
}

}  // namespace
