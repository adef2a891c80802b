// How language tags choose texts and keyboard layouts.
#pragma once

#include "i18n/JsonFile.h"

#include <QString>

namespace veltramx {

// First two characters of the tag in lower case; "en" for an empty tag.
QString LanguageTwoLetter(const QString& langTag);

// The desktop's language tag such as "de-DE"; "en-US" when the desktop names none (C locale).
QString OsLanguageTag();

// The keyboard layout file of a language tag (British English for en-GB/en_gb,
// US English for every other English and every unknown language).
QString LayoutFileForLanguage(const QString& langTag);

// The text of a labels object in a language: the language's member, else the
// fallback language's, else the first member. Empty without an object. Throws
// EDataFileError when `Labels` is present but not an object.
QString LocalizedText(const TJson* labels, const QString& lang, const QString& fallback);

}  // namespace veltramx
