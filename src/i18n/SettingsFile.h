// The user's settings document, $XDG_CONFIG_HOME/VeltraMX/settings.json. Several parts of
// the program keep members in it (the language and keyboard layout, the theme, the update
// server), so each changes only its own and keeps the others'.
#pragma once

#include "i18n/JsonFile.h"

#include <QString>

#include <functional>

namespace veltramx {

QString UserSettingsPath();

// The object member `name` of the document at `path`, for settings that start with their
// defaults rather than refuse: a discarded value when the file is missing, cannot be read,
// is not JSON or has no such object. Never throws.
TJson ReadSettingsGroup(const QString& path, const char* name);

// Lets `change` set members of the document at `path` and replaces the file in one step:
// compact JSON, characters outside ASCII escaped, UTF-8 with a byte-order mark. Every
// member `change` leaves alone stays as it was; a document that cannot be read or is not
// a JSON object starts over as an empty object. Throws EDataFileError with a message for
// the user when the file cannot be written; it then stays as it was.
void UpdateSettingsDocument(const QString& path, const std::function<void(TJson& document)>& change);

// The object member `name` of the document, made an object when it is missing or of
// another kind.
TJson& SettingsGroup(TJson& document, const char* name);

}  // namespace veltramx
