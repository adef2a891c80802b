// The maintenance operations' texts go through the translation system under one context:
// TMaintenanceText::tr("...").
#pragma once

#include <QCoreApplication>
#include <QString>

namespace veltramx {

class TMaintenanceText {
    Q_DECLARE_TR_FUNCTIONS(Maintenance)
};

}  // namespace veltramx
