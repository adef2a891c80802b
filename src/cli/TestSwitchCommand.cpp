/*
 * Implements test-switch. It validates the switch number and the required --profile, opens the
 * adapter, reads its profile set, asks it to run switch N of profile I, and then describes that
 * switch's short-press action from the set it just read. Numbers are one-based for the user and
 * are turned zero-based for the protocol call and the profile arrays.
 */
#include "cli/CliCommand.h"
#include "cli/CliOutput.h"
#include "cli/CliTexts.h"
#include "cli/CommandLine.h"
#include "cli/DeviceSession.h"
#include "profile/TextEncoding.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace veltramx::cli {
namespace {

int RunTestSwitch(const std::vector<std::string>& args) {
    const TCommandLine line(TestSwitchCommand, args, {PortOption, JsonOption, {"--profile", true}});
    // NumberIn rejects anything outside 1 to SwitchCount, so the later index switchNumber - 1
    // stays in range.
    const int switchNumber = line.NumberIn(line.Operands(1)[0], "N", 1, SwitchCount);
    if (!line.Has("--profile")) line.UsageError("--profile is missing");
    const int profileNumber = *line.Number("--profile", 1, MaxProfiles);

    TDeviceSession session(line.Value("--port"));
    // The adapter ignores a profile it does not hold: say so instead of reporting a test.
    const TProfileSet set = session.ReadProfileSet();
    // This check also guards the Profiles index further down, which relies on profileNumber not
    // exceeding ProfileCount.
    if (profileNumber > set.ProfileCount)
        session.Fail("the adapter holds " + std::to_string(set.ProfileCount) + " profile(s), not profile " +
                     std::to_string(profileNumber));
    session.Protocol().TestSwitch(profileNumber - 1, switchNumber - 1);
    session.ConfirmTaken();

    const TProfile& profile = set.Profiles[profileNumber - 1];
    // The text comes from the set read before the test, not from a second read.
    const std::string action = TCliTexts().BehaviorText(profile.SwitchConfigs[switchNumber - 1].ShortPress);
    if (line.Has("--json")) {
        PrintJson({{"port", session.Port().toStdString()},
                   {"profile", profileNumber},
                   {"switch", switchNumber},
                   {"profile_name", NameToUtf8(profile.ProfileName)},
                   {"action", action}});
    } else {
        std::cout << "Tested SW" << switchNumber << " of profile " << profileNumber << " \""
                  << Visible(NameToUtf8(profile.ProfileName)) << "\": " << Visible(action) << "\n";
    }
    return ExitOk;
}

}  // namespace

const TCliCommand TestSwitchCommand{
    "test-switch",
    "N --profile I [--port PATH] [--json]",
    "make the adapter act as if switch N of profile I was pressed",
    "Makes profile I (1 to 10) active and triggers switch N (1 to 8) as the switch test of\n"
    "the configurator does: the adapter performs the switch's short-press action. Prints\n"
    "the action that was tested.\n\n"
    "Example:\n"
    "  veltramx-cli test-switch 1 --profile 2\n",
    RunTestSwitch,
};

}  // namespace veltramx::cli
