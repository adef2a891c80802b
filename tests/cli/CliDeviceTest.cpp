// Runs the real veltramx-cli binary against the virtual adapter: the port is found through
// the simulator's fake sysfs tree as on a real system, and the tool's waits run on a
// shrunk time scale. Checks exit codes, what reaches the adapter, and that output parses.
#include "cli/CliDeviceFixture.h"
#include "profile/ProfileDocument.h"

using namespace veltramx;
using veltramx::test::ReadFile;
using veltramx::test::TCliDevice;
using veltramx::test::TempDir;
using veltramx::test::TResult;

namespace {

namespace fs = std::filesystem;
using CliDevice = TCliDevice;

// A firmware image the simulator's bootloader understands: its first line names the version.
std::string FirmwareImage(const std::string& version) {
    return "VMXFW " + version + " 2026-01-15T10:00:00Z\n" + std::string(20000, '\x5A');
}

TEST_F(CliDevice, ReadPrintsTheSetAndWritesItAsEachFileType) {
    StartSim({"--set", "1"});
    const TProfileSet set = DeviceSet();
    ASSERT_GT(set.ProfileCount, 0);
    EXPECT_NE(Ok({"read"}).Out.find("Profile 1: \""), std::string::npos);

    for (const char* name : {"a.bin", "a.json"}) {
        const TResult r = Ok({"read", "-o", Path(name), "--json"});
        EXPECT_EQ(r.Json()["profiles"], set.ProfileCount);
        EXPECT_EQ(ProfileSetFromText(Ok({"show", Path(name), "--json"}).Out), set) << name;
    }
    Ok({"read", "-o", Path("a.profj")});
    EXPECT_EQ(ReadProfileListFile(FFiles.File("a.profj")).size(), set.ProfileCount);
}

TEST_F(CliDevice, WriteReadsBackAndReportsAMismatch) {
    StartSim({"--set", "1"});
    const QString file = QStringLiteral(VELTRAMX_EXAMPLE);
    const TProfileList profiles = ReadProfileListFile(VELTRAMX_EXAMPLE);
    const TResult written = Ok({"write", file, "--json"});
    EXPECT_EQ(written.Json()["verified"], true);
    EXPECT_EQ(written.Json()["profiles"], profiles.size());
    const TProfileSet onDevice = DeviceSet();
    ASSERT_EQ(onDevice.ProfileCount, profiles.size());
    EXPECT_TRUE(onDevice.Profiles[0] == profiles[0]);

    ASSERT_TRUE(FSim->Control("fault store-different"));
    const TResult mismatch = Run({"write", file});
    EXPECT_EQ(mismatch.Code, 1);
    EXPECT_NE(mismatch.Err.find("verify failed"), std::string::npos) << mismatch.Err;

    ASSERT_TRUE(FSim->Control("fault store-different"));
    EXPECT_NE(Ok({"write", file, "--no-verify"}).Out.find("not verified"), std::string::npos);

    // Firmware the configurator cannot read back from gets nothing written.
    ASSERT_TRUE(FSim->Control("fw 1.1.2"));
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
    const TJson first = Ok({"backup", QString::fromStdString(dir.string()), "--json"}).Json();
    const TJson second = Ok({"backup", QString::fromStdString(dir.string()), "--json"}).Json();
    EXPECT_NE(first["bin"], second["bin"]);
    for (const TJson& backup : {first, second}) {
        const std::string bin = backup["bin"], list = backup["profj"];
        EXPECT_TRUE(fs::path(bin).filename().string().starts_with("veltramx-")) << bin;
        EXPECT_EQ(fs::path(bin).replace_extension(".profj"), fs::path(list));
        TProfileSet stored{};
        const std::string bytes = ReadFile(bin);
        ASSERT_TRUE(stored.FromBlob(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        EXPECT_EQ(stored, set);
        EXPECT_EQ(ReadProfileListFile(list).size(), set.ProfileCount);
    }
}

TEST_F(CliDevice, SetupListsTheOfferedSetsThenBuildsTheChosenOne) {
    StartSim();
    EXPECT_EQ(Run({"read"}).Code, 1) << "an empty adapter has nothing to read";
    const TJson offered = Ok({"setup", "--json"}).Json()["sets"];
    ASSERT_FALSE(offered.empty());
    const int id = offered.back()["id"];

    EXPECT_EQ(Run({"setup", "--lang", "1", "--set", "250"}).Code, 2) << "a set the adapter does not offer";
    const TProfileSet built =
        ProfileSetFromText(Ok({"setup", "--lang", "1", "--set", QString::number(id), "--json"}).Out);
    EXPECT_GT(built.ProfileCount, 0);
    EXPECT_EQ(DeviceSet(), built);
    EXPECT_TRUE(FSim->Status().contains(" language=1 ")) << FSim->Status().toStdString();

    const TResult again = Run({"setup", "--lang", "0", "--set", QString::number(id)});
    EXPECT_EQ(again.Code, 1);
    EXPECT_NE(again.Err.find("already holds"), std::string::npos) << again.Err;
}

TEST_F(CliDevice, RestartAndFactoryResetWaitUntilTheAdapterIsBack) {
    StartSim({"--set", "1"});
    const TResult restarted = Ok({"restart"});
    EXPECT_TRUE(restarted.Out.starts_with("Device restarted and reconnected on ")) << restarted.Out;
    EXPECT_EQ(restarted.Err, "") << "no progress when standard error is not a terminal";

    const TJson reset = Ok({"factory-reset", "--json"}).Json();
    EXPECT_EQ(reset["result"], "factory_reset_done");
    EXPECT_TRUE(FSim->Status().contains(" set=0 ")) << FSim->Status().toStdString();
    EXPECT_TRUE(FSim->Status().startsWith("mode=application"));
}

TEST_F(CliDevice, FlashUploadsWithTheToolAndTheAdapterComesBackUpdated) {
    StartSim({"--fw-version", "1.2.0"});
    const QString image = Write("app.bin", FirmwareImage("1.3.0"));
    const TJson flashed = Ok({"flash", image, "--tools", VELTRAMX_STANDIN_TOOLS, "--json"}).Json();
    EXPECT_EQ(flashed["result"], "fw_update_reconnected");
    EXPECT_EQ(Ok({"info", "--json"}).Json()["main_system"]["version"], "1.3.0");

    TempDir noTools;
    const TResult missing = Run({"flash", image, "--tools", Dir(noTools)});
    EXPECT_EQ(missing.Code, 1);
    EXPECT_NE(missing.Err.find("mcumgr-client"), std::string::npos) << missing.Err;
    EXPECT_TRUE(FSim->Status().startsWith("mode=application")) << "nothing sent without the tool";
}

TEST_F(CliDevice, SmallExchangesAndTheirJson) {
    StartSim({"--set", "1"});
    const TJson ports = Ok({"ports", "--json"}).Json()["ports"];
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(ports[0]["bootloader"], false);
    const std::string port = ports[0]["port"];

    const TJson info = Ok({"info", "--port", QString::fromStdString(port), "--json"}).Json();
    EXPECT_EQ(info["port"], port);
    EXPECT_TRUE(info["storage"].contains("used_percent")) << info.dump();
    EXPECT_NE(Ok({"info"}).Out.find("Main System"), std::string::npos);

    EXPECT_EQ(Ok({"press", "down", "--json"}).Json()["button"], "down");
    EXPECT_TRUE(FSim->Status().contains(" profile=1 ")) << FSim->Status().toStdString();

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
    EXPECT_EQ(Ok({"ports"}).Out, "");

    StartSim({"--set", "1"});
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
        {{"write", good, "--port", Path("nowhere")}, 1},
        {{"backup", Write("file", "x")}, 1},
    };
    for (const auto& [args, code] : cases) EXPECT_EQ(Run(args).Code, code) << args.join(' ').toStdString();

    // An adapter that stops answering: the waits end in a time-out (shrunk further here).
    for (const QStringList& args : {QStringList{"read"}, {"setup"}, {"press", "ok"}}) {
        ASSERT_TRUE(FSim->Control("fault silence"));
        EXPECT_EQ(Run(args, "0.02").Code, 1) << args.join(' ').toStdString();
        FSim->Control("clear");
    }
}

TEST_F(CliDevice, HelpForEveryCommand) {
    const TResult tool = Ok({"--help"});
    for (const char* command : {"ports", "info", "read", "write", "backup", "setup", "press", "test-switch", "restart",
                                "factory-reset", "flash", "convert", "show"}) {
        EXPECT_NE(tool.Out.find(std::string("  ") + command + " "), std::string::npos) << command;
        const TResult r = Ok({command, "--help"});
        EXPECT_NE(r.Out.find("Example"), std::string::npos) << command;
    }
}

}  // namespace
