// Time and peak memory of reading JSON documents from outside: the guarded parse that every
// reader uses, beside nlohmann's plain parse of the same bytes and beside the parse with a
// callback that the readers used before (its cost grows with the square of the elements).
//
// The documents are profile lists of empty objects: the largest one a reader accepts
// (as many profiles as the limits allow), and the 1.2 MB list of the bug report, read
// without the element limit to show that the cost stays in proportion to the text.
//
// Memory: every allocation of the process is counted; peak_MiB is the most held at once
// during one parse, over what was held before it.
#include "profile/JsonDocument.h"
#include "profile/ProfileDocument.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

std::atomic<std::size_t> currentBytes{0};
std::atomic<std::size_t> peakBytes{0};

void Account(void* block) {
    const std::size_t now = currentBytes += malloc_usable_size(block);
    std::size_t peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {}
}

}  // namespace

void* operator new(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    Account(block);
    return block;
}

void operator delete(void* block) noexcept {
    if (block == nullptr) return;
    currentBytes -= malloc_usable_size(block);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

namespace {

using namespace veltramx;

std::string ListOfEmptyObjects(std::size_t count) {
    std::string text = "[";
    for (std::size_t i = 0; i < count; ++i) text += i ? ",{}" : "{}";
    return text + "]\r\n";
}

const std::string& LargestAccepted() {
    static const std::string text = ListOfEmptyObjects(ProfileDocumentLimits.MaxElements);
    return text;
}

// The bug report's file: 1.2 MB of empty objects.
const std::string& Reported() {
    static const std::string text = ListOfEmptyObjects(400000);
    return text;
}

constexpr TJsonLimits NoElementLimit{ProfileDocumentLimits.MaxBytes, ProfileDocumentLimits.MaxDepth,
                                     std::numeric_limits<std::size_t>::max()};

template <typename TRead>
void Measure(benchmark::State& state, const std::string& text, TRead read) {
    std::size_t mostHeld = 0;
    for (auto _ : state) {
        const std::size_t before = currentBytes.load();
        peakBytes = before;
        {
            auto result = read(text);
            benchmark::DoNotOptimize(result);
        }
        mostHeld = std::max(mostHeld, peakBytes.load() - before);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["file_KiB"] = static_cast<double>(text.size()) / 1024;
    state.counters["peak_MiB"] = static_cast<double>(mostHeld) / (1 << 20);
    state.counters["peak_per_file_byte"] = static_cast<double>(mostHeld) / static_cast<double>(text.size());
}

void GuardedParse(benchmark::State& state) {
    Measure(state, LargestAccepted(), [](const std::string& text) { return ParseDocumentText(text); });
}

void PlainParse(benchmark::State& state) {
    Measure(state, LargestAccepted(), [](const std::string& text) { return nlohmann::json::parse(text); });
}

void CallbackParseAsBefore(benchmark::State& state) {
    Measure(state, LargestAccepted(), [](const std::string& text) {
        return TJson::parse(text, [](int, TJson::parse_event_t, TJson&) { return true; });
    });
}

void WholeListRead(benchmark::State& state) {
    Measure(state, LargestAccepted(), [](const std::string& text) { return ProfileListFromText(text); });
}

void GuardedParseReported(benchmark::State& state) {
    Measure(state, Reported(), [](const std::string& text) { return ParseJsonDocument(text, NoElementLimit); });
}

void PlainParseReported(benchmark::State& state) {
    Measure(state, Reported(), [](const std::string& text) { return nlohmann::json::parse(text); });
}

void RefusalOfReported(benchmark::State& state) {
    Measure(state, Reported(), [](const std::string& text) {
        try {
            return ProfileListFromText(text).size();
        } catch (const EJsonReadError&) {
            return std::size_t{0};
        }
    });
}

}  // namespace

BENCHMARK(GuardedParse)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainParse)->Unit(benchmark::kMillisecond);
BENCHMARK(CallbackParseAsBefore)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeListRead)->Unit(benchmark::kMillisecond);
BENCHMARK(GuardedParseReported)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainParseReported)->Unit(benchmark::kMillisecond);
BENCHMARK(RefusalOfReported)->Unit(benchmark::kMillisecond);
