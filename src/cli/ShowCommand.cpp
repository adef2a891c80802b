#include "cli/CliCommand.h"
#include "cli/CliOutput.h"
#include "cli/CommandLine.h"
#include "cli/ProfilePrint.h"

#include <iostream>

namespace veltramx::cli {
namespace {

int RunShow(const std::vector<std::string>& args) {
    const TCommandLine line(ShowCommand, args, {JsonOption});
    const TProfileFile content = LoadProfileFile(line.Operands(1)[0]);
    if (line.Has("--json"))
        PrintJson(ProfilesJson(content));
    else
        PrintProfiles(std::cout, content);
    return ExitOk;
}

}  // namespace

const TCliCommand ShowCommand{
    "show",
    "FILE [--json]",
    "print the profiles of a .profj, .bin or .json file",
    "Prints each profile of the file: its name and, for each switch, the short-press action\n"
    "with its parameters and the long-press action where one is set. Keys are named\n"
    "through the keyboard layout chosen in the window (settings.json). --json prints the\n"
    "file's content as a JSON document (a profile list for .profj, a profile-set document\n"
    "otherwise).\n\n"
    "Example:\n"
    "  veltramx-cli show data/examples/everyday.profj\n",
    RunShow,
};

}  // namespace veltramx::cli
