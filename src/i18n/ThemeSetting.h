// The user's choice of colours, kept in the settings document as
// {"appearance": {"theme": "standard" | "high_contrast"}}.
#pragma once

#include <QString>

namespace veltramx {

enum class TThemeChoice { Standard, HighContrast };

// Standard when the document, the member or its value is missing or unreadable.
TThemeChoice LoadThemeChoice(const QString& settingsPath);
// Keeps every other setting; throws EDataFileError when the file cannot be written.
void SaveThemeChoice(const QString& settingsPath, TThemeChoice choice);

}  // namespace veltramx
