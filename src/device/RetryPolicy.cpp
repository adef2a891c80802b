#include "device/RetryPolicy.h"

#include <QString>
#include <cerrno>

namespace veltramx {

bool IsTransientPortError(const std::exception& e) {
    if (const auto* port = dynamic_cast<const TPortError*>(&e)) {
        switch (port->ErrorCode()) {
        case EIO:
        case ENXIO:
        case ENODEV:
        case EBADF:
        case EAGAIN:
        case EINTR:
        case ETIMEDOUT:
        case EBUSY: return true;
        default: break;
        }
    }
    const QString message = QString::fromLocal8Bit(e.what());
    for (const char* marker : {"I/O error 105", "operation has been aborted", "not ready", "device not connected"})
        if (message.contains(QLatin1String(marker), Qt::CaseInsensitive)) return true;
    return false;
}

int RetryDelayMs(int retryCount) {
    switch (retryCount) {
    case 0: return 300;
    case 1: return 500;
    case 2: return 800;
    case 3: return 1200;
    default: return (retryCount - 4) * 1000 + 1500;
    }
}

}  // namespace veltramx
