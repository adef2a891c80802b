/*
 * Looks up catalogue texts and fills in their one placeholder.
 */
#include "update/WebUpdateTexts.h"

namespace veltramx {
namespace {

QString Fill(TText entry, const QString& placeholder, const QString& argument) {
    QString text = TranslateText(TranslateText(entry));
    const int at = text.indexOf(placeholder);
    // Only the first occurrence is replaced, and a text without the placeholder comes back
    // unchanged: "Version %s is ready" with "2.1" gives "Version 2.1 is ready".
    if (at >= 0) text.replace(at, placeholder.size(), argument);
    return text;
}

}  // namespace

QString UpdateText(TText entry) { return TranslateText(TranslateText(entry)); }

QString UpdateText(TText entry, const QString& argument) { return Fill(entry, QStringLiteral("%s"), argument); }

QString UpdateText(TText entry, int argument) { return Fill(entry, QStringLiteral("%d"), QString::number(argument)); }

}  // namespace veltramx
