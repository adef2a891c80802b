/*
 * Builds a table of the catalogue's source texts and disambiguation comments in enum order, from
 * the same list as TText. TranslateText indexes it and passes both to Qt's translate.
 */
#include "i18n/TextCatalogue.h"

#include <QCoreApplication>

#include <array>

namespace veltramx {

namespace {

struct TSourceText {
    const char* source;
    const char* comment;
};

// Each QT_TRANSLATE_NOOP3 expands to a {source, comment} pair, which fills one TSourceText.
constexpr std::array<TSourceText, TextCount> SourceTexts = {{
#define VELTRAMX_TEXT_SOURCE(name, text) text,
    VELTRAMX_TEXT_CATALOGUE(VELTRAMX_TEXT_SOURCE)
#undef VELTRAMX_TEXT_SOURCE
}};

}  // namespace

QString TranslateText(TText entry) {
    // entry must be one of the declared enumerators; its value is its position in the list.
    const TSourceText& text = SourceTexts[static_cast<int>(entry)];
    return QCoreApplication::translate("TextCatalogue", text.source, text.comment);
}

QString TranslateText(const QString& text) { return text; }

}  // namespace veltramx
