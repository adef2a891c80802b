/*
 * Prints a profile file's content as text, gives its JSON, and wraps a set read from the adapter
 * as image content. The text starts with a header for the set or list. Each profile follows with
 * its name, keyboard layout, and short and long behaviour per switch, labelled through TCliTexts.
 */
#include "cli/ProfilePrint.h"

#include "cli/CliOutput.h"
#include "cli/CliTexts.h"
#include "profile/TextEncoding.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace veltramx::cli {
namespace {

void PrintProfile(std::ostream& out, int number, const TProfile& p, const TCliTexts& texts) {
    out << "Profile " << number << ": \"" << Visible(NameToUtf8(p.ProfileName)) << "\" (keyboard layout " << p.LCID
        << ")\n";
    for (int i = 0; i < SwitchCount; ++i) {
        const TSwitchConfig sw = p.SwitchConfigs[i];
        out << "  SW" << i + 1 << "  " << std::left << std::setw(6) << "short"
            << Visible(texts.BehaviorText(sw.ShortPress)) << "\n";
        // A long-press line appears only when UseLongPress is nonzero.
        if (sw.UseLongPress != 0)
            out << "       " << std::setw(6) << "long" << Visible(texts.BehaviorText(sw.LongPress)) << "\n";
    }
}

}  // namespace

void PrintProfiles(std::ostream& out, const TProfileFile& content, const QString& lang) {
    // The labels are ready (and any warning about their files given) before the first line.
    const TCliTexts texts(lang);
    // All text is gathered in a string stream and reaches out in one write, after the labels have
    // been built.
    std::ostringstream text;
    if (content.Kind != TProfileFileKind::List) {
        const TProfileSet& set = content.Set;
        // Casting to int prints byte-sized fields as numbers instead of characters. The active
        // index is shown counting from 1, so index 0 prints "active: 1".
        text << "Profile set \"" << Visible(NameToUtf8(set.Name)) << "\" (ID " << int(set.ID) << "), "
             << int(set.ProfileCount) << " profile(s), active: " << int(set.ActiveProfileIndex) + 1 << "\n";
    } else {
        text << "Profile list, " << content.Profiles.size() << " profile(s)\n";
    }
    for (std::size_t i = 0; i < content.Profiles.size(); ++i) {
        text << "\n";
        PrintProfile(text, static_cast<int>(i + 1), content.Profiles[i], texts);
    }
    out << text.str();
}

TJson ProfilesJson(const TProfileFile& content) {
    if (content.Kind != TProfileFileKind::List) return content.Set.ToJSON();
    TJson list = TJson::array();
    for (const TProfile& profile : content.Profiles) list.push_back(profile.ToJSON());
    return list;
}

TProfileFile ContentOfSet(const TProfileSet& set) {
    // The count is clamped, so a ProfileCount above MaxProfiles copies only MaxProfiles profiles.
    const int count = std::min<int>(set.ProfileCount, MaxProfiles);
    return {TProfileFileKind::Image, set, TProfileList(set.Profiles, set.Profiles + count)};
}

}  // namespace veltramx::cli
