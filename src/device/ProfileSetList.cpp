/*
 * Parses a profile-set list reply. The bytes become text, line endings are reduced to \n, and each
 * line that starts with ID= becomes one entry built from its ID and NAME fields. The header line
 * is skipped, and *END ends the parse.
 */
#include "device/ProfileSetList.h"

#include "device/DeviceText.h"

#include <QCoreApplication>
#include <QStringList>

namespace veltramx {

namespace {

// Text after the first `key` (exact case) up to the next ';', trimmed.
QString FieldValue(const QString& piece, const QString& key) {
    const int at = piece.indexOf(key);
    if (at < 0) return {};
    const int from = at + key.size();
    const int end = piece.indexOf(QLatin1Char(';'), from);
    // A negative end means the field runs to the end of the line; e.g. "ID= 7 ;NAME=Road" gives
    // "7" and "Road".
    return TrimControl(piece.mid(from, end < 0 ? -1 : end - from));
}

}  // namespace

QList<TProfileSetEntry> ParseProfileSetList(const QByteArray& raw) {
    QList<TProfileSetEntry> entries;
    QString text = BytesToText(raw);
    // CRLF is replaced first so it becomes one break rather than two; a lone CR is then treated as
    // a break too.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& rawPiece : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString piece = TrimControl(rawPiece);
        if (piece.isEmpty() || piece.startsWith(QLatin1String("*PROFSETLIST"), Qt::CaseInsensitive)) continue;
        // Lines after *END are ignored.
        if (piece.compare(QLatin1String("*END"), Qt::CaseInsensitive) == 0) break;
        if (!piece.startsWith(QLatin1String("ID="), Qt::CaseInsensitive)) continue;
        TProfileSetEntry entry;
        bool ok = false;
        entry.ID = FieldValue(piece, QStringLiteral("ID=")).toInt(&ok, 10);
        if (!ok) entry.ID = 0;
        entry.Name = FieldValue(piece, QStringLiteral("NAME="));
        // A set without a name gets a numbered label, e.g. "Profile set 3" for ID 3.
        if (entry.Name.isEmpty())
            entry.Name = QCoreApplication::translate("ProfileSetList", "Profile set %1").arg(entry.ID);
        entries.append(entry);
    }
    return entries;
}

}  // namespace veltramx
