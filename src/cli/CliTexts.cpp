#include "cli/CliTexts.h"

namespace veltramx::cli {

TCliTexts::TCliTexts() {
    FI18n.LoadSettings();
    FI18n.ApplyConsumerLabels();
    auto mapping = std::make_shared<TKeyMappingList>();
    mapping->LoadFromJSON(FI18n.KeyboardLayoutFile());
    FKeyMapping = std::move(mapping);
    FContext = {[this] { return FKeyMapping; },
                [this]() -> const std::vector<TConsumerCategory>& { return FI18n.Categories(); },
                {}};
}

std::string TCliTexts::BehaviorText(const TSwitchBehavior& behavior) const {
    const QString type = SwitchTypeName(behavior.SwitchType);
    const QString parameter = SwitchParamToString(behavior, FContext);
    return (parameter.isEmpty() ? type : type + QStringLiteral(": ") + parameter).toStdString();
}

}  // namespace veltramx::cli
