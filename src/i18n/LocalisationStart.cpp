/*
 * Starts localisation in a fixed order. The desktop language comes first, then the settings
 * override it, then the interface texts are applied. The keyboard layout is loaded next, with one
 * retry using the desktop language's layout, and the consumer key catalogue comes last. Guarded
 * wraps each step that can fail and turns its exception into a single warning line, so startup
 * continues with defaults.
 */
#include "i18n/LocalisationStart.h"

#include "i18n/DataFiles.h"
#include "i18n/LanguageRules.h"

#include <QCoreApplication>

namespace veltramx {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("LocalisationStart", text); }

// The data file's path where it was found, else its name.
QString DataFileLabel(const QString& fileName) {
    // ResolveDataFile gives an empty path when the file is not found, so the warning then names
    // the bare file name.
    const QString path = ResolveDataFile(fileName);
    return path.isEmpty() ? fileName : path;
}

// Runs one step; a failure becomes the warning "FILE: REASON; FALLBACK".
template <typename TStep>
bool Guarded(const TDataFileWarning& warn, const QString& file, const QString& fallback, TStep step) {
    // Only std::exception is caught; anything else thrown by the step leaves this function.
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        // For example "layout.json: bad member; using keyboard_layout_en_us_windows.json instead".
        warn(file + QStringLiteral(": ") + QString::fromUtf8(e.what()) + QStringLiteral("; ") + fallback);
        return false;
    }
}

}  // namespace

void StartLocalisation(TI18nManager& i18n, const TDataFileWarning& warn) {
    // Set before LoadSettings so that settings without a language leave the desktop's in place.
    i18n.FollowDesktopLanguage();
    if (!Guarded(warn, i18n.SettingsPath(), Tr("using the default language and keyboard layout"),
                 [&] { i18n.LoadSettings(); })) {
        // After a failed load, the language and layout go back to the desktop defaults, whatever
        // the load had already set.
        i18n.FollowDesktopLanguage();
        i18n.SetKeyboardLayoutByLocale(i18n.LangTag());
    }
    i18n.ApplyUI();

    const QString chosenLayout = i18n.KeyboardLayoutFile();
    const QString desktopLayout = LayoutFileForLanguage(OsLanguageTag());
    // When the chosen layout already is the desktop's, a retry would load the same file, so there
    // is none and the warning says keys show as numbers.
    const bool canFallBack = chosenLayout != desktopLayout;
    const bool layoutLoaded =
        Guarded(warn, DataFileLabel(chosenLayout),
                canFallBack ? Tr("using %1 instead").arg(desktopLayout) : Tr("keys are shown by their numbers"),
                [&] { i18n.ApplyKeymap(); });
    // The second attempt's own failure only adds a second warning; the keymap then stays unloaded.
    if (!layoutLoaded && canFallBack) {
        i18n.SetKeyboardLayoutFile(desktopLayout);
        Guarded(warn, DataFileLabel(desktopLayout), Tr("keys are shown by their numbers"), [&] { i18n.ApplyKeymap(); });
    }

    const QString catalogue = ResolveDataFile(i18n.ConsumerKeysFile());
    const QString noNames = Tr("consumer keys are shown by their usage numbers");
    // A missing catalogue is reported without calling ApplyConsumerLabels, so no exception is
    // needed for that case.
    if (catalogue.isEmpty())
        warn(i18n.ConsumerKeysFile() + QStringLiteral(": ") + MissingDataFileText() + QStringLiteral("; ") + noNames);
    else
        Guarded(warn, catalogue, noNames, [&] { i18n.ApplyConsumerLabels(); });
}

}  // namespace veltramx
