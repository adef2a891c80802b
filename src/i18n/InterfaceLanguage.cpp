#include "i18n/InterfaceLanguage.h"

#include "i18n/LanguageRules.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMutex>
#include <QPointer>
#include <QTranslator>

namespace veltramx {

namespace {

const QString English = QStringLiteral("en");

// The installed translators belong to the application object, so they go with it. They
// are only touched on its thread; the language's code is read from any thread.
QPointer<QTranslator> ProgramTranslator;
QPointer<QTranslator> QtTranslator;
QMutex Lang2Lock;
QString InstalledLang2 = English;

void Remove(QPointer<QTranslator>& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

// A translator loaded from the file, not installed yet; nullptr when there is no such file.
QTranslator* Load(const QString& file, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder)) return translator;
    delete translator;
    return nullptr;
}

}  // namespace

const QStringList& InterfaceLanguages() {
    static const QStringList languages{English, QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
                                       QStringLiteral("it")};
    return languages;
}

QString InterfaceLanguageFor(const QString& langTag) {
    const QString code = LanguageTwoLetter(langTag);
    return InterfaceLanguages().contains(code) ? code : English;
}

QString LanguageNativeName(const QString& lang2) {
    if (lang2 == QLatin1String("de")) return QStringLiteral("Deutsch");
    if (lang2 == QLatin1String("fr")) return QStringLiteral("Français");
    if (lang2 == QLatin1String("es")) return QStringLiteral("Español");
    if (lang2 == QLatin1String("it")) return QStringLiteral("Italiano");
    return QStringLiteral("English");
}

QLocale InterfaceLocale(const QString& langTag) {
    const QString lang2 = InterfaceLanguageFor(langTag);
    const QLocale tagged(QString(langTag).replace(QLatin1Char('-'), QLatin1Char('_')));
    return LanguageTwoLetter(langTag) == lang2 && tagged.language() != QLocale::C ? tagged : QLocale(lang2);
}

QString UseInterfaceLanguage(const QString& langTag) {
    const QString wanted = InterfaceLanguageFor(langTag);
    if (wanted == CurrentInterfaceLanguage() && (wanted == English || ProgramTranslator)) {
        // The same translators again would only make every widget translate itself anew.
        QLocale::setDefault(InterfaceLocale(langTag));
        return wanted;
    }
    QTranslator* program = nullptr;
    QTranslator* qt = nullptr;
    if (wanted != English) {
        program = Load(QStringLiteral("veltramx_") + wanted, QStringLiteral(":/i18n"));
        // Without its own file the interface stays English rather than half translated.
        if (program) qt = Load(QStringLiteral("qtbase_") + wanted, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    const QString lang2 = program ? wanted : English;
    // Set before the translators change, so whatever the change event wakes reads the new language.
    {
        QMutexLocker lock(&Lang2Lock);
        InstalledLang2 = lang2;
    }
    QLocale::setDefault(InterfaceLocale(lang2 == wanted ? langTag : English));
    Remove(ProgramTranslator);
    Remove(QtTranslator);
    ProgramTranslator = program;
    QtTranslator = qt;
    if (qt) QCoreApplication::installTranslator(qt);
    if (program) QCoreApplication::installTranslator(program);
    return lang2;
}

QString CurrentInterfaceLanguage() {
    QMutexLocker lock(&Lang2Lock);
    return InstalledLang2;
}

}  // namespace veltramx
