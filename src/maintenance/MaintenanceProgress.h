// The flashing progress bar is driven by time, not by the tools' output.
#pragma once

#include <QString>

#include <cstdint>

namespace veltramx {

// The bar's value after `elapsedMs` of a run expected to take `totalMs`: linear up to the
// estimate, then 90 creeping towards 99 (time constant 2 s); never 100 on its own. With no
// estimate (0) it rises by one per call from `currentValue`. Always 0..99.
int ProgressPercent(std::uint32_t elapsedMs, std::uint32_t totalMs, int currentValue);

// Expected upload time of a file in ms: size / (baud / 10 * efficiency) with 10 % margin,
// at least 1000.
std::uint32_t EstimateFlashMs(const QString& file, int baud, double efficiency);

}  // namespace veltramx
