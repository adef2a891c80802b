/*
 * Runs the convert command. It takes exactly two operands and checks the output's kind first. It
 * then loads the input, warns when the output cannot hold every profile, and saves.
 */
#include "cli/CliCommand.h"
#include "cli/CommandLine.h"
#include "cli/ProfileFiles.h"

namespace veltramx::cli {
namespace {

int RunConvert(const std::vector<std::string>& args) {
    // No options are accepted, so any argument with a leading hyphen, other than a lone "-", is a
    // usage error.
    const std::vector<std::string> operands = TCommandLine(ConvertCommand, args, {}).Operands(2);
    const std::filesystem::path in = operands[0], out = operands[1];
    KindOfFile(out);  // refuse an unknown output type before any work
    const TProfileFile content = LoadProfileFile(in);
    // Only a list output keeps every profile; any other output gets the check for dropped
    // profiles.
    if (KindOfFile(out) != TProfileFileKind::List) WarnIfProfilesDropped(in, content);
    SaveProfileFile(out, content);
    return ExitOk;
}

}  // namespace

const TCliCommand ConvertCommand{
    "convert",
    "IN OUT",
    "convert between .profj, .bin and .json profile files",
    "Converts between a profile list (.profj), a profile-set image as the adapter stores it\n"
    "(.bin) and a profile-set document (.json); the extensions choose the formats.\n"
    "A list becomes a set of its first ten profiles (the first one active); a set becomes\n"
    "a list of its profiles. OUT is replaced in one step, so a failed run leaves it as it was.\n\n"
    "Example:\n"
    "  veltramx-cli convert data/examples/everyday.profj everyday.bin\n",
    RunConvert,
};

}  // namespace veltramx::cli
