// The user's settings document, $XDG_CONFIG_HOME/VeltraMX/settings.json. Several parts
// keep a member of it (language and keyboard layout, the theme, the update server); each
// rewrites only what it owns and keeps the rest.
#pragma once

#include "i18n/JsonFile.h"

#include <QString>

#include <functional>

namespace veltramx {

QString UserSettingsPath();

// The document at `path`; a discarded value when there is no file. Throws EDataFileError
// when it cannot be read or is not JSON.
TJson ReadSettingsDocument(const QString& path);

// Applies `change` to the document at `path` and replaces the file in one step. Members the
// change does not touch stay; a missing or damaged document starts as an empty object.
// Throws EDataFileError when the file cannot be written.
void UpdateSettingsDocument(const QString& path, const std::function<void(TJson& document)>& change);

}  // namespace veltramx
