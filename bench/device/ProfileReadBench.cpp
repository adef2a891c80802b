// Time and CPU time from the read request to the decoded set, for the largest set the
// adapter can give back (4096 bytes), against the virtual adapter.
#include "device/DeviceProtocol.h"
#include "device/SerialPortHelper.h"
#include "support/LargestProfileSet.h"
#include "support/QtApp.h"
#include "support/SimProcess.h"

#include <benchmark/benchmark.h>

using namespace veltramx;

namespace {

void BM_ReadLargestSet(benchmark::State& state) {
    veltramx::test::QtApp();
    veltramx::test::TSimProcess sim;
    TSerialPortHelper port;
    port.SetPortName(sim.PortPath());
    if (!port.OpenPort()) {
        state.SkipWithError("cannot open the simulator's port");
        return;
    }
    TDeviceProtocol protocol(port, [](const QString&) {});
    const TProfileSet largest = veltramx::test::LargestReadableSet();
    protocol.SendProfileSetToDevice(largest);
    for (auto _ : state) {
        TProfileSet set{};
        if (protocol.ReadProfileSetReply(set) != TProfileSetReadOutcome::SetReceived) {
            state.SkipWithError("read failed");
            return;
        }
        benchmark::DoNotOptimize(set);
    }
    state.counters["image_bytes"] = static_cast<double>(largest.ToBlob().size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * largest.ToBlob().size()));
}
BENCHMARK(BM_ReadLargestSet)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
