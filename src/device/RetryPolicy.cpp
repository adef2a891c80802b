/*
 * Decides which exceptions count as transient and computes retry delays: a fixed rising schedule
 * for the first four retries, then 1000 ms more per retry. ReadChainDurationMs adds these delays
 * to the time of every attempt.
 */
#include "device/RetryPolicy.h"

#include "device/DeviceGone.h"

#include <QString>

#include <cerrno>

namespace veltramx {

namespace {

bool IsBusyCode(int code) { return code == EAGAIN || code == EINTR || code == ETIMEDOUT || code == EBUSY; }

}  // namespace

bool IsTransientPortError(const std::exception& e) {
    if (IsDeviceGoneError(e)) return true;
    if (const std::optional<int> code = OsErrorCode(e); code && IsBusyCode(*code)) return true;
    // As a last resort the message text is checked, ignoring letter case.
    return QString::fromUtf8(e.what()).contains(QLatin1String("operation has been aborted"), Qt::CaseInsensitive);
}

int RetryDelayMs(int retryCount) {
    switch (retryCount) {
    case 0: return 300;
    case 1: return 500;
    case 2: return 800;
    case 3: return 1200;
    // 4 gives 1500, 5 gives 2500, and each further retry adds 1000.
    default: return (retryCount - 4) * 1000 + 1500;
    }
}

long long ReadChainDurationMs(int attemptMs) {
    long long total = static_cast<long long>(ProfileReadAttempts) * attemptMs;
    // Delays for retries 1 to 12 only; with attemptMs 1000: 13 × 1000 + 52000 = 65000 ms.
    for (int retry = 1; retry <= MaxProfileReadRetries; ++retry) total += RetryDelayMs(retry);
    return total;
}

}  // namespace veltramx
