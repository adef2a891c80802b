// A switch user configures the adapter with nothing but switch presses: switch scanning
// over the whole window and its boards, against the virtual adapter.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <QTest>

#include "SessionFixture.h"
#include "app/DeviceView.h"
#include "app/SwitchPanel.h"
#include "editor/SwitchTexts.h"
#include "profile/TextEncoding.h"
#include "support/ManualScanClock.h"
#include "support/ScanSwitchUser.h"
#include "ui/LiveStatus.h"
#include "ui/scanning/Scanner.h"

namespace veltramx {
namespace {

using scanning::TScanMode;
using test::ProcessEventsUntil;

// Runs each test once for every scan mode in the instantiation at the end, on top of the session
// from SessionTest: the simulator with the factory set and the window wired to it.
class ScanningSessionTest : public SessionTest, public ::testing::WithParamInterface<TScanMode> {
protected:
    // Outlives the window, whose scanner runs its timers on it (the fixture's tear-down ends
    // the window first).
    test::TManualScanClock Clock;
};

TEST_P(ScanningSessionTest, SwitchPressesAloneChangeTheSecondProfileOnTheAdapter) {
    ASSERT_NO_FATAL_FAILURE(StartWithActiveWindow());

    // The window's scanner and the switch user below share one manual clock, so scanning time
    // passes only as the test drives it.
    FWindow->SetScanClock(Clock);
    scanning::TScanSettings settings;
    settings.Enabled = true;
    settings.Mode = GetParam();
    FWindow->Scanner().SetSettings(settings);
    test::TScanSwitchUser user(FWindow->Scanner(), Clock);

    auto* profiles = FWindow->findChild<QListWidget*>("ListBoxProfiles");
    user.Pick("Profiles");  // the region
    user.Pick("Profiles");  // the list in it
    // Row 1 is the second profile, which is what the rest of the test edits and saves.
    user.PickEntry(profiles, 1);
    ASSERT_EQ(FWindow->Editor().CurrentProfileIndex(), 1);

    user.Pick("Veltra MX and its switches");
    // Switch 3 is index 2 of the switch buttons and of SwitchConfigs.
    user.Pick("Switch 3");
    ASSERT_TRUE(FWindow->SwitchPanel()->isVisible());
    const QString panel = "Settings of the selected switch or of the inputs";
    // Each control of the panel is reached by picking the panel group first and then the control
    // by its accessible name; this happens again before the button combo.
    user.Pick(panel);
    QComboBox* type = FWindow->SwitchPanel()->TypeCombo();
    user.Pick(type->accessibleName());
    user.PickEntry(type, type->findText(SwitchTypeName(TSwitchType::stMouseButton)));
    // This combo exists only once the type is Mouse Button, so it is looked up after that choice.
    auto* button = FWindow->SwitchPanel()->DynamicFields()->findChild<QComboBox*>("ComboBox_ButtonIndex");
    ASSERT_NE(button, nullptr);
    user.Pick(panel);
    user.Pick(button->accessibleName());
    user.PickEntry(button, button->findText("Left"));

    user.Pick("Profiles");
    user.Pick("Profile name");
    // Picking the profile name opens the character board as a modal widget; the keys below need it
    // to be up.
    ASSERT_TRUE(ProcessEventsUntil([] { return QApplication::activeModalWidget() != nullptr; }));
    // The keys spell "Ada": they clear the old name, type A, pick "Capital letters" so the next
    // keys read d and a, and end with Done.
    for (const char* key : {"Space, delete, done", "Delete all", "Letters", "A to G", "Letter A", "Space, delete, done",
                            "Capital letters", "Letters", "A to G", "Letter d", "Letters", "A to G", "Letter a",
                            "Space, delete, done", "Done"})
        user.Pick(key);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Done closes the board";
    EXPECT_EQ(NameToUtf8(FWindow->Editor().ActiveProfile().ProfileName), "Ada");

    user.Pick("Toolbar");
    user.Pick("Save to Device");
    // Reads the simulator's state file anew on every call, so it shows what the adapter holds now.
    const auto stored = [this] { return StoredSet().Profiles[1]; };
    // Saving reaches the adapter only later, so the test waits until the new name is stored.
    ASSERT_TRUE(ProcessEventsUntil([&] { return NameToUtf8(stored().ProfileName) == "Ada"; }));
    const TSwitchBehavior sw3 = stored().SwitchConfigs[2].ShortPress;
    EXPECT_EQ(sw3.SwitchType, TSwitchType::stMouseButton);
    EXPECT_EQ(sw3.ButtonBehavior.ButtonIndex, 0) << "the left button";
    // The caption of the device view must follow the saved setting too.
    EXPECT_TRUE(FWindow->DeviceView()->SwitchButton(2)->accessibleName().startsWith("Switch 3: Mouse Button, Left"));
    // Any text that went through the fixture's Message dialog fails the test, and that text is
    // printed.
    EXPECT_TRUE(FMessages.isEmpty()) << FMessages.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modes, ScanningSessionTest, ::testing::Values(TScanMode::Automatic, TScanMode::Step),
                         [](const auto& info) {
                             // Automatic mode needs only the select key; step mode needs a move
                             // key and a select key.
                             return info.param == TScanMode::Automatic ? std::string("AutomaticSelectKeyOnly")
                                                                       : std::string("StepTwoKeys");
                         });

}  // namespace
}  // namespace veltramx
