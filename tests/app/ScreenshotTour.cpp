// Shows the main window in the states worth looking at and photographs the screen
// with ImageMagick's import after each step. Run by scripts/screenshots under Xvfb.
// With a language as fourth argument it photographs the main window, the switch panel and
// the settings window in that language instead, at the window's minimum size too.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include "app/DeviceView.h"
#include "app/InputDevicesRow.h"
#include "app/MainForm.h"
#include "i18n/InterfaceLanguage.h"
#include "i18n/SettingsFile.h"
#include "support/DemoProfiles.h"
#include "support/FakeDeviceConnection.h"
#include "support/ManualScanClock.h"
#include "ui/SettingsWindow.h"
#include "ui/SplashForm.h"
#include "ui/Theme.h"

using namespace veltramx;

namespace {

void Settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void Shoot(const QString& folder, const QString& name) {
    Settle(600);
    QProcess::execute("import", {"-window", "root", QDir(folder).filePath(name + ".png")});
}

// Presses a switch key, as the adapter sends it.
void PressSwitch(QWidget* window, int key) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : window, &event);
    }
    Settle(50);
}

// The main window maximised, once the adapter has sent the demo profiles.
void ShowWithDemoProfiles(TMainform& window, test::TFakeDeviceConnection& device) {
    window.SetDeviceConnection(&device);
    window.showMaximized();
    emit device.profilesLoaded(test::DemoProfileSet());
}

// Step scanning: moves the highlight until it is on `name`, then selects it if `select`.
void ScanTo(TMainform& window, const QString& name, bool select = true) {
    for (int step = 0; step < 100 && !window.Scanner().CurrentName().startsWith(name); ++step)
        PressSwitch(&window, window.Scanner().Settings().MoveKey);
    if (select) PressSwitch(&window, window.Scanner().Settings().SelectKey);
}

// The main window, the switch panel and the settings window in the language, as a user
// who chose it in the settings sees them.
int LanguageTour(const QString& folder, const QString& lang) {
    UpdateSettingsDocument(UserSettingsPath(), [&lang](TJson& document) {
        SettingsGroup(document, "ui")["language"] = lang.toStdString();
    });
    UseInterfaceLanguage(lang);
    test::TFakeDeviceConnection device;
    TMainform window;
    ShowWithDemoProfiles(window, device);
    Shoot(folder, "main-" + lang);
    window.DeviceView()->SwitchButton(0)->click();
    Shoot(folder, "switch-" + lang);
    window.showNormal();
    window.resize(window.minimumSize());
    Shoot(folder, "switch-minimum-" + lang);
    window.InputRow()->ButtonFX()->click();
    Shoot(folder, "input-minimum-" + lang);
    window.ShowSettings();
    Shoot(folder, "settings-" + lang);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // "high-contrast" photographs the high-contrast theme.
    if (argc > 3 && QByteArray(argv[3]) == "high-contrast") theme::SetCurrent(TThemeChoice::HighContrast);
    QDir().mkpath(folder);
    theme::ApplyApplicationStyle();
    if (argc > 4) return LanguageTour(folder, QString::fromLatin1(argv[4]));

    TFormSplash splash;
    splash.show();
    Shoot(folder, "splash" + suffix);
    splash.hide();

    test::TFakeDeviceConnection device;
    // The scanning clock of the photographs; it outlives the window that runs timers on it.
    test::TManualScanClock clock;
    TMainform window;
    ShowWithDemoProfiles(window, device);
    Shoot(folder, "main" + suffix);

    window.DeviceView()->SwitchButton(0)->click();
    Shoot(folder, "switch-key-combination" + suffix);

    // The focus ring on a switch socket of the picture.
    window.DeviceView()->Picture()->SwitchArea(2)->setFocus(Qt::TabFocusReason);
    Shoot(folder, "focus-socket" + suffix);

    // The longest switch caption.
    window.DeviceView()->SwitchButton(7)->click();
    window.findChild<QComboBox*>("ComboBox_Type")->setCurrentIndex(int(TSwitchType::stJoystickHatSwitch));
    Shoot(folder, "switch-hat" + suffix);

    window.DeviceView()->SwitchButton(4)->click();
    Shoot(folder, "switch-change-profile" + suffix);

    window.InputRow()->ButtonFX()->click();
    window.InputRow()->ButtonFX()->setFocus(Qt::TabFocusReason);
    Shoot(folder, "input-panel" + suffix);

    window.showNormal();
    window.resize(window.minimumSize());
    Shoot(folder, "input-panel-minimum" + suffix);

    // Switch scanning: the highlight on a group, on a control inside it, and the character board.
    window.ClosePanels();
    window.showMaximized();
    window.SetScanClock(clock);
    scanning::TScanSettings scan;
    scan.Enabled = true;
    scan.Mode = scanning::TScanMode::Step;
    window.Scanner().SetSettings(scan);
    ScanTo(window, "Profiles", false);
    Shoot(folder, "scan-group" + suffix);
    ScanTo(window, "Profiles");
    ScanTo(window, "Profile name", false);
    Shoot(folder, "scan-control" + suffix);
    ScanTo(window, "Profile name");
    ScanTo(window, "Letters");
    Shoot(folder, "scan-character-board" + suffix);
    if (QWidget* board = QApplication::activeModalWidget()) board->close();
    scan.Enabled = false;
    window.Scanner().SetSettings(scan);

    QTimer::singleShot(0, [&] {
        Shoot(folder, "shortcuts" + suffix);
        if (QWidget* help = QApplication::activeModalWidget()) help->close();
    });
    window.findChild<QAction*>("ActionHelp")->trigger();
    return 0;
}
