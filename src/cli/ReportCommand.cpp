#include "cli/CliCommand.h"
#include "cli/CliTexts.h"
#include "cli/CommandLine.h"
#include "cli/ProfileFiles.h"
#include "report/ProfileReport.h"

namespace veltramx::cli {
namespace {

int RunReport(const std::vector<std::string>& args) {
    const TCommandLine line(ReportCommand, args, {{"-o", true}});
    const std::filesystem::path in = line.Operands(1)[0];
    const std::optional<std::string> out = line.Value("-o");
    if (!out) line.UsageError("the output file is missing (-o OUT.pdf)");
    const TProfileFile content = LoadProfileFile(in);
    if (content.Profiles.empty()) throw ECliError(ExitInvalidInput, in.string() + ": Keine Profile vorhanden.");

    const TCliTexts texts;
    try {
        ExportProfilesToPDF(content.Profiles, QString::fromStdString(*out), texts.Context());
    } catch (const EProfileReportError& e) {
        throw ECliError(ExitFailure, e.what());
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
