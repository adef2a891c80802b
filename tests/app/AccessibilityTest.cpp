// The main window in each of its states and every secondary window, as assistive
// technology, the keyboard and the pointer meet them, in both themes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "AccessibilityAudit.h"
#include "app/ConfiguratorShell.h"
#include "app/DeviceView.h"
#include "app/InputDevicesRow.h"
#include "app/MainForm.h"
#include "support/DemoProfiles.h"
#include "support/FakeDeviceConnection.h"
#include "support/QStringPrinter.h"
#include "support/QtApp.h"
#include "ui/KeyCaptureEdit.h"
#include "ui/MaintenanceWindow.h"
#include "ui/SettingsWindow.h"
#include "ui/SetupWizard.h"
#include "ui/ShortcutHelpWindow.h"
#include "ui/SysInfoWindow.h"
#include "ui/Theme.h"
#include "ui/WebUpdateWindow.h"
#include "ui/scanning/CharacterBoard.h"
#include "ui/scanning/KeyBoard.h"

namespace veltramx {
namespace {

// Each test runs once per theme choice listed in INSTANTIATE_TEST_SUITE_P, so names, sizes and
// focus rings are checked against both palettes.
class AccessibilityTest : public ::testing::TestWithParam<TThemeChoice> {
protected:
    // The application object comes first because every window the tests build needs it; the theme
    // is chosen last, after the application style it works within.
    void SetUp() override {
        test::QtApp<QApplication>();
        // QStandardPaths test mode keeps settings and other per-user files out of the user's real
        // folders while the windows read and write them.
        QStandardPaths::setTestModeEnabled(true);
        // The update address points at the loopback host, so windows that fetch version files
        // never reach a real server during the audit.
        setenv("VELTRAMX_UPDATE_URL", "http://127.0.0.1:9/", 1);
        theme::ApplyApplicationStyle();
        theme::SetCurrent(GetParam());
    }
    void TearDown() override {
        // The theme is set back so later suites start from the standard palette, whatever the last
        // parameter was.
        theme::SetCurrent(TThemeChoice::Standard);
        unsetenv("VELTRAMX_UPDATE_URL");
    }

    // Names, sizes and focus rings of a shown window.
    static void ExpectAccessible(QWidget* window, const char* state) {
        // The window is shown and activated before any check because focus rings are drawn only in
        // an active window. An ASSERT here returns only from this helper, so the calling test goes
        // on to its next state.
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << state;
        // An empty focus chain would let FocusRingProblems pass without checking anything.
        EXPECT_FALSE(test::FocusChain(window).isEmpty()) << state;
        EXPECT_EQ(test::AccessibilityProblems(window), QStringList()) << state;
        EXPECT_EQ(test::FocusRingProblems(window, theme::Current().FocusRing), QStringList()) << state;
    }
};

// The fake connection delivers the demo set by hand, so the switch buttons have real actions to
// show.
TEST_P(AccessibilityTest, MainWindowWithTheSwitchPanelAndWithTheInputPanel) {
    test::TFakeDeviceConnection device;
    TMainform window;
    window.SetDeviceConnection(&device);
    emit device.profilesLoaded(test::DemoProfileSet());
    window.show();
    window.DeviceView()->SwitchButton(0)->click();  // a key combination: the key field
    ExpectAccessible(&window, "switch panel");
    // Each state is audited right after the click that builds it, because the switch panel builds
    // its rows anew for each switch.
    window.DeviceView()->SwitchButton(4)->click();  // a profile change to a named profile
    ExpectAccessible(&window, "switch panel, change profile");
    // The FX button of the input row opens the input panel in place of the switch panel.
    window.InputRow()->ButtonFX()->click();
    ExpectAccessible(&window, "input panel");
}

TEST_P(AccessibilityTest, SecondaryWindows) {
    TMainform window;
    // The shell creates the secondary windows as children of the main window, so they are looked
    // up by object name once it exists.
    TConfiguratorShell shell(window);
    window.show();
    // Each one is hidden after its audit so the next window shown can take the activation.
    for (const char* name : {"TfrmSpecial", "TfrmWebUpdate"}) {
        auto* secondary = window.findChild<QWidget*>(name);
        ASSERT_NE(secondary, nullptr) << name;
        ExpectAccessible(secondary, name);
        secondary->hide();
    }

    TformSysInfo info(&window);
    ExpectAccessible(&info, "device information");
    info.hide();

    TShortcutHelpWindow help(window.ShortcutEntries(), &window);
    ExpectAccessible(&help, "keyboard shortcuts");
    help.hide();

    // The settings with the switch scanning section, and the two scanning boards.
    QWidget* settings = window.ShowSettings();
    ExpectAccessible(settings, "settings");
    settings->hide();
    // The character board is given the main window's profile name field and key mapping; it is
    // deleted right after its audit.
    auto* characters =
        new scanning::TCharacterBoard(window.findChild<QLineEdit*>("EditProfileName"), window.KeyMapping().get());
    ExpectAccessible(characters, "character board");
    delete characters;
    TKeyCaptureEdit key(&window);
    // The key field gets a name of its own, since the key board is built for it.
    key.setAccessibleName("Key combination");
    auto* keys = new scanning::TKeyBoard(&key, *window.KeyMapping(), "en");
    ExpectAccessible(keys, "key board");
    delete keys;

    // Execute blocks in the wizard's modal loop, so the audit runs from a zero timer that fires
    // inside that loop. Rejecting the wizard lets Execute return, and the flag proves the timer
    // found a modal widget at all.
    bool audited = false;
    QTimer::singleShot(0, [&] {
        QWidget* wizard = QApplication::activeModalWidget();
        if (!wizard) return;
        ExpectAccessible(wizard, "setup wizard");
        audited = true;
        static_cast<QDialog*>(wizard)->reject();
    });
    int langId = 0, setId = 0;
    TfrmSetupWizard::Execute({{3, "Office"}, {7, "Clinic"}}, langId, setId, &window);
    EXPECT_TRUE(audited);
}

// The instances are named by theme, so a failure says which palette it happened in.
INSTANTIATE_TEST_SUITE_P(Themes, AccessibilityTest,
                         ::testing::Values(TThemeChoice::Standard, TThemeChoice::HighContrast), [](const auto& info) {
                             return info.param == TThemeChoice::Standard ? "Standard" : "HighContrast";
                         });

}  // namespace
}  // namespace veltramx
