// The maintenance window against the virtual adapter: the buttons follow the flow's state,
// the progress bar sits under the running flow's button, and clicks reach the flows.
#include "ui/MaintenanceWindow.h"

#include "device/SerialPortHelper.h"

#include "support/MaintenanceFixture.h"
#include "support/QtApp.h"
#include "support/RecordingNotificationCentre.h"
#include "ui/Notify.h"

#include <gtest/gtest.h>

#include "support/QStringPrinter.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace veltramx {
namespace {

using test::ProcessEventsUntil;
using test::TempDir;

// Runs each test against a simulated adapter, with notifications recorded in FCentre instead of
// shown.
class MaintenanceWindowTest : public test::TMaintenanceFixture {
protected:
    void SetUp() override {
        test::QtApp<QApplication>();
        // QtApp runs first so a QApplication exists before the fixture's own set-up.
        TSimAdapterFixture::SetUp();
        SetNotificationCentre(&FCentre);
    }
    void TearDown() override {
        // The window is built on actions from the fixture, so it is destroyed before the centre is
        // cleared and the fixture torn down.
        FWindow.reset();
        SetNotificationCentre(nullptr);
        TMaintenanceFixture::TearDown();
    }

    TfrmSpecial& Window(const QString& programFolder = QStringLiteral(VELTRAMX_STANDIN_TOOLS)) {
        // Each call replaces any earlier window with a new one over freshly created actions for
        // the given program folder, then shows it so visibility checks hold.
        FWindow = std::make_unique<TfrmSpecial>(CreateActions(programFolder));
        FWindow->show();
        return *FWindow;
    }

    template <class T>
    T* Child(const char* name) const {
        T* child = FWindow->findChild<T*>(QLatin1String(name));
        // A missing child fails the test with its name, but null is still returned to the caller.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    void Click(const char* button) { QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton); }

    // The enabled state of the four buttons and of "Print Profiles".
    QList<bool> Enabled() const {
        return {Child<QPushButton>("BtnFWUpdate")->isEnabled(), Child<QPushButton>("BtnDeviceRestart")->isEnabled(),
                Child<QPushButton>("BtnFactoryReset")->isEnabled(), Child<QPushButton>("BtnVNC2Update")->isEnabled(),
                FWindow->Action_PrintConfiguration->isEnabled()};
    }

    // Passes the recorded notices to the fixture's wait for the running flow to finish.
    void WaitFinished() { TMaintenanceFixture::WaitFinished(FCentre.Notices); }

    // Answers the question box that the next click opens.
    static void AnswerNextQuestion(QMessageBox::StandardButton answer) {
        // The zero-delay timer runs inside the event loop of the modal box, so this must be called
        // before the click that opens and blocks on it.
        QTimer::singleShot(0, [answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->button(answer)->click();
        });
    }

    test::TRecordingNotificationCentre FCentre;
    std::unique_ptr<TfrmSpecial> FWindow;
};

TEST_F(MaintenanceWindowTest, ShowsItsActionsAndForwardsPrintProfiles) {
    TfrmSpecial& window = Window();
    // Object names paired with the accessible caption each button must expose.
    const std::pair<const char*, QString> buttons[] = {{"BtnFWUpdate", "Firmware Update"},
                                                       {"BtnDeviceRestart", "Device Restart"},
                                                       {"BtnFactoryReset", "Factory Reset"},
                                                       {"BtnVNC2Update", "Update USBH"}};
    for (const auto& [name, caption] : buttons) {
        auto* button = Child<QPushButton>(name);
        EXPECT_EQ(button->accessibleName(), caption);
        EXPECT_GE(button->width(), 115);
        EXPECT_GE(button->height(), 75);
    }
    EXPECT_EQ(window.size(), QSize(572, 192));
    EXPECT_FALSE(window.isModal());
    EXPECT_FALSE(Child<QProgressBar>("ProgressBar1")->isVisible());
    EXPECT_EQ(window.Action_PrintConfiguration->text(), "Print Profiles");
    EXPECT_EQ(window.Action_PrintConfiguration->toolTip(), "Print profile configuration (pdf)");
    // Triggering the action must emit printConfigurationRequested exactly once.
    QSignalSpy print(&window, &TfrmSpecial::printConfigurationRequested);
    window.Action_PrintConfiguration->trigger();
    EXPECT_EQ(print.count(), 1);
}

TEST_F(MaintenanceWindowTest, ToolRunDisablesEverythingAndCollectsItsOutputHidden) {
    StartSim({});
    Connect();
    // Writes a 4096-byte image into the tool folder so the USBH update has something to flash.
    test::WriteFile(FToolFolder.File("HIDUart_1.6.rom"), std::string(4096, '\x01'));
    Window();
    EXPECT_EQ(Enabled(), (QList<bool>{true, true, true, true, true}));
    auto* bar = Child<QProgressBar>("ProgressBar1");
    // Where the bar is shown while the flasher runs.
    QList<int> barPlaces;
    // Records the bar's x position on every progress change while it is visible, to show that it
    // sits under the clicked button.
    QObject::connect(FActions.get(), &TMaintenanceActions::progressChanged, [&] {
        if (bar->isVisible()) barPlaces << bar->x();
    });
    Click("BtnVNC2Update");
    // All four buttons and the print action are disabled as soon as the click starts the flow.
    EXPECT_EQ(Enabled(), (QList<bool>{false, false, false, false, false}));
    WaitFinished();
    ASSERT_FALSE(barPlaces.isEmpty());
    EXPECT_EQ(barPlaces.first(), Child<QPushButton>("BtnVNC2Update")->x());
    // The flow reconnects asynchronously, so the wait for the controller comes before checking
    // that the buttons are enabled again.
    ASSERT_TRUE(ProcessEventsUntil([&] { return FController->Connected(); }));
    EXPECT_EQ(Enabled(), (QList<bool>{true, true, true, true, true}));
    EXPECT_FALSE(bar->isVisible());
    auto* log = Child<QPlainTextEdit>("MemoLog");
    EXPECT_FALSE(log->isVisible());
    // The tool's output is kept in the log even though the log is never shown.
    EXPECT_TRUE(log->toPlainText().contains("Verify OK")) << log->toPlainText().toStdString();
    EXPECT_EQ(FCentre.Notices,
              (QStringList{"fwupdate: Bridge enabled – flashing starts…", "fwupdate: Update completed successfully."}));
}

TEST_F(MaintenanceWindowTest, RestartReconnectsOnTheNewPort) {
    StartSim({});
    Connect();
    Window();
    Click("BtnDeviceRestart");
    WaitFinished();
    // The reconnect notice names the node for port2, where the device reappears after the restart.
    EXPECT_EQ(FCentre.Notices, (QStringList{"device_restart: Device is restarting.",
                                            "device_restarted: Device restarted and reconnected on " + Node("port2")}));
    EXPECT_TRUE(FController->Connected());
}

TEST_F(MaintenanceWindowTest, FactoryResetRunsOnlyAfterTheUserConfirms) {
    // Starts the simulator with set at 1, so a completed reset shows in its status as set=0.
    StartSim({"--set", "1"});
    Connect();
    Window();
    AnswerNextQuestion(QMessageBox::No);
    Click("BtnFactoryReset");
    // A No answer starts nothing, so the test waits a fixed 300 ms instead of for a finish notice,
    // then checks that nothing changed.
    test::ProcessEventsFor(300);
    EXPECT_TRUE(FCentre.Notices.isEmpty());
    EXPECT_FALSE(FSim->Status().contains(" set=0 "));
    EXPECT_TRUE(FController->Connected());

    AnswerNextQuestion(QMessageBox::Yes);
    Click("BtnFactoryReset");
    WaitFinished();
    EXPECT_EQ(FCentre.Notices,
              (QStringList{"factory_reset: Factory reset.",
                           "factory_reset_done: Factory reset completed, reconnected on " + Node("port2")}));
    EXPECT_TRUE(FSim->Status().contains(" set=0 "));
}

TEST_F(MaintenanceWindowTest, ResultThatAsksForAcknowledgementIsAMessageBox) {
    StartSim({});
    test::WriteFile(FToolFolder.File("HIDUart_1.6.rom"), "rom");
    // Port known, transport closed: nothing is sent, so no bridge answers the flasher.
    Connect();
    FController->RunOnDeviceThread([](TDeviceLink& link) { link.Port().ClosePort(); });
    // Waits for the disconnect before opening the window, so the flow starts from that state.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !FController->Connected(); }));
    Window();
    Click("BtnVNC2Update");
    WaitFinished();
    QMessageBox* box = nullptr;
    // The result box appears asynchronously as a child of the window, so the test polls until it
    // is found and visible.
    ASSERT_TRUE(ProcessEventsUntil([&] {
        box = FWindow->findChild<QMessageBox*>();
        return box && box->isVisible();
    }));
    EXPECT_EQ(box->windowTitle(), "VNC2 Firmware Update");
    EXPECT_EQ(box->text(), "VNC2 update failed (exit code 1).");
    EXPECT_EQ(FCentre.Notices, QStringList{"fwupdate: Bridge enabled – flashing starts…"});
}

TEST_F(MaintenanceWindowTest, FirmwareDialogStartsInTheFirmwareFolderAndCancelSendsNothing) {
    StartSim({});
    Connect();
    QStringList folders;
    // The chooser stub records the folder it is offered and returns an empty path, which acts as a
    // cancel.
    Window().SetFirmwareFileChooser([&folders](QWidget*, const QString& folder) {
        folders << folder;
        return QString();
    });
    Click("BtnFWUpdate");
    EXPECT_EQ(folders, QStringList{Dir(FToolFolder)});
    EXPECT_TRUE(FCentre.Notices.isEmpty());
    EXPECT_EQ(Enabled(), (QList<bool>{true, true, true, true, true}));
    // The simulator is still in application mode, so the cancel switched nothing on the device.
    EXPECT_TRUE(FSim->Status().startsWith("mode=application"));
    EXPECT_TRUE(FController->Connected());
}

TEST_F(MaintenanceWindowTest, FirmwareDialogIsNotShownWithoutTheUploadTool) {
    TempDir emptyProgramFolder;
    int asked = 0;
    // A program folder without the upload tool makes the flow stop before asking for a file.
    Window(Dir(emptyProgramFolder)).SetFirmwareFileChooser([&asked](QWidget*, const QString&) {
        ++asked;
        return QString();
    });
    Click("BtnFWUpdate");
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(FCentre.Notices, (QStringList{"fwupdate: Flashing tool (mcumgr-client) not found. Please copy it into "
                                            "the \"fwupdate\" folder."}));
}

}  // namespace
}  // namespace veltramx
