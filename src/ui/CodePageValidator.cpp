/*
 * Accepts a text only when every character is in Windows-1252; otherwise the edit is refused, and
 * the missing characters are handed to the callback on each refusal.
 */
#include "ui/CodePageValidator.h"

#include "profile/TextEncoding.h"

namespace veltramx {

TCodePageValidator::TCodePageValidator(TRefused onRefused, QObject* parent)
    : QValidator(parent), FOnRefused(std::move(onRefused)) {}

QValidator::State TCodePageValidator::validate(QString& input, int&) const {
    const QString missing = MissingCharacters(input);
    if (missing.isEmpty()) return Acceptable;
    if (FOnRefused) FOnRefused(missing);
    return Invalid;
}

QString TCodePageValidator::MissingCharacters(const QString& text) {
    QString missing;
    // toUcs4 keeps a character outside the BMP as one code point, so it is reported whole, not as
    // two surrogate halves.
    for (const char32_t character : text.toUcs4()) {
        const QString one = QString::fromUcs4(&character, 1);
        if (!IsCp1252Character(character) && !missing.contains(one)) missing += one;
    }
    return missing;
}

}  // namespace veltramx
