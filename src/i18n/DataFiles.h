#pragma once

#include <QString>

namespace veltramx {

// Path of a data file shipped beside the program (keyboard layouts, consumer keys).
// A name with a folder is taken as it is. A bare name is looked up in the folder
// VELTRAMX_DATA_DIR names (tests point it at the repository), the working folder,
// the installed data folder and the source tree's data folder (not in a package
// build), in this order; when none has it, the name in the working folder is returned
// so errors name that file.
QString ResolveDataFile(const QString& fileName);

}  // namespace veltramx
