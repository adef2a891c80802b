// Update texts from the catalogue, with their one placeholder (%s or %d) filled in.
#pragma once

#include "i18n/TextCatalogue.h"

#include <QCoreApplication>
#include <QString>

namespace veltramx {

// The update's own texts beside the catalogue's: TWebUpdateText::tr("...").
class TWebUpdateText {
    Q_DECLARE_TR_FUNCTIONS(WebUpdate)
};

QString UpdateText(TText entry);
QString UpdateText(TText entry, const QString& argument);
QString UpdateText(TText entry, int argument);

}  // namespace veltramx
