// Process entry: one instance per user, the splash, then the main window.
#include <QTimer>

#include "app/ConfiguratorShell.h"
#include "app/ExceptionFilter.h"
#include "app/MainForm.h"
#include "app/SingleInstance.h"
#include "ui/SplashForm.h"
#include "ui/Theme.h"

int main(int argc, char** argv) {
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    veltramx::TApplication app(argc, argv);
    QApplication::setApplicationName("VeltraMX");
    QApplication::setApplicationDisplayName("Veltra MX Configurator");

    veltramx::TSingleInstance instance;
    if (!instance.TryBecomePrimary()) return 0;

    veltramx::theme::ApplyApplicationStyle();
    veltramx::TFormSplash splash;
    splash.show();
    QApplication::processEvents();

    veltramx::TMainform window;
    QObject::connect(&instance, &veltramx::TSingleInstance::showRequested, &window, [&window] {
        window.show();
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window.raise();
        window.activateWindow();
    });
    veltramx::TConfiguratorShell shell(window);
    window.show();
    shell.Start();
    splash.raise();
    return app.exec();
}
