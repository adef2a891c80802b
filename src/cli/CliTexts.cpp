#include "cli/CliTexts.h"

#include "cli/CliOutput.h"
#include "i18n/LocalisationStart.h"

namespace veltramx::cli {

TCliTexts::TCliTexts() {
    FI18n.SetOnReloadKeymap([this](const QString& layoutFile) {
        auto mapping = std::make_shared<TKeyMappingList>();
        mapping->LoadFromJSON(layoutFile);
        FKeyMapping = std::move(mapping);
    });
    StartLocalisation(FI18n, [](const QString& line) { Warn(line.toStdString()); });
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
