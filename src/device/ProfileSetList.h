// The factory profile sets a fresh adapter offers (answer to "*GETPROFSETLIST").
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace veltramx {

struct TProfileSetEntry {
    int ID = 0;
    QString Name;
};

// Parses the raw list reply: a "*PROFSETLIST" header, one "ID=..;NAME=.." line per set, "*END".
QList<TProfileSetEntry> ParseProfileSetList(const QByteArray& raw);

}  // namespace veltramx
