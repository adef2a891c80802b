/*
 * Turns elapsed time into progress bar values and estimates how long an upload takes at a given
 * baud rate, so the bar can move without any output from the flashing tools.
 */
#include "maintenance/MaintenanceProgress.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace veltramx {

namespace {

constexpr double CreepTimeConstantMs = 2000;
constexpr double EstimateMargin = 1.1;
constexpr std::uint32_t MinEstimateMs = 1000;

}  // namespace

int ProgressPercent(std::uint32_t elapsedMs, std::uint32_t totalMs, int currentValue) {
    double percent;
    if (totalMs == 0) {
        // With no estimate the bar rises one step per call, capped at 99. Example: 41 gives 42,
        // and 99 stays 99.
        percent = std::min(currentValue + 1, 99);
    } else if (elapsedMs <= totalMs) {
        percent = std::nearbyint(double(elapsedMs) / totalMs * 100);
    } else {
        // Past the estimate the bar starts again at 90 and approaches 100, held at 99. Example:
        // 2000 ms over gives 90 + round(10 × 0.632) = 96.
        const double over = double(elapsedMs - totalMs);
        percent = std::min(90 + std::nearbyint(10 * (1 - std::exp(-over / CreepTimeConstantMs))), 99.0);
    }
    return static_cast<int>(std::clamp(percent, 0.0, 99.0));
}

std::uint32_t EstimateFlashMs(const QString& file, int baud, double efficiency) {
    // A serial byte is taken as 10 bits on the line. Example: 115200 baud at efficiency 0.5 gives
    // 5760 B/s, so a 57600-byte file takes 10 s, which is 11000 ms with the margin.
    const double bytesPerSecond = baud / 10.0 * efficiency;
    // A zero or negative baud or efficiency gives the minimum instead of dividing by zero.
    if (bytesPerSecond <= 0) return MinEstimateMs;
    const double ms = std::nearbyint(double(QFileInfo(file).size()) / bytesPerSecond * 1000 * EstimateMargin);
    // The value is capped at UINT32_MAX before the cast, so a huge file cannot overflow. A missing
    // file has size 0 and gets the 1000 ms minimum.
    return std::max(MinEstimateMs, static_cast<std::uint32_t>(std::min(ms, double(UINT32_MAX))));
}

}  // namespace veltramx
