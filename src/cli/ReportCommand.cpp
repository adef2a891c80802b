/*
 * Implements the report command. It loads one profile file, renders its profiles as a PDF with
 * labels in the chosen language, and writes the PDF to the -o path in one step. Errors from
 * loading, rendering and writing each become an ECliError: loading problems count as bad input,
 * the rest as failures.
 */
#include "cli/CliCommand.h"
#include "cli/CliTexts.h"
#include "cli/CommandLine.h"
#include "cli/ProfileFiles.h"
#include "report/ProfileReport.h"

namespace veltramx::cli {
namespace {

int RunReport(const std::vector<std::string>& args) {
    const TCommandLine line(ReportCommand, args, {LangOption, {"-o", true}});
    const std::filesystem::path in = line.Operands(1)[0];
    const std::optional<std::string> out = line.Value("-o");
    // -o is parsed as an option but is required, so leaving it out is a usage error.
    if (!out) line.UsageError("the output file is missing (-o OUT.pdf)");
    const QString lang = LabelLanguage(line);
    const TProfileFile content = LoadProfileFile(in);
    // A file without profiles is refused before any PDF is made.
    if (content.Profiles.empty()) throw ECliError(ExitInvalidInput, in.string() + ": the file holds no profiles");

    QByteArray pdf;
    try {
        // The report speaks the language; the tool's messages stay English.
        const TCliTexts texts(lang);
        // The report is stamped with the current local date and time.
        pdf = ProfileReportPdf(content.Profiles, texts.Context(), QDateTime::currentDateTime());
    } catch (const EProfileReportError&) {
        throw ECliError(ExitFailure, *out + ": the PDF document could not be made");
    }
    // Writing starts only once the whole PDF is in memory, so a rendering failure leaves any
    // existing output file untouched.
    try {
        WriteFileAtomically(*out, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    } catch (const EFileError& e) {
        throw ECliError(ExitFailure, e.what());
    }
    return ExitOk;
}

}  // namespace

const TCliCommand ReportCommand{
    "report",
    "IN -o OUT.pdf [--lang CODE]",
    "write the PDF report of a .profj, .bin or .json file",
    "Writes the profile report as the window's \"Print Profiles\" button does: one A4 page\n"
    "per profile with its switches, output and input settings. Keys are labelled through the\n"
    "keyboard layout chosen in the window (settings.json). The report is in the window's\n"
    "language, or in the one --lang names: en, de, fr, es or it. OUT.pdf is replaced only\n"
    "once the report is complete.\n\n"
    "Examples:\n"
    "  veltramx-cli report data/examples/everyday.profj -o everyday.pdf\n"
    "  veltramx-cli report data/examples/everyday.profj -o alltag.pdf --lang de\n",
    RunReport,
};

}  // namespace veltramx::cli
