#include "i18n/TextCatalogue.h"

#include <QReadWriteLock>

#include <array>

namespace veltramx {

namespace {

constexpr std::array<const char*, TextCount> EnglishTexts = {
#define VELTRAMX_TEXT_ENGLISH(name, text) text,
    VELTRAMX_TEXT_CATALOGUE(VELTRAMX_TEXT_ENGLISH)
#undef VELTRAMX_TEXT_ENGLISH
};

std::array<QString, TextCount> EnglishCatalogue() {
    std::array<QString, TextCount> texts;
    for (int i = 0; i < TextCount; ++i) texts[i] = QString::fromUtf8(EnglishTexts[i]);
    return texts;
}

// Background tasks (update checks, report) read texts too, so access is locked.
QReadWriteLock CatalogueLock;

std::array<QString, TextCount>& Catalogue() {
    static std::array<QString, TextCount> texts = EnglishCatalogue();
    return texts;
}

}  // namespace

QString TranslateText(TText entry) {
    QReadLocker lock(&CatalogueLock);
    return Catalogue()[static_cast<int>(entry)];
}

QString TranslateText(const QString& text) { return text; }

void SetTranslation(TText entry, const QString& text) {
    QWriteLocker lock(&CatalogueLock);
    Catalogue()[static_cast<int>(entry)] = text;
}

void ResetTranslations() {
    QWriteLocker lock(&CatalogueLock);
    Catalogue() = EnglishCatalogue();
}

}  // namespace veltramx
