// Restart, factory reset and firmware updates against the virtual adapter, with stand-in
// flashing tools of ours. Waits run on a shrunk time scale; the tests check the order of
// what the user is told and the outcome on the adapter, not how long it took.
#include "maintenance/MaintenanceFlow.h"

#include "device/ConnectionController.h"
#include "device/SerialPortHelper.h"
#include "maintenance/MaintenanceError.h"

#include "FirmwareZipFixture.h"
#include "support/MaintenanceFlowFixture.h"

#include <gtest/gtest.h>

#include "support/QStringPrinter.h"

#include <QDir>
#include <QSignalSpy>

#include <filesystem>

namespace veltramx {
namespace {

namespace fs = std::filesystem;
using test::ProcessEventsUntil;
using test::TempDir;
using test::TSimProcess;

// A firmware image the simulator's bootloader understands: its first line names the version.
std::string FirmwareImage(const std::string& version) {
    return "VMXFW " + version + " 2026-01-15T10:00:00Z\n" + std::string(20000, '\x5A');
}

class MaintenanceFlowTest : public test::TMaintenanceFlowFixture {
protected:
    // The flow is created on the first call only, and notices are recorded as "name: text". A
    // later call with another folder returns the existing flow, so tests that need an empty
    // program folder must make this their first call.
    TMaintenanceFlow& Flow(const QString& programFolder = QStringLiteral(VELTRAMX_STANDIN_TOOLS)) {
        if (!FFlow) {
            QObject::connect(
                &CreateFlow(programFolder), &TMaintenanceFlow::notifyUser,
                [this](const QString& name, const QString&, const QString& text) { FNotices << name + ": " + text; });
        }
        return *FFlow;
    }

    void WaitFinished() { TMaintenanceFlowFixture::WaitFinished(FNotices); }

    // The firmware version the application on the adapter reports now.
    QString ReportedVersion() {
        // The spy is attached before the query so that a reply handled quickly is still counted.
        QSignalSpy queried(FController.get(), &TConnectionController::sysInfoQueried);
        FController->QuerySysInfo();
        EXPECT_TRUE(ProcessEventsUntil([&] { return queried.count() > 0; }));
        return FController->SysInfo().NRFCpu.AppVersion;
    }

    QString WriteInput(const std::string& name, const std::string& bytes) {
        test::WriteFile(FInput.File(name), bytes);
        return QString::fromStdString(FInput.File(name).string());
    }
    // Used to show that the files unpacked from a ZIP are removed again, both on success and on
    // failure.
    QStringList TempEntries() const { return QDir(Dir(FTemp)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    TempDir FInput;
    QStringList FNotices;
};

// --- restart and factory reset ----------------------------------------------------------

TEST_F(MaintenanceFlowTest, RestartComingBackUnderTheSameNameReopensItAfterTheWait) {
    // With false the device comes back under its old node "port"; the default re-enumerates it
    // under "port2" (next test).
    StartSim({}, false);
    Connect();
    Flow().Action_RestartDeviceExecute();
    WaitFinished();
    EXPECT_EQ(FNotices, (QStringList{"device_restart: Device is restarting.",
                                     "device_restarted: Device restarted and reconnected on " + Node("port")}));
    EXPECT_TRUE(FController->Connected());
}

TEST_F(MaintenanceFlowTest, RestartComingBackUnderANewNameReopensTheNewPort) {
    StartSim({});
    Connect();
    Flow().Action_RestartDeviceExecute();
    WaitFinished();
    EXPECT_EQ(FNotices, (QStringList{"device_restart: Device is restarting.",
                                     "device_restarted: Device restarted and reconnected on " + Node("port2")}));
    EXPECT_TRUE(FController->Connected());
}

TEST_F(MaintenanceFlowTest, FactoryResetErasesTheSetAndReconnects) {
    // The simulator starts with set=1; its status after the reset shows set=0.
    StartSim({"--set", "1"});
    Connect();
    Flow().Action_FactoryResetExecute();
    WaitFinished();
    EXPECT_EQ(FNotices, (QStringList{"factory_reset: Factory reset.",
                                     "factory_reset_done: Factory reset completed, reconnected on " + Node("port2")}));
    EXPECT_TRUE(FSim->Status().contains(" set=0 "));
    EXPECT_TRUE(FController->Connected());
}

TEST_F(MaintenanceFlowTest, RestartWhoseDeviceStaysAwayReportsTheFailedReconnect) {
    // The device stays away longer than the flow waits on the shrunk scale. Only the notice's
    // prefix is checked, since the rest is error text.
    StartSim({"--reenum-delay", "5000"}, false);
    Connect();
    Flow().Action_RestartDeviceExecute();
    WaitFinished();
    ASSERT_EQ(FNotices.size(), 2);
    EXPECT_TRUE(FNotices[1].startsWith("device_restarted_err: Restart ok, reconnect failed: "))
        << FNotices[1].toStdString();
    EXPECT_FALSE(FController->Connected());
}

// --- application firmware update --------------------------------------------------------

TEST_F(MaintenanceFlowTest, UpdateFromRawImageUploadsResetsAndReconnects) {
    StartSim({"--fw-version", "1.2.0"});
    Connect();
    Flow().Action_FirmwareUpdateExecute(WriteInput("app.bin", FirmwareImage("1.3.0")));
    // While the upload runs, every action is disabled.
    EXPECT_TRUE(Flow().Busy());
    EXPECT_EQ(Flow().ActionStates(), (TMaintenanceFlow::TActionStates{false, false, false, false, false}));
    WaitFinished();
    // Each re-enumeration moves the node on: "port" in the application, "port2" in the bootloader,
    // then "port3" for the new firmware.
    EXPECT_EQ(FNotices,
              (QStringList{"fwupdate: Upload started…", "fwupdate_done: Upload completed and device has been reset.",
                           "fw_update_reconnected: Reconnected on " + Node("port3")}));
    EXPECT_FALSE(Flow().Busy());
    EXPECT_FALSE(Flow().ProgressVisible());
    EXPECT_EQ(ReportedVersion(), "1.3.0");
    Flow().ActionListUpdate();
    EXPECT_EQ(Flow().ActionStates(), (TMaintenanceFlow::TActionStates{}));
}

TEST_F(MaintenanceFlowTest, UpdateFromZipWithManifestFlashesItsApplicationEntry) {
    StartSim({});
    Connect();
    const fs::path zip = FInput.File("package.zip");
    // a.bin comes first in the archive with version 9.9.9. The reported 1.4.0 shows that the
    // manifest's application entry was flashed instead.
    test::WriteZip(zip.string(), {{"a.bin", FirmwareImage("9.9.9")},
                                  {"manifest.json", R"({"name":"Veltra 1.4","files":[
                                      {"type":"application","file":"app/fw.bin","version_MCUBOOT":"1.4.0"}]})"},
                                  {"app/fw.bin", FirmwareImage("1.4.0")}});
    Flow().Action_FirmwareUpdateExecute(QString::fromStdString(zip.string()));
    WaitFinished();
    EXPECT_EQ(FNotices, (QStringList{"fw_zip_info: Manifest version: 1.4.0", "fwupdate: ZIP unpacked – upload started…",
                                     "fwupdate_done: Upload completed and device has been reset.",
                                     "fw_update_reconnected: Reconnected on " + Node("port3")}));
    EXPECT_EQ(ReportedVersion(), "1.4.0");
    EXPECT_TRUE(TempEntries().isEmpty());
}

TEST_F(MaintenanceFlowTest, UpdateFromZipWithoutManifestFlashesTheFirstImage) {
    StartSim({}, false);
    Connect();
    const fs::path zip = FInput.File("package.zip");
    // The archive lists b/x.bin first, yet 1.5.0 from a/y.bin is expected.
    test::WriteZip(zip.string(), {{"b/x.bin", FirmwareImage("1.5.1")}, {"a/y.bin", FirmwareImage("1.5.0")}});
    Flow().Action_FirmwareUpdateExecute(QString::fromStdString(zip.string()));
    WaitFinished();
    EXPECT_EQ(FNotices, (QStringList{"fwupdate: ZIP unpacked – upload started…",
                                     "fwupdate_done: Upload completed and device has been reset.",
                                     "fw_update_reconnected: Reconnected on " + Node("port")}));
    EXPECT_EQ(ReportedVersion(), "1.5.0");
    EXPECT_TRUE(TempEntries().isEmpty());
}

TEST_F(MaintenanceFlowTest, DeviceAlreadyInBootloaderIsUpdatedWithoutCommand) {
    StartSim({"--bootloader"});
    // No Connect and no restart command: the simulator already sits in its bootloader, at "port",
    // and comes back as "port2".
    Flow().StartNrfUpdateFromPackage(WriteInput("app.bin", FirmwareImage("1.6.0")));
    WaitFinished();
    EXPECT_EQ(FNotices,
              (QStringList{"fwupdate: Upload startet …", "fwupdate_done: Upload completed and device has been reset.",
                           "fw_update_reconnected: Reconnected on " + Node("port2")}));
    EXPECT_EQ(ReportedVersion(), "1.6.0");
}

TEST_F(MaintenanceFlowTest, FailingUploadLeavesDeviceInBootloaderAndCleansUp) {
    StartSim({});
    Connect();
    const fs::path zip = FInput.File("package.zip");
    test::WriteZip(zip.string(), {{"empty.bin", ""}});  // the bootloader refuses an empty image
    Flow().Action_FirmwareUpdateExecute(QString::fromStdString(zip.string()));
    WaitFinished();
    EXPECT_EQ(FNotices, (QStringList{"fwupdate: ZIP unpacked – upload started…",
                                     "fwupdate_failed: Upload failed (exit code 1). Please check the log."}));
    EXPECT_TRUE(FSim->Status().startsWith("mode=bootloader"));
    EXPECT_FALSE(FController->Connected());
    EXPECT_FALSE(Flow().ProgressVisible());
    EXPECT_TRUE(TempEntries().isEmpty());
    // The port stays closed, so the device actions stay disabled; printing is possible again.
    Flow().ActionListUpdate();
    // The last state is the print action, which becomes available again; the four device actions
    // stay off.
    EXPECT_EQ(Flow().ActionStates(), (TMaintenanceFlow::TActionStates{false, false, false, false, true}));
}

TEST_F(MaintenanceFlowTest, MissingToolIsReportedBeforeAnythingIsSent) {
    StartSim({});
    Connect();
    TempDir emptyProgramFolder;
    TMaintenanceFlow& flow = Flow(Dir(emptyProgramFolder));
    // The missing tool is found before any command, so the device stays in its application and
    // connected.
    EXPECT_FALSE(flow.CheckApplicationTool());
    EXPECT_EQ(FNotices, (QStringList{"fwupdate: Flashing tool (mcumgr-client) not found. Please copy it into the "
                                     "\"fwupdate\" folder."}));
    try {
        flow.StartNrfUpdateFromPackage(WriteInput("app.bin", FirmwareImage("1.3.0")));
        ADD_FAILURE() << "no exception";
    } catch (const TMaintenanceError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "Flashing-Tool nicht gefunden: " + QDir(Dir(emptyProgramFolder)).filePath("mcumgr-client"));
    }
    EXPECT_TRUE(FSim->Status().startsWith("mode=application"));
    EXPECT_TRUE(FController->Connected());
}

TEST_F(MaintenanceFlowTest, PackageEntryWithoutAnyBootloaderReportsLater) {
    // No simulator runs. The missing bootloader port is reported later through
    // packageUpdateFailed, not thrown, and the flow ends up not busy.
    QSignalSpy failed(&Flow(), &TMaintenanceFlow::packageUpdateFailed);
    Flow().StartNrfUpdateFromPackage(WriteInput("app.bin", FirmwareImage("1.3.0")));
    WaitFinished();
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().at(0).toString(), "Kein Bootloader-COM-Port gefunden (VID 1F26 / PID 8016).");
    EXPECT_FALSE(Flow().Busy());
}

TEST_F(MaintenanceFlowTest, PackageEntryRefusesWhatItCanCheckAtOnce) {
    const fs::path unsafe = FInput.File("unsafe.zip");
    test::WriteZip(unsafe.string(), {{"../evil.bin", FirmwareImage("6.6.6")}});
    const fs::path noImage = FInput.File("noimage.zip");
    test::WriteZip(noImage.string(), {{"readme.txt", "nothing to flash"}});
    const QString missing = QString::fromStdString(FInput.File("missing.bin").string());
    // Each case is refused synchronously with a TMaintenanceError and leaves the flow idle. The
    // ZIP case must write nothing, not even beside FTemp.
    const std::pair<QString, QString> cases[] = {
        {"", "Kein Firmware-Paket angegeben."},
        {missing, "Firmware-Image nicht gefunden: " + missing},
        {QString::fromStdString(unsafe.string()),
         "Konnte ZIP nicht entpacken: Eintrag außerhalb des Zielordners: ../evil.bin"},
        {QString::fromStdString(noImage.string()), "Kein *.bin im Paket gefunden."},
    };
    for (const auto& [path, message] : cases) {
        try {
            Flow().StartNrfUpdateFromPackage(path);
            ADD_FAILURE() << "accepted " << path.toStdString();
        } catch (const TMaintenanceError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), message);
        }
        EXPECT_FALSE(Flow().Busy());
    }
    EXPECT_TRUE(TempEntries().isEmpty());
    EXPECT_FALSE(fs::exists(FTemp.Path().parent_path() / "evil.bin"));
}

TEST_F(MaintenanceFlowTest, FlowDestroyedDuringItsWaitsDropsItsLateSteps) {
    StartSim({}, false);
    Connect();
    // The restart and the update are started back to back, and the flow is destroyed while their
    // waits are pending. No finish may be reported afterwards.
    Flow().Action_RestartDeviceExecute();
    Flow().StartNrfUpdateFromPackage(WriteInput("app.bin", FirmwareImage("1.3.0")));
    test::ProcessEventsFor(100);
    FFlow.reset();
    test::ProcessEventsFor(500);
    EXPECT_EQ(FFinished, 0);
}

// --- VNC2 update ------------------------------------------------------------------------

TEST_F(MaintenanceFlowTest, Vnc2UpdateWithoutRomSendsNothing) {
    StartSim({});
    Connect();
    Flow().Action_FirmwareUpdate_VNC2Execute();
    // The ROM is looked up in the tool folder under the name "HIDUart_1.6.rom". Without it, the
    // update is cancelled before the device is touched.
    const QString rom = QDir(Dir(FToolFolder)).filePath("HIDUart_1.6.rom");
    EXPECT_EQ(FNotices,
              (QStringList{"fwupdate: ROM-Datei nicht gefunden: " + rom, "fwupdate: canceled: ROM-Datei fehlt"}));
    EXPECT_TRUE(FSim->Status().startsWith("mode=application"));
    EXPECT_FALSE(Flow().Busy());
}

TEST_F(MaintenanceFlowTest, Vnc2UpdateFlashesThroughTheBridgeAndReopensThePort) {
    StartSim({});
    Connect();
    test::WriteFile(FToolFolder.File("HIDUart_1.6.rom"), std::string(4096, '\x01'));
    QStringList output;
    // toolOutputLine carries the flasher's own output; "Verify OK" follows its SYNC, four BLOCK
    // exchanges and VERIFY.
    QObject::connect(&Flow(), &TMaintenanceFlow::toolOutputLine, [&output](const QString& line) { output << line; });
    Flow().Action_FirmwareUpdate_VNC2Execute();
    WaitFinished();
    EXPECT_EQ(FNotices, (QStringList{"fwupdate: Bridge aktiviert – Flash-Vorgang startet …",
                                     "fwupdate: Update erfolgreich abgeschlossen."}));
    EXPECT_TRUE(output.contains("Verify OK")) << output.join("\n").toStdString();
    // The port may reopen after the last notice, so the test waits for it separately.
    EXPECT_TRUE(ProcessEventsUntil([&] { return FController->Connected(); }));
    EXPECT_TRUE(FSim->Status().startsWith("mode=application"));
}

TEST_F(MaintenanceFlowTest, Vnc2LoaderNotAnsweringShowsTheExitCode) {
    StartSim({});
    test::WriteFile(FToolFolder.File("HIDUart_1.6.rom"), "rom");
    // Port known, transport closed: nothing is sent, so no bridge answers the flasher.
    FController->SelectPort(FSim->PortPath());
    ASSERT_TRUE(ProcessEventsUntil([&] { return FController->Connected(); }));
    // The port is closed on the device thread, and the test waits until the controller reports the
    // disconnect. The flasher's SYNC then gets no "VNC2 OK", and it exits 1, the code the box
    // names.
    FController->RunOnDeviceThread([](TDeviceLink& link) { link.Port().ClosePort(); });
    ASSERT_TRUE(ProcessEventsUntil([&] { return !FController->Connected(); }));
    QSignalSpy boxes(&Flow(), &TMaintenanceFlow::messageBox);
    Flow().Action_FirmwareUpdate_VNC2Execute();
    WaitFinished();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.first().at(0).toString(), "VNC2-Update fehlgeschlagen (Exitcode 1).");
    EXPECT_FALSE(FController->Connected());
}

}  // namespace
}  // namespace veltramx
