// How long the main window takes to appear, and how much memory the process holds
// once a profile set is shown. Run under the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/bench/app/window_bench
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <fstream>
#include <memory>

#include "app/DemoProfiles.h"
#include "app/FakeDeviceSeam.h"
#include "app/MainForm.h"
#include "ui/Theme.h"

using namespace veltramx;

namespace {

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// From nothing to the first exposed frame of the main window (the application object exists).
void BM_MainWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<TMainform>();
        window->show();
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(window.get()));
        state.PauseTiming();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowShown)->Unit(benchmark::kMillisecond);

// A profile set arriving from the device until the window shows it; the resident memory
// afterwards is reported as a counter.
void BM_ProfileSetShown(benchmark::State& state) {
    test::TFakeDeviceSeam device;
    TMainform window;
    window.SetDeviceSeam(&device);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("the window was not shown");
    const TProfileSet set = test::DemoProfileSet();
    for (auto _ : state) {
        emit device.ProfilesLoaded(set);
        QCoreApplication::processEvents();
    }
    state.counters["resident_MB"] = ResidentMegabytes();
}
BENCHMARK(BM_ProfileSetShown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    theme::ApplyApplicationStyle();
    const qint64 applicationStart = clock.elapsed();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("application object and style: %lld ms\n", static_cast<long long>(applicationStart));
    return 0;
}
