// Retry rules of the connection: which failures a later attempt may cure, and how long to wait.
#pragma once

#include <exception>

namespace veltramx {

constexpr int MaxProfileReadRetries = 12;
// The first request and every retry.
constexpr int ProfileReadAttempts = MaxProfileReadRetries + 1;

// True for failures that a later retry may cure: a lost device (see DeviceGone.h), a busy
// or interrupted port, or an aborted operation.
bool IsTransientPortError(const std::exception& e);

// Delay before the next profile-set read, by the number of failed attempts so far.
int RetryDelayMs(int retryCount);

// How long a read chain runs before it gives up when each attempt takes `attemptMs`: every
// attempt and the delays between them.
long long ReadChainDurationMs(int attemptMs);

}  // namespace veltramx
