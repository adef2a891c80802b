/*
 * Sets up localised texts for switch actions. LabelLanguage checks --lang against the interface
 * languages. TCliTexts wires an i18n manager whose keymap reloads swap in a newly loaded key
 * mapping, and starts localisation with its warnings routed to Warn. It then builds a text context
 * that reads the current mapping and categories through callbacks. The constructor switches the
 * interface language, and the destructor sets it back to English.
 */
#include "cli/CliTexts.h"

#include "cli/CliOutput.h"
#include "i18n/InterfaceLanguage.h"
#include "i18n/LocalisationStart.h"

namespace veltramx::cli {

QString LabelLanguage(const TCommandLine& line) {
    const std::optional<std::string> value = line.Value(LangOption.Name);
    if (!value) return {};
    const QString lang = QString::fromStdString(*value);
    // Any other value is a usage error that names every accepted language.
    if (!InterfaceLanguages().contains(lang))
        line.UsageError("--lang takes one of " + InterfaceLanguages().join(QStringLiteral(", ")).toStdString());
    return lang;
}

TCliTexts::TCliTexts(const QString& lang) {
    FI18n.SetOnReloadKeymap([this](const QString& layoutFile) {
        auto mapping = std::make_shared<TKeyMappingList>();
        mapping->LoadFromJSON(layoutFile);
        // The list is loaded in full before it replaces the old pointer.
        FKeyMapping = std::move(mapping);
    });
    StartLocalisation(FI18n, [](const QString& line) { Warn(line.toStdString()); });
    if (!lang.isEmpty()) {
        FI18n.SetLanguage(lang);
        // Consumer-label failures are swallowed here, so a bad data file still leaves a usable
        // object.
        try {
            FI18n.ApplyConsumerLabels();
        } catch (const std::exception&) {
            // Already named in a warning; the keys keep their usage numbers.
        }
    }
    // The lambdas capture this, so the context is valid only while the object lives; the deleted
    // copy operations keep it from being copied away.
    FContext = {[this] { return FKeyMapping; },
                [this]() -> const std::vector<TConsumerCategory>& { return FI18n.Categories(); },
                {}};
    UseInterfaceLanguage(FI18n.LangTag());
}

TCliTexts::~TCliTexts() { UseInterfaceLanguage(QStringLiteral("en")); }

std::string TCliTexts::BehaviorText(const TSwitchBehavior& behavior) const {
    const QString type = SwitchTypeName(behavior.SwitchType);
    const QString parameter = SwitchParamToString(behavior, FContext);
    return (parameter.isEmpty() ? type : type + QStringLiteral(": ") + parameter).toStdString();
}

}  // namespace veltramx::cli
