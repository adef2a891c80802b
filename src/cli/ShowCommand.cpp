#include "cli/CliCommand.h"
#include "cli/ProfileFiles.h"
#include "cli/SwitchText.h"
#include "profile/TextEncoding.h"

#include <iomanip>
#include <iostream>

namespace veltramx::cli {
namespace {

void PrintProfile(std::ostream& out, int number, const TProfile& p) {
    out << "Profile " << number << ": \"" << NameToUtf8(p.ProfileName) << "\" (keyboard layout "
        << p.LCID << ")\n";
    for (int i = 0; i < SwitchCount; ++i) {
        const TSwitchConfig sw = p.SwitchConfigs[i];
        out << "  SW" << i + 1 << "  " << std::left << std::setw(6) << "short" << BehaviorText(sw.ShortPress) << "\n";
        if (sw.UseLongPress != 0)
            out << "       " << std::setw(6) << "long" << BehaviorText(sw.LongPress) << "\n";
    }
}

int RunShow(const std::vector<std::string>& args) {
    RequireArgumentCount(ShowCommand, args, 1);
    const TProfileFile content = LoadProfileFile(args[0]);
    if (content.Kind != TProfileFileKind::List) {
        const TProfileSet& set = content.Set;
        std::cout << "Profile set \"" << NameToUtf8(set.Name) << "\" (ID " << int(set.ID) << "), "
                  << int(set.ProfileCount) << " profile(s), active: " << int(set.ActiveProfileIndex) + 1 << "\n";
    } else {
        std::cout << "Profile list, " << content.Profiles.size() << " profile(s)\n";
    }
    for (std::size_t i = 0; i < content.Profiles.size(); ++i) {
        std::cout << "\n";
        PrintProfile(std::cout, static_cast<int>(i + 1), content.Profiles[i]);
    }
    return ExitOk;
}

}  // namespace

const TCliCommand ShowCommand{
    "show",
    "FILE",
    "print the profiles of a .profj, .bin or .json file",
    "Prints each profile of the file: its name and, for each switch, the short-press action\n"
    "with its parameters and the long-press action where one is set. Keys are shown by\n"
    "their names on a US keyboard.\n\n"
    "Example:\n"
    "  veltramx-cli show data/examples/everyday.profj\n",
    RunShow,
};

}  // namespace veltramx::cli
