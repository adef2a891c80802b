// Encoding and decoding the largest profile set (ten profiles, 16-byte names, 32-step
// key sequences on both presses of every switch), beside a memcpy of the image's bytes.
#include "profile/ProfileTypes.h"

#include <benchmark/benchmark.h>

#include <cstring>

using namespace veltramx;

namespace {

// Fills every profile and both presses of every switch with full key sequences, so ToBlob gives
// the largest image; Clear first resets whatever the loops leave untouched.
TProfileSet LargestSet() {
    TProfileSet set;
    set.Clear();
    std::memcpy(set.Name, "Largest set name", NameLength);
    set.ProfileCount = MaxProfiles;
    for (auto& p : set.Profiles) {
        std::memcpy(p.ProfileName, "Profile name 16b", NameLength);
        p.LCID = 1031;
        for (auto& sw : p.SwitchConfigs) {
            sw.UseLongPress = 1;
            for (TSwitchBehavior* b : {&sw.ShortPress, &sw.LongPress}) {
                b->SwitchType = TSwitchType::stKeySequence;
                for (int i = 0; i < KeySequenceSteps; ++i) {
                    // Modifiers cycle through 0 to 3 and key codes count up from 4: step 5, for
                    // instance, gets modifier 1 and key code 9.
                    b->KeySequence.Modifiers[i] = static_cast<std::uint8_t>(i & 3);
                    b->KeySequence.KeyCodes[i] = static_cast<std::uint8_t>(4 + i);
                }
            }
        }
    }
    return set;
}

// Built once on first use and shared, so building the set never falls inside a timed loop.
const TProfileSet& Set() {
    static const TProfileSet set = LargestSet();
    return set;
}

// Encoded once; its size is the byte count that every benchmark here reports.
const TBytes& Image() {
    static const TBytes image = Set().ToBlob();
    return image;
}

void BM_EncodeLargestSet(benchmark::State& state) {
    for (auto _ : state) {
        TBytes image = Set().ToBlob();
        benchmark::DoNotOptimize(image.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Image().size()));
    state.counters["image_bytes"] = static_cast<double>(Image().size());
}

void BM_DecodeLargestSet(benchmark::State& state) {
    // Static, so each iteration decodes into the same object and no construction is timed;
    // ClobberMemory keeps those writes from being dropped.
    static TProfileSet target;
    const TBytes& image = Image();
    for (auto _ : state) {
        const bool ok = target.FromBlob(image);
        benchmark::DoNotOptimize(ok);
        benchmark::ClobberMemory();
    }
    // Only the last decode is checked, after timing ends.
    if (!(target.ProfileCount == MaxProfiles)) state.SkipWithError("decoding failed");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.size()));
}

void BM_MemcpyImageBytes(benchmark::State& state) {
    const TBytes& image = Image();
    // Static, so the timed loop measures only the copy itself.
    static std::uint8_t target[sizeof(TProfileSet) + 1024];
    for (auto _ : state) {
        std::memcpy(target, image.data(), image.size());
        benchmark::DoNotOptimize(target);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * image.size()));
}

}  // namespace

BENCHMARK(BM_EncodeLargestSet);
BENCHMARK(BM_DecodeLargestSet);
BENCHMARK(BM_MemcpyImageBytes);
