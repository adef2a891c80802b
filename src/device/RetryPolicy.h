// Retry rules of the connection: which failures a later attempt may cure, and how long to wait.
#pragma once

#include <exception>

namespace veltramx {

constexpr int MaxProfileReadRetries = 12;

// True for failures that a later retry may cure: a lost device (see DeviceGone.h), a busy
// or interrupted port, or an aborted operation.
bool IsTransientPortError(const std::exception& e);

// Delay before the next profile-set read, by the number of failed attempts so far.
int RetryDelayMs(int retryCount);

}  // namespace veltramx
