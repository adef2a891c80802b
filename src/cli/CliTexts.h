// Texts of switch actions on the command line: the window's own texts, chosen by the
// window's rules (settings.json, the same data files). A settings or data file that cannot
// be used is named in a warning on standard error, and its defaults are taken.
#pragma once

#include "editor/SwitchTexts.h"
#include "i18n/I18nManager.h"
#include "i18n/KeyMapping.h"

#include <memory>
#include <string>

namespace veltramx::cli {

class TCliTexts {
public:
    TCliTexts();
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
