#include "cli/ProfilePrint.h"

#include "cli/CliTexts.h"
#include "profile/TextEncoding.h"

#include <algorithm>
#include <iomanip>

namespace veltramx::cli {
namespace {

void PrintProfile(std::ostream& out, int number, const TProfile& p, const TCliTexts& texts) {
    out << "Profile " << number << ": \"" << NameToUtf8(p.ProfileName) << "\" (keyboard layout " << p.LCID << ")\n";
    for (int i = 0; i < SwitchCount; ++i) {
        const TSwitchConfig sw = p.SwitchConfigs[i];
        out << "  SW" << i + 1 << "  " << std::left << std::setw(6) << "short" << texts.BehaviorText(sw.ShortPress)
            << "\n";
        if (sw.UseLongPress != 0)
            out << "       " << std::setw(6) << "long" << texts.BehaviorText(sw.LongPress) << "\n";
    }
}

}  // namespace

void PrintProfiles(std::ostream& out, const TProfileFile& content, const QString& lang) {
    if (content.Kind != TProfileFileKind::List) {
        const TProfileSet& set = content.Set;
        out << "Profile set \"" << NameToUtf8(set.Name) << "\" (ID " << int(set.ID) << "), " << int(set.ProfileCount)
            << " profile(s), active: " << int(set.ActiveProfileIndex) + 1 << "\n";
    } else {
        out << "Profile list, " << content.Profiles.size() << " profile(s)\n";
    }
    const TCliTexts texts(lang);
    for (std::size_t i = 0; i < content.Profiles.size(); ++i) {
        out << "\n";
        PrintProfile(out, static_cast<int>(i + 1), content.Profiles[i], texts);
    }
}

TJson ProfilesJson(const TProfileFile& content) {
    return ParseDocumentText(content.Kind == TProfileFileKind::List ? ProfileListToText(content.Profiles)
                                                                    : ProfileSetToText(content.Set));
}

TProfileFile ContentOfSet(const TProfileSet& set) {
    const int count = std::min<int>(set.ProfileCount, MaxProfiles);
    return {TProfileFileKind::Image, set, TProfileList(set.Profiles, set.Profiles + count)};
}

}  // namespace veltramx::cli
