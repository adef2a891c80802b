// The application firmware update against the virtual adapter and the stand-in mcumgr-client,
// including the stand-in's misbehaviours: success only when the adapter is back as the
// application and answers, and every way out cleans up.
#include "maintenance/ApplicationUpdateOperation.h"

#include "device/TimeScale.h"
#include "maintenance/MaintenanceError.h"

#include "support/FirmwareZipFixture.h"
#include "support/MaintenanceFixture.h"

#include <gtest/gtest.h>

#include "support/QStringPrinter.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace veltramx {
namespace {

namespace fs = std::filesystem;
using test::ProcessEventsUntil;
using test::TempDir;
using TEntry = TApplicationUpdateOperation::TEntry;

// Folder of test tools, including an mcumgr-client, fixed at build time; it is the default program
// folder for every update.
const QString StandIns = QStringLiteral(VELTRAMX_STANDIN_TOOLS);

// A firmware image the simulator's bootloader understands: its first line names the version.
std::string FirmwareImage(const std::string& version) {
    // The filler makes the image non-empty, unlike the empty image used by the refused case
    // further down.
    return "VMXFW " + version + " 2026-01-15T10:00:00Z\n" + std::string(20000, '\x5A');
}

// True once the process has ended (gone, or a zombie nobody will run again).
bool ProcessEnded(const std::string& pid) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string skip, state;
    // /proc/<pid>/stat begins with the pid and the command name, then the state letter. Reading
    // fails once the process is gone, and Z marks a zombie.
    return !(stat >> skip >> skip >> state) || state == "Z";
}

class ApplicationUpdateOperationTest : public test::TMaintenanceFixture {
protected:
    // The operation is destroyed first, while the fixture's controller and simulator still exist.
    // The hang variables are then cleared so that no later test inherits them.
    void TearDown() override {
        FOperation.reset();
        unsetenv("VELTRAMX_STANDIN_MODE");
        unsetenv("VELTRAMX_STANDIN_PIDS");
        TMaintenanceFixture::TearDown();
    }

    // Replacing FOperation destroys any earlier operation first. programFolder lets tests point at
    // an empty folder or a copied tool.
    TApplicationUpdateOperation& Update(const QString& file, TEntry entry = TEntry::enDialog,
                                        const QString& programFolder = StandIns) {
        FOperation = std::make_unique<TApplicationUpdateOperation>(*FController, Paths(programFolder), file, entry);
        return *FOperation;
    }
    // Builds the operation and runs it to its result through the fixture's RunToEnd.
    TMaintenanceResult RunUpdate(const QString& file, TEntry entry = TEntry::enDialog) {
        return RunToEnd(Update(file, entry));
    }

    QString WriteInput(const std::string& name, const std::string& bytes) {
        test::WriteFile(FInput.File(name), bytes);
        return QString::fromStdString(FInput.File(name).string());
    }
    QString Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
        const fs::path zip = FInput.File("package.zip");
        test::WriteZip(zip.string(), entries);
        return QString::fromStdString(zip.string());
    }
    // Lists what is left in the fixture's temporary folder; an empty list means every extraction
    // folder was removed.
    QStringList TempEntries() const { return QDir(Dir(FTemp)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    // The tool and its helper of a stand-in that hangs.
    void MakeToolHang() {
        // The final 1 overwrites any existing value. HungProcesses later reads the process ids
        // recorded in the pids file.
        setenv("VELTRAMX_STANDIN_MODE", "hang", 1);
        setenv("VELTRAMX_STANDIN_PIDS", FInput.File("pids").c_str(), 1);
    }
    std::vector<std::string> HungProcesses() const {
        std::ifstream in(FInput.File("pids"));
        std::vector<std::string> pids;
        // Reads whitespace-separated ids until the stream ends; if the file does not exist yet,
        // the list is empty.
        for (std::string pid; in >> pid;) pids.push_back(pid);
        return pids;
    }

    TempDir FInput;
    std::unique_ptr<TApplicationUpdateOperation> FOperation;
};

// A full run from an application-mode adapter at 1.2.0. The two notices arrive in order, the
// result names both versions, and the controller is connected again afterwards.
TEST_F(ApplicationUpdateOperationTest, RawImageIsUploadedAndTheResultNamesBothVersions) {
    StartSim({"--fw-version", "1.2.0"});
    Connect();
    const TMaintenanceResult result = RunUpdate(WriteInput("app.bin", FirmwareImage("1.3.0")));
    EXPECT_EQ(FNotices,
              (QStringList{"fwupdate: Upload started…", "fwupdate_done: Upload completed and device has been reset."}));
    EXPECT_TRUE(result.Succeeded()) << result.Text.toStdString();
    EXPECT_EQ(result.Name, "fw_update_reconnected");
    EXPECT_EQ(result.Text, "Reconnected on " + Node("port3") + ": firmware 1.3.0, before 1.2.0.");
    EXPECT_EQ(result.VersionBefore, "1.2.0");
    EXPECT_EQ(result.VersionAfter, "1.3.0");
    EXPECT_TRUE(FController->Connected());
}

TEST_F(ApplicationUpdateOperationTest, PackageWithManifestFlashesItsApplicationEntryAndLeavesNoFolder) {
    StartSim({});
    Connect();
    // The manifest's application entry app/fw.bin is flashed instead of a.bin, although a.bin
    // comes first. Version 1.4.0 is taken from version_MCUBOOT, and the package folder is gone
    // after success.
    const TMaintenanceResult result = RunUpdate(Zip({{"a.bin", FirmwareImage("9.9.9")},
                                                     {"manifest.json", R"({"name":"Veltra 1.4","files":[
                           {"type":"application","file":"app/fw.bin","version_MCUBOOT":"1.4.0"}]})"},
                                                     {"app/fw.bin", FirmwareImage("1.4.0")}}));
    EXPECT_EQ(FNotices, (QStringList{"fw_zip_info: Manifest version: 1.4.0", "fwupdate: ZIP unpacked – upload started…",
                                     "fwupdate_done: Upload completed and device has been reset."}));
    EXPECT_EQ(result.VersionAfter, "1.4.0");
    EXPECT_TRUE(TempEntries().isEmpty());
}

TEST_F(ApplicationUpdateOperationTest, PackageWithoutManifestFlashesTheFirstImage) {
    StartSim({}, false);
    Connect();
    // Without a manifest, a/y.bin wins by name order over b/x.bin, so 1.5.0 is flashed although it
    // is listed second.
    const TMaintenanceResult result =
        RunUpdate(Zip({{"b/x.bin", FirmwareImage("1.5.1")}, {"a/y.bin", FirmwareImage("1.5.0")}}));
    EXPECT_EQ(result.Text, "Reconnected on " + Node("port") + ": firmware 1.5.0, before 1.2.0.");
}

TEST_F(ApplicationUpdateOperationTest, AdapterAlreadyInItsBootloaderIsUpdatedWithoutCommand) {
    StartSim({"--bootloader"});
    // There is no Connect call: the operation must find the bootloader by itself. With no
    // application answering beforehand, the result carries no before version.
    const TMaintenanceResult result = RunUpdate(WriteInput("app.bin", FirmwareImage("1.6.0")), TEntry::enPackage);
    EXPECT_EQ(FNotices,
              (QStringList{"fwupdate: Upload started…", "fwupdate_done: Upload completed and device has been reset."}));
    EXPECT_EQ(result.Text, "Reconnected on " + Node("port2") + ": firmware 1.6.0.");
    EXPECT_TRUE(result.VersionBefore.isEmpty());
}

// Each way a run goes wrong after the switch leaves the adapter in its bootloader; the result
// says so and what to do, the extraction folder is gone, and the transport stays closed.
TEST_F(ApplicationUpdateOperationTest, AdapterLeftInItsBootloaderIsReportedWithWhatToDo) {
    struct Case {
        const char* mode;  // of the stand-in tool
        std::string image;
        const char* name;
        QString what;
    };
    // An empty image makes the tool exit with code 1. With mode noop the adapter never comes back
    // as the application, and the reconnect error is expected.
    const Case cases[] = {
        {"", "", "fwupdate_failed", "Upload failed (exit code 1). Please check the log."},  // refused: empty image
        {"noop", FirmwareImage("1.3.0"), "fw_update_reconnect_err",
         "The adapter did not come back as the application after the update."},
    };
    // The operation and simulator are reset at the end of each pass so that the next case starts
    // from a fresh adapter in application mode.
    for (const Case& c : cases) {
        StartSim({});
        Connect();
        setenv("VELTRAMX_STANDIN_MODE", c.mode, 1);
        const TMaintenanceResult result = RunUpdate(Zip({{"app.bin", c.image}}));
        ASSERT_FALSE(result.Succeeded()) << c.mode;
        EXPECT_EQ(result.Name, c.name);
        EXPECT_EQ(result.VersionBefore, "1.2.0");
        // Both failures share the same bootloader advice, appended after the specific reason and
        // naming the node the adapter waits on.
        EXPECT_EQ(result.Text, c.what + " The adapter is in its bootloader on " + Node("port2") +
                                   ": start the firmware update again, it finds the bootloader by itself.");
        EXPECT_TRUE(FSim->Status().startsWith("mode=bootloader")) << c.mode;
        EXPECT_FALSE(FController->Connected());
        EXPECT_TRUE(TempEntries().isEmpty());
        FOperation.reset();
        FSim.reset();
    }
}

TEST_F(ApplicationUpdateOperationTest, HangingToolIsEndedWithItsHelperAndNamedAsTheCause) {
    StartSim({"--bootloader"});
    MakeToolHang();
    // A scale of 0.01 shrinks the 120-second upload limit to about 1.2 s, while the message still
    // names 120 s.
    SetTimeScale(0.01);  // the upload's two minutes
    const TMaintenanceResult result = RunUpdate(Zip({{"app.bin", FirmwareImage("1.3.0")}}));
    EXPECT_EQ(result.Name, "fwupdate_failed");
    EXPECT_TRUE(
        result.Text.startsWith("The flashing tool mcumgr-client did not finish the upload within 120 s and "
                               "was stopped. The adapter is in its bootloader on "))
        << result.Text.toStdString();
    const auto pids = HungProcesses();
    // Both processes, the tool and its helper, must have ended; ProcessEventsUntil polls until
    // each one is gone or a zombie.
    ASSERT_EQ(pids.size(), 2u);
    for (const std::string& pid : pids) EXPECT_TRUE(ProcessEventsUntil([&] { return ProcessEnded(pid); })) << pid;
    EXPECT_TRUE(TempEntries().isEmpty());
}

TEST_F(ApplicationUpdateOperationTest, CancelDuringTheUploadEndsTheToolAndCleansUp) {
    StartSim({});
    Connect();
    MakeToolHang();
    TApplicationUpdateOperation& update = Update(Zip({{"app.bin", FirmwareImage("1.3.0")}}));
    Record(update);
    std::optional<TMaintenanceResult> result;
    // The result is taken from the finished signal and checked right after Cancel with no event
    // processing in between, so Cancel must emit finished before it returns.
    QObject::connect(&update, &TMaintenanceOperation::finished, [&](const TMaintenanceResult& r) { result = r; });
    update.Start();
    // Once both pids are recorded, the upload is under way, and the extraction folder must still
    // exist at that point.
    ASSERT_TRUE(ProcessEventsUntil([&] { return HungProcesses().size() == 2; }, 10000))
        << FNotices.join("\n").toStdString();
    EXPECT_FALSE(TempEntries().isEmpty());
    update.Cancel();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Outcome, TOperationOutcome::ooCancelled);
    EXPECT_EQ(result->Text, "Cancelled. The adapter is in its bootloader on " + Node("port2") +
                                ": start the firmware update again, it finds the bootloader by itself.");
    for (const std::string& pid : HungProcesses()) EXPECT_TRUE(ProcessEventsUntil([&] { return ProcessEnded(pid); }));
    EXPECT_TRUE(TempEntries().isEmpty());
}

TEST_F(ApplicationUpdateOperationTest, OperationDestroyedDuringTheUploadEndsTheToolAndRemovesItsFolder) {
    StartSim({"--bootloader"});
    MakeToolHang();
    Update(Zip({{"app.bin", FirmwareImage("1.3.0")}})).Start();
    ASSERT_TRUE(ProcessEventsUntil([&] { return HungProcesses().size() == 2; }, 10000));
    // Destroying the operation mid-upload, without Cancel, must still end both processes and
    // delete the folder.
    FOperation.reset();
    for (const std::string& pid : HungProcesses()) EXPECT_TRUE(ProcessEventsUntil([&] { return ProcessEnded(pid); }));
    EXPECT_TRUE(TempEntries().isEmpty());
}

// The tool is checked before anything goes to the adapter: a tool folder given relative to
// the working folder is found, a tool that may not be run is refused.
TEST_F(ApplicationUpdateOperationTest, ToolIsCheckedAndFoundByItsAbsolutePathBeforeTheSwitch) {
    StartSim({"--fw-version", "1.2.0"});
    Connect();
    // This path is relative to the current working folder; the update must still find and run the
    // tool from it.
    const QString relative = QDir::current().relativeFilePath(StandIns);
    ASSERT_FALSE(QDir::isAbsolutePath(relative));
    EXPECT_TRUE(
        RunToEnd(Update(WriteInput("app.bin", FirmwareImage("1.3.0")), TEntry::enDialog, relative)).Succeeded());

    TempDir programFolder;
    const QString copy = QDir(Dir(programFolder)).filePath("mcumgr-client");
    ASSERT_TRUE(QFile::copy(QDir(StandIns).filePath("mcumgr-client"), copy));
    // The owner may read and write the copy but not execute it. It is refused before the switch,
    // so the adapter stays in application mode and connected.
    ASSERT_TRUE(QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const TMaintenanceResult refused =
        RunToEnd(Update(WriteInput("app.bin", FirmwareImage("1.4.0")), TEntry::enDialog, Dir(programFolder)));
    EXPECT_EQ(refused.Outcome, TOperationOutcome::ooFailed);
    EXPECT_EQ(refused.Text,
              "Flashing tool " + copy +
                  " cannot be run: it is not executable. Make it executable (chmod +x) or copy it again.");
    EXPECT_TRUE(FSim->Status().startsWith("mode=application"));
    EXPECT_TRUE(FController->Connected());
}

TEST_F(ApplicationUpdateOperationTest, MissingToolIsReportedBeforeAnythingIsSent) {
    StartSim({});
    Connect();
    TempDir emptyProgramFolder;
    const TMaintenanceResult dialog =
        RunToEnd(Update(WriteInput("app.bin", FirmwareImage("1.3.0")), TEntry::enDialog, Dir(emptyProgramFolder)));
    // The dialog entry gives a plain message without an alert; the package entry below gives an
    // alert naming the full path it expected.
    EXPECT_EQ(dialog.Text, "Flashing tool (mcumgr-client) not found. Please copy it into the \"fwupdate\" folder.");
    EXPECT_FALSE(dialog.Alert);
    const TMaintenanceResult package =
        RunToEnd(Update(WriteInput("app.bin", FirmwareImage("1.3.0")), TEntry::enPackage, Dir(emptyProgramFolder)));
    EXPECT_EQ(package.Text, "Flashing tool not found: " + QDir(Dir(emptyProgramFolder)).filePath("mcumgr-client"));
    EXPECT_TRUE(package.Alert);
    EXPECT_TRUE(FSim->Status().startsWith("mode=application"));
    EXPECT_TRUE(FController->Connected());
}

TEST_F(ApplicationUpdateOperationTest, AdapterThatStaysInItsApplicationIsKeptConnected) {
    // The fault makes the simulator ignore APP_UPDATE, so the adapter stays in its application.
    // The operation gives the manual-mode message and the controller connects again.
    StartSim({"--fault", "ignore@APP_UPDATE"});
    Connect();
    const TMaintenanceResult result = RunUpdate(WriteInput("app.bin", FirmwareImage("1.3.0")));
    EXPECT_EQ(result.Name, "fwupdate");
    EXPECT_EQ(result.Text, "Bootloader port not found. Please set the device to MCUboot mode manually.");
    EXPECT_TRUE(ProcessEventsUntil([&] { return FController->Connected(); }));
}

TEST_F(ApplicationUpdateOperationTest, PackageEntryWithoutAnyBootloaderReportsItsFailure) {
    // No simulator is started, so no bootloader port exists, and the package entry reports the
    // port it looked for with an alert.
    const TMaintenanceResult result = RunUpdate(WriteInput("app.bin", FirmwareImage("1.3.0")), TEntry::enPackage);
    EXPECT_EQ(result.Text, "No bootloader COM port found (VID 1F26 / PID 8016).");
    EXPECT_TRUE(result.Alert);
}

TEST_F(ApplicationUpdateOperationTest, PackageEntryRefusesWhatItCanCheckAtOnce) {
    // StartNrfUpdateFromPackage checks each input at once and throws EMaintenanceError, leaving
    // the actions not busy.
    TMaintenanceActions& actions = CreateActions(StandIns);
    const fs::path unsafe = FInput.File("unsafe.zip");
    test::WriteZip(unsafe.string(), {{"../evil.bin", FirmwareImage("6.6.6")}});
    const fs::path noImage = FInput.File("noimage.zip");
    test::WriteZip(noImage.string(), {{"readme.txt", "nothing to flash"}});
    const QString missing = QString::fromStdString(FInput.File("missing.bin").string());
    const std::pair<QString, QString> cases[] = {
        {"", "No firmware package given."},
        {missing, "Firmware image not found: " + missing},
        {QString::fromStdString(unsafe.string()),
         "Could not unpack the ZIP file: entry outside the target folder: ../evil.bin"},
        {QString::fromStdString(noImage.string()), "No *.bin file found in the package."},
    };
    for (const auto& [path, message] : cases) {
        try {
            actions.StartNrfUpdateFromPackage(path);
            ADD_FAILURE() << "accepted " << path.toStdString();
        } catch (const EMaintenanceError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), message);
        }
        EXPECT_FALSE(actions.Busy());
    }
    EXPECT_TRUE(TempEntries().isEmpty());
    // The ../ entry must not have been written next to the temporary folder.
    EXPECT_FALSE(fs::exists(FTemp.Path().parent_path() / "evil.bin"));
}

}  // namespace
}  // namespace veltramx
