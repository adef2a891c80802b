// How the window and the command-line tool set up their labels, so that both show the
// same: the desktop's language unless the settings choose another, the keyboard layout
// the settings name (else the desktop language's), and the consumer key catalogue.
#pragma once

#include "i18n/I18nManager.h"

#include <QString>

#include <functional>

namespace veltramx {

// One line naming a settings or data file that could not be used and what is used instead.
using TDataFileWarning = std::function<void(const QString& line)>;

// FollowDesktopLanguage, LoadSettings and ApplyAll on the manager, whose callbacks are already
// set. A file that cannot be used (the settings document: when present) costs one warning
// each and leaves its defaults in place: the language and layout without settings, the
// desktop language's layout instead of a broken one, consumer keys without names. Never
// throws.
void StartLocalisation(TI18nManager& i18n, const TDataFileWarning& warn);

}  // namespace veltramx
