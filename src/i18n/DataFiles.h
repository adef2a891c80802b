// Data files shipped with the program (keyboard layouts, consumer keys). The working
// folder is never searched: a stray file there must not change what the program shows.
#pragma once

#include <QString>
#include <QStringList>

namespace veltramx {

// Where data files are looked for, in this order: the folder VELTRAMX_DATA_DIR names,
// the program's own folder, the XDG data folders (each with "veltramx"), the installed
// data folder, and last the source tree's data folder (not in a package build).
QStringList DataFolders();

// Path of a data file: a name with a folder is taken as it is, a bare name is the first
// one found in DataFolders(). Empty when none has it.
QString ResolveDataFile(const QString& fileName);

// "in none of the data folders (A, B, ...)", the reason of a missing data file.
QString MissingDataFileText();

}  // namespace veltramx
