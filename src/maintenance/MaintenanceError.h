// A maintenance step failed; the message is the text the user (or the caller) sees.
#pragma once

#include <QString>

#include <stdexcept>

namespace veltramx {

class EMaintenanceError : public std::runtime_error {
public:
    explicit EMaintenanceError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace veltramx
