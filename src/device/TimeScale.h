// Process-wide time scale for the device link's time-outs and delays.
//
// The product keeps every time-out at its real value (scale 1). Tests and the
// simulator shrink them, so that e.g. a 13-attempt retry schedule runs in
// milliseconds: SetTimeScale(0.01) turns a 5000 ms wait into 50 ms.
// The environment variable VELTRAMX_TIME_SCALE sets the initial value, which
// lets a test drive a separate process (the command line tool) the same way.
#pragma once

#include <chrono>

namespace veltramx {

// Factor applied by ScaledMs; values <= 0 are ignored. Thread-safe.
void SetTimeScale(double factor);
double TimeScale();

// A duration in milliseconds after scaling. A positive duration never shrinks
// to 0, so a wait always waits a little; 0 and negatives are returned unchanged.
long long ScaledMs(long long ms);
std::chrono::milliseconds Scaled(std::chrono::milliseconds ms);

}  // namespace veltramx
