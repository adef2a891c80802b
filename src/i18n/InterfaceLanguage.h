// The languages the interface speaks and the one it speaks now. English is the program's
// own language; German, French, Spanish and Italian come from the translation files
// compiled into the program, with Qt's own translations for its dialogs and buttons.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace veltramx {

// "en", "de", "fr", "es", "it".
const QStringList& InterfaceLanguages();

// The two-letter code of the interface language for a language tag ("de-AT" gives "de"):
// English for every language the interface does not speak.
QString InterfaceLanguageFor(const QString& langTag);

// The language's name in the language itself ("Deutsch"), as a person looks for it in a list.
QString LanguageNativeName(const QString& lang2);

// The locale of dates and numbers for a language tag: the tag's own where the interface
// speaks its language (en-GB, de-AT), else the interface language's.
QLocale InterfaceLocale(const QString& langTag);

// Makes the interface speak the language of the tag: installs its translators on the
// application object in place of the previous ones (every widget then gets a
// QEvent::LanguageChange) and makes its locale the default. Needs the application object;
// call it on the thread that owns it. Returns the two-letter code now in use.
QString UseInterfaceLanguage(const QString& langTag);

// The two-letter code of the language in use; "en" until UseInterfaceLanguage chooses
// another. Any thread.
QString CurrentInterfaceLanguage();

}  // namespace veltramx
