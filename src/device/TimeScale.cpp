/*
 * Keeps one process-wide factor in a static atomic, set on first use from VELTRAMX_TIME_SCALE.
 * SetTimeScale and TimeScale store and load it. ScaledMs multiplies a millisecond count by the
 * factor and rounds up.
 */
#include "device/TimeScale.h"

#include <atomic>
#include <cmath>
#include <cstdlib>

namespace veltramx {
namespace {

double InitialScale() {
    const char* text = std::getenv("VELTRAMX_TIME_SCALE");
    if (!text || !*text) return 1.0;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // The whole text must parse to a positive number; "0.5x" or "0" gives 1.0.
    return (end && *end == '\0' && value > 0) ? value : 1.0;
}

std::atomic<double>& Scale() {
    static std::atomic<double> scale{InitialScale()};
    return scale;
}

}  // namespace

void SetTimeScale(double factor) {
    if (factor > 0) Scale().store(factor);
}

double TimeScale() { return Scale().load(); }

long long ScaledMs(long long ms) {
    if (ms <= 0) return ms;
    // ceil rounds up: 5000 × 0.01 gives 50, and 3 × 0.01 gives 1.
    const double scaled = std::ceil(static_cast<double>(ms) * TimeScale());
    return scaled < 1 ? 1 : static_cast<long long>(scaled);
}

std::chrono::milliseconds Scaled(std::chrono::milliseconds ms) {
    return std::chrono::milliseconds(ScaledMs(ms.count()));
}

}  // namespace veltramx
