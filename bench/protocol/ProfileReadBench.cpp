// Time and CPU time from the read request to the decoded set, for the largest set the
// adapter can give back (4096 bytes), against the virtual adapter.
#include "device/DeviceProtocol.h"
#include "device/SerialPortHelper.h"
#include "support/QtApp.h"
#include "support/SimProcess.h"

#include <benchmark/benchmark.h>

using namespace veltramx;

namespace {

// Ten profiles whose key sequences are lengthened step by step while the image fits.
TProfileSet LargestReadableSet() {
    TProfileSet set{};
    set.ProfileCount = 10;
    std::memcpy(set.Name, "Largest readable", 16);
    for (auto& profile : set.Profiles) {
        std::memcpy(profile.ProfileName, "Sixteen chars ok", 16);
        for (auto& config : profile.SwitchConfigs) config.ShortPress.SwitchType = TSwitchType::stKeySequence;
    }
    for (int step = 0; step < KeySequenceSteps; ++step)
        for (auto& profile : set.Profiles)
            for (auto& config : profile.SwitchConfigs) {
                config.ShortPress.KeySequence.KeyCodes[step] = 4;
                if (set.ToBlob().size() > static_cast<std::size_t>(MaxProfileSetImageSize)) {
                    config.ShortPress.KeySequence.KeyCodes[step] = 0;
                    return set;
                }
            }
    return set;
}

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
    const TProfileSet largest = LargestReadableSet();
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
