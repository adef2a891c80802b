// The maintenance operations' texts go through the translation system under one context.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace veltramx {

inline QString MaintenanceText(const char* sourceText) {
    return QCoreApplication::translate("Maintenance", sourceText);
}

}  // namespace veltramx
