/*
 * Implements the show command. It takes exactly one FILE operand plus --json and --lang, loads
 * that profile file and prints it either as one JSON document or as labelled text in the chosen
 * language. RunShow is reached through the ShowCommand entry, whose usage and help text the
 * command line uses for --help and for its errors.
 */
#include "cli/CliCommand.h"
#include "cli/CliOutput.h"
#include "cli/CliTexts.h"
#include "cli/CommandLine.h"
#include "cli/ProfilePrint.h"

#include <iostream>

namespace veltramx::cli {
namespace {

int RunShow(const std::vector<std::string>& args) {
    const TCommandLine line(ShowCommand, args, {JsonOption, LangOption});
    const QString lang = LabelLanguage(line);
    const TProfileFile content = LoadProfileFile(line.Operands(1)[0]);
    // JSON output ignores --lang; the language only affects the text printout.
    if (line.Has("--json"))
        PrintJson(ProfilesJson(content));
    else
        PrintProfiles(std::cout, content, lang);
    return ExitOk;
}

}  // namespace

const TCliCommand ShowCommand{
    "show",
    "FILE [--lang CODE] [--json]",
    "print the profiles of a .profj, .bin or .json file",
    "Prints each profile of the file: its name and, for each switch, the short-press action\n"
    "with its parameters and the long-press action where one is set. Keys are named\n"
    "through the keyboard layout chosen in the window (settings.json). Actions and keys\n"
    "are named in the window's language, or in the one --lang names: en, de, fr, es or it.\n"
    "--json prints the file's content as a JSON document (a profile list for .profj, a\n"
    "profile-set document otherwise).\n\n"
    "Examples:\n"
    "  veltramx-cli show data/examples/everyday.profj\n"
    "  veltramx-cli show data/examples/everyday.profj --lang de\n",
    RunShow,
};

}  // namespace veltramx::cli
