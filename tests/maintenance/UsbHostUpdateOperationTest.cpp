// The USB-host chip update against the virtual adapter's bridge and the stand-in USBH_Flasher.
#include "maintenance/UsbHostUpdateOperation.h"

#include "device/SerialPortHelper.h"
#include "device/TimeScale.h"

#include "support/MaintenanceFixture.h"

#include <gtest/gtest.h>

#include "support/QStringPrinter.h"

#include <QDir>

#include <cstdlib>

namespace veltramx {
namespace {

using test::ProcessEventsUntil;

class UsbHostUpdateOperationTest : public test::TMaintenanceFixture {
protected:
    // Clears the hang mode that one test sets, so it cannot reach later tests.
    void TearDown() override {
        unsetenv("VELTRAMX_STANDIN_MODE");
        TMaintenanceFixture::TearDown();
    }

    // The output slot is connected before the run starts, so no tool line is missed; passing
    // nullptr skips collecting.
    TMaintenanceResult RunUpdate(QStringList* output = nullptr) {
        const TMaintenancePaths paths = Paths(QStringLiteral(VELTRAMX_STANDIN_TOOLS));
        TUsbHostUpdateOperation update(*FController, paths.Vnc2Tool(), paths.Vnc2Rom(), paths.WorkFolder());
        if (output)
            QObject::connect(&update, &TMaintenanceOperation::toolOutputLine,
                             [output](const QString& line) { *output << line; });
        return RunToEnd(update);
    }
    // Puts 4096 bytes of 0x01 under the ROM name that the update looks for in the tool folder.
    void WriteRom() { test::WriteFile(FToolFolder.File("HIDUart_1.6.rom"), std::string(4096, '\x01')); }
};

TEST_F(UsbHostUpdateOperationTest, WithoutRomNothingIsSent) {
    StartSim({});
    Connect();
    const TMaintenanceResult result = RunUpdate();
    const QString rom = QDir(Dir(FToolFolder)).filePath("HIDUart_1.6.rom");
    EXPECT_EQ(FNotices, QStringList{"fwupdate: ROM file not found: " + rom});
    EXPECT_EQ(result.Text, "Cancelled: ROM file is missing");
    EXPECT_FALSE(result.Succeeded());
    // The adapter is still in application mode, so the missing ROM stopped the update before
    // anything reached it.
    EXPECT_TRUE(FSim->Status().startsWith("mode=application"));
}

TEST_F(UsbHostUpdateOperationTest, FlashesThroughTheBridgeAndReopensThePort) {
    StartSim({});
    Connect();
    WriteRom();
    QStringList output;
    const TMaintenanceResult result = RunUpdate(&output);
    EXPECT_EQ(FNotices, QStringList{"fwupdate: Bridge enabled – flashing starts…"});
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(result.Text, "Update completed successfully.");
    EXPECT_TRUE(output.contains("Verify OK")) << output.join("\n").toStdString();
    // Tool output also goes to the log, prefixed with the tool's name.
    EXPECT_TRUE(FLog.Lines().join("\n").contains("USBH_Flasher: Verify OK"));
    EXPECT_TRUE(ProcessEventsUntil([&] { return FController->Connected(); }));
    EXPECT_TRUE(FSim->Status().startsWith("mode=application"));
}

TEST_F(UsbHostUpdateOperationTest, LoaderNotAnsweringShowsTheExitCode) {
    StartSim({});
    WriteRom();
    // Port known, transport closed: nothing is sent, so no bridge answers the flasher.
    Connect();
    // The port is closed on the device thread, and the test waits until the controller reports it
    // disconnected.
    FController->RunOnDeviceThread([](TDeviceLink& link) { link.Port().ClosePort(); });
    ASSERT_TRUE(ProcessEventsUntil([&] { return !FController->Connected(); }));
    const TMaintenanceResult result = RunUpdate();
    EXPECT_EQ(result.Text, "VNC2 update failed (exit code 1).");
    EXPECT_TRUE(result.Alert);
    EXPECT_FALSE(FController->Connected());
}

TEST_F(UsbHostUpdateOperationTest, HangingFlasherIsEndedAndNamedAndThePortReopened) {
    StartSim({});
    Connect();
    WriteRom();
    setenv("VELTRAMX_STANDIN_MODE", "hang", 1);
    SetTimeScale(0.01);  // the flasher's five minutes
    const TMaintenanceResult result = RunUpdate();
    EXPECT_EQ(result.Text, "The flashing tool USBH_Flasher did not finish within 300 s and was stopped.");
    EXPECT_TRUE(ProcessEventsUntil([&] { return FController->Connected(); }));
}

}  // namespace
}  // namespace veltramx
