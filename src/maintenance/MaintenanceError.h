// A maintenance step failed; the message is the text the user (or the caller) sees.
#pragma once

#include <QString>

#include <stdexcept>

namespace veltramx {

class TMaintenanceError : public std::runtime_error {
public:
    explicit TMaintenanceError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace veltramx
