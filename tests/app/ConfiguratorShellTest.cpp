// The whole configurator against the virtual adapter: the window, the shell that wires it
// to the connection controller, and veltramx-sim on a pseudo-terminal.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "SessionFixture.h"
#include "profile/TextEncoding.h"
#include "ui/LiveStatus.h"

namespace veltramx {
namespace {

using test::ProcessEventsUntil;

// The simulator starts before the window, so the window finds the adapter's port when it opens.
TEST_F(SessionTest, ConnectShowEditAndSaveToTheDevice) {
    SetTimeScale(0.05);
    StartSim({"--set", "1"});
    StartWindow();
    ASSERT_TRUE(ProcessEventsUntil([&] { return !FWindow->Editor().ProfileCount() == 0; }, 10000));
    // FCentre has to have recorded the notice named device_connected by the time the profiles are
    // shown.
    EXPECT_TRUE(FCentre.Names.contains("device_connected"));
    auto* ports = FWindow->findChild<QComboBox*>("ComboBoxPorts");
    ASSERT_NE(ports, nullptr);
    // The port box lists exactly one entry, the first port the controller found.
    EXPECT_EQ(ports->currentText(), FShell->Controller().Ports().value(0));
    EXPECT_EQ(ports->count(), 1);
    const int count = FWindow->Editor().ProfileCount();

    // Selecting the whole text first makes the typed word replace the name rather than extend it.
    auto* name = FWindow->findChild<QLineEdit*>("EditProfileName");
    ASSERT_NE(name, nullptr);
    name->selectAll();
    QTest::keyClicks(name, "Therapy");
    auto* send = FWindow->findChild<QPushButton*>("ButtonSendAll");
    ASSERT_TRUE(send->isEnabled());
    QTest::mouseClick(send, Qt::LeftButton);
    // This polls the set the simulator stores, so it passes only once the write has reached the
    // adapter, not just once the window has sent it.
    ASSERT_TRUE(ProcessEventsUntil([&] { return NameToUtf8(StoredSet().Profiles[0].ProfileName) == "Therapy"; }));
    EXPECT_EQ(StoredSet().ProfileCount, count);
    // Any message box the session raised would have been recorded in FMessages and fail the test
    // here.
    EXPECT_TRUE(FMessages.isEmpty()) << FMessages.join('\n').toStdString();
}

// Key presses go where a keyboard user's would: to the control that has the focus.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // With no focus widget the ASSERT returns from Press only, and the test carries on.
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// Tab until the control named `name` has the focus; false when the focus went round without it.
bool TabTo(const char* name) {
    // The bound of 80 presses ends the search when the named control is not in the tab order; the
    // focus is checked before each press, so a control that already has it needs none.
    for (int i = 0; i < 80; ++i) {
        if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == QLatin1String(name))
            return true;
        Press(Qt::Key_Tab);
    }
    return false;
}

// Only key presses drive the window here: the profile, the switch, the type and the key
// combination are all reached with Tab, arrows and Space.
TEST_F(SessionTest, KeyboardOnlyTheSecondProfileGetsAKeyCombinationOnTheAdapter) {
    ASSERT_NO_FATAL_FAILURE(StartWithActiveWindow());

    // Down in the profile list moves the selection to the second profile, which becomes the one
    // being edited.
    ASSERT_TRUE(TabTo("ListBoxProfiles"));
    Press(Qt::Key_Down);
    EXPECT_EQ(FWindow->Editor().CurrentProfileIndex(), 1);
    // Space on the third switch's button opens its settings and hands the focus to the type box.
    ASSERT_TRUE(TabTo("Button_SW3"));
    Press(Qt::Key_Space);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "ComboBox_Type");
    Press(Qt::Key_K);  // "Key Combi"
    ASSERT_TRUE(TabTo("Edit_KeyCombo"));
    // The key field records Ctrl+Shift+A as the combination; Ctrl+Tab is what takes the focus out
    // of it.
    Press(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_NE(QApplication::focusWidget()->objectName(), "Edit_KeyCombo");
    // Outside the key field Ctrl+Shift+S is the save-to-device shortcut.
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);

    // The lambda reads the stored set anew on each call, so the polling below sees the write once
    // it lands: profile index 1, switch index 2, short press.
    const auto stored = [this] { return StoredSet().Profiles[1].SwitchConfigs[2].ShortPress; };
    ASSERT_TRUE(ProcessEventsUntil([&] { return stored().SwitchType == TSwitchType::stKeyCombination; }));
    const THIDKeyConfig key = stored().KeyCombination.HIDKeyConfig;
    EXPECT_EQ(key.Modifiers, 0x03) << "Ctrl and Shift";
    EXPECT_EQ(key.Keys[0], 0x04) << "the A key";
    // The adapter stores the set before the configurator has read it back.
    EXPECT_TRUE(ProcessEventsUntil(
        [&] { return FWindow->LiveStatus()->text() == "Saved to Veltra MX: read back and verified."; }));
    EXPECT_TRUE(FMessages.isEmpty()) << FMessages.join('\n').toStdString();
}

// The damaged file is a JSON object but not a profile list; the test checks that it leaves both
// the window and the adapter's stored set as they were.
TEST_F(SessionTest, ADamagedFileChangesNothingAndSavingWritesBackTheSameSet) {
    SetTimeScale(0.05);
    StartSim({"--set", "1"});
    StartWindow();
    ASSERT_TRUE(ProcessEventsUntil([&] { return FWindow->Editor().ProfileCount() > 0; }, 10000));
    // The bytes of the adapter's stored set and the shown entries are taken before the failed
    // load, for comparison afterwards.
    const std::string stored = test::ReadFile(FSysfs.File("profiles.set"));
    const QStringList shown = FWindow->Editor().EntryTexts();

    test::WriteFile(FSysfs.File("damaged.profj"), "{\"a\":1}");
    FFileToOpen = QString::fromStdString(FSysfs.File("damaged.profj").string());
    // SpeedButton2 is the open-file action; it opens whatever path FFileToOpen holds.
    FWindow->findChild<QAction*>("SpeedButton2")->trigger();
    // The failed load has to raise exactly one message, the one naming the file.
    ASSERT_EQ(FMessages.size(), 1);
    EXPECT_TRUE(FMessages[0].contains("was not loaded")) << FMessages[0].toStdString();
    EXPECT_EQ(FWindow->Editor().EntryTexts(), shown);

    QTest::mouseClick(FWindow->findChild<QPushButton*>("ButtonSendAll"), Qt::LeftButton);
    ASSERT_TRUE(ProcessEventsUntil(
        [&] { return FWindow->LiveStatus()->text() == "Saved to Veltra MX: read back and verified."; }));
    // Saving after the failed load writes back a set identical to the bytes the adapter held
    // before.
    EXPECT_EQ(test::ReadFile(FSysfs.File("profiles.set")), stored) << "the adapter holds the set it held";
    EXPECT_FALSE(FWindow->isWindowModified());
    // The verified save adds no message of its own: the count stays at the one from the load.
    EXPECT_EQ(FMessages.size(), 1);
}

// The fault makes the simulator stay silent at its GETPROFSET command, so the window has to keep
// handling input while the read is stuck.
TEST_F(SessionTest, WindowStaysResponsiveWhileTheAdapterIsSilent) {
    StartSim({"--set", "1", "--fault", "silence@GETPROFSET"});
    StartWindow();
    // The read waits up to three seconds for the start token on the device thread.
    ASSERT_TRUE(ProcessEventsUntil(
        [&] {
            // The log line with SYSINFO JSON shows the exchange has got that far before the silent
            // step.
            for (const QString& line : FShell->Log().Lines())
                if (line.contains("SYSINFO JSON")) return true;
            return false;
        },
        10000));
    auto* add = FWindow->findChild<QPushButton*>("ButtonAddProfile");
    ASSERT_NE(add, nullptr);
    // Both clicks land while the read is still waiting; each adds a profile, giving two.
    QTest::mouseClick(add, Qt::LeftButton);
    QTest::mouseClick(add, Qt::LeftButton);
    test::ProcessEventsFor(50);
    EXPECT_EQ(FWindow->Editor().ProfileCount(), 2);  // clicks handled while the exchange waits
    EXPECT_TRUE(FMessages.isEmpty());
}

}  // namespace
}  // namespace veltramx
