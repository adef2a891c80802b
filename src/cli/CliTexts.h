// Texts of switch actions on the command line: the window's own texts and key labels, in
// the language chosen by --lang or in the settings (else the desktop's), with keys labelled
// through the keyboard layout of the settings (settings.json). The tool's own messages
// stay English. A settings or data file that cannot be used is named in a warning on
// standard error, and its defaults are taken.
#pragma once

#include "cli/CommandLine.h"
#include "editor/SwitchTexts.h"
#include "i18n/I18nManager.h"
#include "i18n/KeyMapping.h"

#include <memory>
#include <string>

namespace veltramx::cli {

// --lang CODE of the commands that print or report profiles.
inline constexpr TOptionSpec LangOption{"--lang", true};

// The language --lang names (en, de, fr, es or it); empty without the option. Raises the
// usage error for any other value.
QString LabelLanguage(const TCommandLine& line);

class TCliTexts {
public:
    // While the object lives, the texts of the switch actions (and of the report) are in
    // `lang`, or without it in the language of the settings; then English again.
    explicit TCliTexts(const QString& lang = {});
    ~TCliTexts();
    TCliTexts(const TCliTexts&) = delete;
    TCliTexts& operator=(const TCliTexts&) = delete;

    const TSwitchTextContext& Context() const { return FContext; }
    // The action's type and its parameters, e.g. "Key Combi: Ctrl+C".
    std::string BehaviorText(const TSwitchBehavior& behavior) const;

private:
    TI18nManager FI18n;
    std::shared_ptr<const TKeyMappingList> FKeyMapping;
    TSwitchTextContext FContext;
};

}  // namespace veltramx::cli
