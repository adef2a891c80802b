/*
 * Implements the read command. It reads the adapter's profile set through a device session and
 * wraps it as image content. It then either saves the set to the -o file, in the format that
 * file's extension names, or prints it as JSON or as labelled text.
 */
#include "cli/CliCommand.h"
#include "cli/CliOutput.h"
#include "cli/CliTexts.h"
#include "cli/CommandLine.h"
#include "cli/DeviceSession.h"
#include "cli/ProfilePrint.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace veltramx::cli {
namespace {

int RunRead(const std::vector<std::string>& args) {
    const TCommandLine line(ReadCommand, args, {PortOption, JsonOption, LangOption, {"-o", true}});
    line.Operands(0);
    const QString lang = LabelLanguage(line);
    const auto out = line.Value("-o");
    if (out) KindOfFile(*out);  // refuse an unknown file type before talking to the adapter
    TDeviceSession session(line.Value("--port"));
    const TProfileFile content = ContentOfSet(session.ReadProfileSet());
    if (out) {
        SaveProfileFile(*out, content);
        // With -o, --json reports only the file and its profile count. Without --json, a
        // successful write prints nothing.
        if (line.Has("--json")) PrintJson({{"file", *out}, {"profiles", content.Profiles.size()}});
    } else if (line.Has("--json")) {
        PrintJson(ProfilesJson(content));
    } else {
        PrintProfiles(std::cout, content, lang);
    }
    return ExitOk;
}

}  // namespace

const TCliCommand ReadCommand{
    "read",
    "[-o FILE] [--port PATH] [--lang CODE] [--json]",
    "read the adapter's profile set",
    "Reads the profile set from the adapter and prints it as 'show' does (--lang as there),\n"
    "or with -o writes\n"
    "it to FILE: a profile list (.profj), the image as the adapter stores it (.bin) or a\n"
    "profile-set document (.json). FILE is replaced in one step. --json prints the set\n"
    "document, or with -o the file written and its number of profiles.\n\n"
    "Examples:\n"
    "  veltramx-cli read\n"
    "  veltramx-cli read -o today.bin\n",
    RunRead,
};

}  // namespace veltramx::cli
