// Texts of switch actions on the command line: the window's own texts, with keys labelled
// through the keyboard layout the user chose in the window (settings.json).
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
