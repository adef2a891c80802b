#include "cli/CliCommand.h"
#include "cli/ProfileFiles.h"
#include "i18n/I18nManager.h"
#include "i18n/KeyMapping.h"
#include "maintenance/ProfileReport.h"

#include <QGuiApplication>

#include <memory>

namespace veltramx::cli {
namespace {

struct TReportArguments {
    std::filesystem::path In;
    std::filesystem::path Out;
};

TReportArguments ParseReportArguments(const std::vector<std::string>& args) {
    RequireArgumentCount(ReportCommand, args, 3);
    if (args[1] != "-o") throw TCliError(ExitInvalidInput, "usage: veltramx-cli report IN -o OUT.pdf");
    return {args[0], args[2]};
}

int RunReport(const std::vector<std::string>& args) {
    const TReportArguments paths = ParseReportArguments(args);
    const TProfileFile content = LoadProfileFile(paths.In);
    if (content.Profiles.empty()) throw TCliError(ExitInvalidInput, paths.In.string() + ": Keine Profile vorhanden.");

    // Fonts need a GUI application; the offscreen platform needs no display.
    int argc = 3;
    char name[] = "veltramx-cli", option[] = "-platform", platform[] = "offscreen";
    char* argv[] = {name, option, platform, nullptr};
    QGuiApplication app(argc, argv);

    // Keys are labelled through the keyboard layout the user chose in the window.
    TI18nManager i18n;
    i18n.LoadSettings();
    i18n.ApplyConsumerLabels();
    auto keyMapping = std::make_shared<TKeyMappingList>();
    keyMapping->LoadFromJSON(i18n.KeyboardLayoutFile());
    const TSwitchTextContext context{[keyMapping] { return std::shared_ptr<const TKeyMappingList>(keyMapping); },
                                     [&]() -> const std::vector<TConsumerCategory>& { return i18n.Categories(); },
                                     {}};
    try {
        ExportProfilesToPDF(content.Profiles, QString::fromStdString(paths.Out.string()), context);
    } catch (const EProfileReportError& e) {
        throw TCliError(ExitFailure, e.what());
    }
    return ExitOk;
}

}  // namespace

const TCliCommand ReportCommand{
    "report",
    "IN -o OUT.pdf",
    "write the PDF report of a .profj, .bin or .json file",
    "Writes the profile report as the window's \"Print Profiles\" button does: one A4 page\n"
    "per profile with its switches, output and input settings. Keys are labelled through the\n"
    "keyboard layout chosen in the window (settings.json). OUT.pdf is replaced only once the\n"
    "report is complete.\n\n"
    "Example:\n"
    "  veltramx-cli report data/examples/everyday.profj -o everyday.pdf\n",
    RunReport,
};

}  // namespace veltramx::cli
