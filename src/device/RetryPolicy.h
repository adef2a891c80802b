// Retry rules of the connection: which failures a later attempt may cure, and how long to wait.
#pragma once

#include <stdexcept>
#include <string>

namespace veltramx {

// An exchange failure with the operating system's error number (errno), when there is one.
class TPortError : public std::runtime_error {
public:
    TPortError(int errorCode, const std::string& message) : std::runtime_error(message), FErrorCode(errorCode) {}
    int ErrorCode() const noexcept { return FErrorCode; }

private:
    int FErrorCode;
};

constexpr int MaxProfileReadRetries = 12;

// True for failures that a later retry may cure: a lost or busy port.
bool IsTransientPortError(const std::exception& e);

// Delay before the next profile-set read, by the number of failed attempts so far.
int RetryDelayMs(int retryCount);

}  // namespace veltramx
