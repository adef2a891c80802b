/*
 * Maps language tags to a two-letter code, the desktop's own tag and a keyboard layout file name,
 * and picks the text of a JSON labels object in a language through a chain of fallbacks. The
 * anonymous helper reads one string member for LocalizedText.
 */
#include "i18n/LanguageRules.h"

#include <QLocale>

namespace veltramx {

QString LanguageTwoLetter(const QString& langTag) {
    // "de-DE" gives "de" and "EN" gives "en"; a one-character tag gives only that character.
    if (langTag.isEmpty()) return QStringLiteral("en");
    return langTag.left(2).toLower();
}

QString OsLanguageTag() {
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C) return QStringLiteral("en-US");
    // QLocale::name gives forms such as "de_DE", which become "de-DE".
    return locale.name().replace(QLatin1Char('_'), QLatin1Char('-'));
}

QString LayoutFileForLanguage(const QString& langTag) {
    const QString code = LanguageTwoLetter(langTag);
    const QString tag = langTag.toLower();
    // The two-letter code is tested first, so "de-AT" also gets the German file; "en-GB" gets the
    // British file because its lower-cased tag contains "-gb".
    if (code == QLatin1String("de")) return QStringLiteral("keyboard_layout_de_windows.json");
    if (code == QLatin1String("en") && (tag.contains(QLatin1String("-gb")) || tag.contains(QLatin1String("_gb"))))
        return QStringLiteral("keyboard_layout_en_gb_windows.json");
    if (code == QLatin1String("fr")) return QStringLiteral("keyboard_layout_fr_windows.json");
    if (code == QLatin1String("it")) return QStringLiteral("keyboard_layout_it_windows.json");
    if (code == QLatin1String("es")) return QStringLiteral("keyboard_layout_es_windows.json");
    return QStringLiteral("keyboard_layout_en_us_windows.json");
}

namespace {

QString NonEmptyMember(const TJson& labels, const QString& code) {
    const auto member = labels.find(code.toStdString());
    // A missing member and a non-string member both give an empty text, and so does an empty
    // string member; the caller treats all three as missing.
    if (member == labels.end() || !member->is_string()) return {};
    return JsonString(*member);
}

}  // namespace

QString LocalizedText(const TJson* labels, const QString& lang, const QString& fallback) {
    if (!labels) return {};
    if (!labels->is_object()) throw EDataFileError("A labels member is not a JSON object.");
    QString text = NonEmptyMember(*labels, LanguageTwoLetter(lang));
    if (text.isEmpty() && !fallback.isEmpty()) text = NonEmptyMember(*labels, LanguageTwoLetter(fallback));
    // The last resort is only taken when the object's first member is a string; otherwise the
    // result stays empty.
    if (text.isEmpty() && !labels->empty() && labels->begin()->is_string()) text = JsonString(*labels->begin());
    return text;
}

}  // namespace veltramx
