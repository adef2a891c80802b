#include "cli/CliCommand.h"
#include "cli/ProfileFiles.h"

#include <iostream>

namespace veltramx::cli {
namespace {

int RunConvert(const std::vector<std::string>& args) {
    RequireArgumentCount(ConvertCommand, args, 2);
    const std::filesystem::path in = args[0], out = args[1];
    KindOfFile(out);  // refuse an unknown output type before any work
    const TProfileFile content = LoadProfileFile(in);
    if (content.Kind == TProfileFileKind::List && KindOfFile(out) != TProfileFileKind::List &&
        content.Profiles.size() > MaxProfiles) {
        std::cerr << "veltramx-cli: " << in.string() << " holds " << content.Profiles.size()
                  << " profiles; a set takes the first " << MaxProfiles << ", "
                  << content.Profiles.size() - MaxProfiles << " dropped\n";
    }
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
