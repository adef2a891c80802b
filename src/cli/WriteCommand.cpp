#include "cli/CliCommand.h"
#include "cli/CliOutput.h"
#include "cli/CommandLine.h"
#include "cli/DeviceSession.h"
#include "cli/ProfileFiles.h"
#include "profile/TextEncoding.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace veltramx::cli {
namespace {

// Refuses what would leave the adapter without a usable set or what it could not give back.
void CheckWritable(const std::string& file, const TProfileSet& set) {
    if (set.ProfileCount == 0)
        throw ECliError(ExitInvalidInput, file + ": holds no profiles; the adapter keeps its set");
    const std::size_t size = set.ToBlob().size();
    if (size == 0 || size > static_cast<std::size_t>(MaxProfileSetImageSize))
        throw ECliError(ExitInvalidInput, file + ": the set takes " + std::to_string(size) +
                                              " bytes, the adapter at most " + std::to_string(MaxProfileSetImageSize) +
                                              "; remove profiles or shorten key sequences");
}

int RunWrite(const std::vector<std::string>& args) {
    const TCommandLine line(WriteCommand, args, {PortOption, JsonOption, {"--no-verify", false}});
    const std::string file = line.Operands(1)[0];
    const TProfileFile content = LoadProfileFile(file);
    WarnIfProfilesDropped(file, content);
    const TProfileSet set = SetOf(content);
    CheckWritable(file, set);

    TDeviceSession session(line.Value("--port"));
    session.CheckFirmware();
    try {
        session.Protocol().SendProfileSetToDevice(set);
    } catch (const std::exception& e) {
        session.Fail(e.what());
    }
    const bool verify = !line.Has("--no-verify");
    if (!verify)
        session.ConfirmTaken();
    else if (session.ReadProfileSet().ToBlob() != set.ToBlob())
        session.Fail("verify failed: the adapter holds a different profile set than " + file);

    const std::string port = session.Port().toStdString();
    if (line.Has("--json")) {
        PrintJson({{"port", port}, {"file", file}, {"profiles", set.ProfileCount}, {"verified", verify}});
    } else {
        std::cout << "Wrote \"" << Visible(NameToUtf8(set.Name)) << "\" (" << int(set.ProfileCount)
                  << " profile(s)) to " << Visible(port)
                  << (verify ? ", read back and verified\n" : ", not verified\n");
    }
    return ExitOk;
}

}  // namespace

const TCliCommand WriteCommand{
    "write",
    "FILE [--no-verify] [--port PATH] [--json]",
    "write a profile file to the adapter and verify it",
    "Writes a profile list (.profj: its first ten profiles, the first one active), an image\n"
    "(.bin) or a profile-set document (.json) to the adapter as its profile set, then reads\n"
    "the set back and compares it byte for byte. Success is reported only when the adapter\n"
    "holds exactly what was written; --no-verify skips the read-back. A file without\n"
    "profiles, or one too large for the adapter, is refused before anything is sent.\n\n"
    "Example:\n"
    "  veltramx-cli write data/examples/everyday.profj\n",
    RunWrite,
};

}  // namespace veltramx::cli
