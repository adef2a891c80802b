// Shows the main window in the states worth looking at and photographs the screen
// with ImageMagick's import after each step. Run by scripts/screenshots under Xvfb.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include "DemoProfiles.h"
#include "FakeDeviceSeam.h"
#include "app/DeviceView.h"
#include "app/InputDevicesRow.h"
#include "app/MainForm.h"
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

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(folder);
    theme::ApplyApplicationStyle();

    TFormSplash splash;
    splash.show();
    Shoot(folder, "splash" + suffix);
    splash.hide();

    test::TFakeDeviceSeam device;
    TMainform window;
    window.SetDeviceSeam(&device);
    window.showMaximized();
    emit device.ProfilesLoaded(test::DemoProfileSet());
    Shoot(folder, "main" + suffix);

    window.DeviceView()->SwitchButton(0)->click();
    Shoot(folder, "switch-key-combination" + suffix);

    window.DeviceView()->SwitchButton(4)->click();
    Shoot(folder, "switch-change-profile" + suffix);

    window.InputRow()->ButtonFX()->click();
    Shoot(folder, "input-panel" + suffix);
    return 0;
}
