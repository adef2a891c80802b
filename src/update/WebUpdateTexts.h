// Update texts from the catalogue, with their one placeholder (%s or %d) filled in.
#pragma once

#include "i18n/TextCatalogue.h"

#include <QString>

namespace veltramx {

QString UpdateText(TText entry);
QString UpdateText(TText entry, const QString& argument);
QString UpdateText(TText entry, int argument);

}  // namespace veltramx
