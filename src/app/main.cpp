// Process entry: one instance per user, the splash, then the main window.
#include <QTimer>

#include <cstdio>
#include <optional>

#include "app/ConfiguratorShell.h"
#include "app/ExceptionFilter.h"
#include "app/MainForm.h"
#include "app/SingleInstance.h"
#include "i18n/I18nManager.h"
#include "i18n/InterfaceLanguage.h"
#include "i18n/SettingsFile.h"
#include "i18n/ThemeSetting.h"
#include "ui/SplashForm.h"
#include "ui/Theme.h"

namespace {

QString HelpText() {
    return QCoreApplication::translate(
        "main",
        "usage: veltramx [OPTION]\n"
        "\n"
        "The Veltra MX Configurator finds a Veltra MX assistive input adapter on its USB serial\n"
        "port, reads its profile set, lets you edit the profiles and writes them back. Profile\n"
        "lists are saved and loaded as .profj files, with or without an adapter.\n"
        "Only one configurator runs per user: starting it again brings the running window to\n"
        "the front.\n"
        "\n"
        "Options:\n"
        "  -h, --help     print this help and exit\n"
        "  --version      print the version and exit\n"
        "\n"
        "Qt's own options are accepted as well, for example -platform NAME.\n"
        "veltramx-cli does the same work from a shell or a script.\n");
}

// --help and --version are answered before the application object exists, so they work
// without a display (the manual page is made from them at build time).
std::optional<int> AnswerInformationOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray option(argv[i]);
        if (option == "--help" || option == "-h") {
            std::fputs(HelpText().toLocal8Bit().constData(), stdout);
            return 0;
        }
        if (option == "--version") {
            std::fputs("veltramx " VELTRAMX_APP_VERSION "\n", stdout);
            return 0;
        }
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> exitCode = AnswerInformationOption(argc, argv)) return *exitCode;
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    veltramx::TApplication app(argc, argv);
    QApplication::setApplicationName("VeltraMX");
    QApplication::setApplicationDisplayName("Veltra MX Configurator");
    QApplication::setApplicationVersion(VELTRAMX_APP_VERSION);
    // Ties the window to its desktop entry, so docks and task bars show the product's icon.
    QGuiApplication::setDesktopFileName(VELTRAMX_APP_ID);

    veltramx::TSingleInstance instance;
    if (!instance.TryBecomePrimary()) return 0;

    veltramx::theme::SetCurrent(veltramx::LoadThemeChoice(veltramx::UserSettingsPath()));
    {
        // The language is in place before the first window; the main window names a damaged
        // settings file itself.
        veltramx::TI18nManager settings;
        try {
            settings.LoadSettings();
        } catch (const std::exception&) {}
        veltramx::UseInterfaceLanguage(settings.LangTag());
    }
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
