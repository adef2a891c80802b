/*
 * Implements write. It loads a profile file, turns it into a profile set, and refuses an empty or
 * oversized set before the adapter is opened. After the firmware check, the set is either written
 * with read-back verification or only sent and followed by a storage query. Failures go through
 * the session with text that says what the adapter now holds. Success prints the port and profile
 * count, as text or JSON.
 */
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
    // Measures the serialized set; an empty blob is refused along with one larger than
    // MaxProfileSetImageSize.
    if (size == 0 || size > static_cast<std::size_t>(MaxProfileSetImageSize))
        throw ECliError(ExitInvalidInput, file + ": the set takes " + std::to_string(size) +
                                              " bytes, the adapter at most " + std::to_string(MaxProfileSetImageSize) +
                                              "; remove profiles or shorten key sequences");
}

// The write alone; the adapter's answer to a storage query afterwards shows it took it.
void SendUnverified(TDeviceSession& session, const TProfileSet& set) {
    // The default result is rendered as is when nothing was sent; for the other failures it is
    // first filled in with an outcome or the exception text.
    TProfileSetWriteResult result;
    try {
        switch (session.Protocol().SendProfileSetToDevice(set)) {
        case TProfileSetSendResult::srSent: break;
        case TProfileSetSendResult::srNothingSent: session.Fail(ProfileSetWriteText(result).toStdString());
        case TProfileSetSendResult::srCutShort:
            result.Outcome = TProfileSetWriteOutcome::woCutShort;
            session.Fail(ProfileSetWriteText(result).toStdString());
        }
    } catch (const EProtocolError& e) {
        result.Detail = QString::fromUtf8(e.what());
        session.Fail(ProfileSetWriteText(result).toStdString());
    }
    TNvsInfo nvs;
    // Only a failed query with Error from -3 to -1 counts as no answer; a successful query, or any
    // other error code, lets the command report success.
    if (!session.Protocol().QueryNvsInfo(nvs) && nvs.Error >= -3 && nvs.Error <= -1)
        session.Fail("the set was sent but the adapter did not answer afterwards: it probably holds the new set");
}

int RunWrite(const std::vector<std::string>& args) {
    const TCommandLine line(WriteCommand, args, {PortOption, JsonOption, {"--no-verify", false}});
    const std::string file = line.Operands(1)[0];
    const TProfileFile content = LoadProfileFile(file);
    WarnIfProfilesDropped(file, content);
    const TProfileSet set = SetOf(content);
    CheckWritable(file, set);

    TDeviceSession session(line.Value("--port"));
    // The prefix applies only while the firmware is checked, since no data has been sent yet; it
    // is cleared before the write.
    session.SetFailContext("nothing was sent: ");
    session.CheckFirmware();
    session.SetFailContext({});
    const bool verify = !line.Has("--no-verify");
    if (verify) {
        const TProfileSetWriteResult result = session.Protocol().WriteProfileSetVerified(set);
        // Verified() is required, not just a completed send, so a failed read-back comparison also
        // ends the command.
        if (!result.Verified()) session.Fail(ProfileSetWriteText(result).toStdString());
    } else {
        SendUnverified(session, set);
    }

    const std::string port = session.Port().toStdString();
    if (line.Has("--json")) {
        // "verified" in JSON only says whether read-back was requested; reaching this line means
        // any requested read-back passed.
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
    "profiles, or one too large for the adapter, is refused before anything is sent.\n"
    "A failure says what the adapter holds: nothing was sent; the set was sent but could not\n"
    "be read back (the adapter probably holds the new set); or the write was cut short, and\n"
    "the adapter must be unplugged and plugged in again before the next try.\n\n"
    "Example:\n"
    "  veltramx-cli write data/examples/everyday.profj\n",
    RunWrite,
};

}  // namespace veltramx::cli
