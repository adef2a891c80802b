// Peak memory of a 1 GiB download from a loopback server, above what the process held
// before it: the download streams to disk through a bounded read buffer, so the figure
// should stay far below the size of the file (aim: under 64 MB). The server makes its body
// up as the connection takes it, so it holds no copy either. The second case keeps the
// download's thread busy most of the time (as a slow disk or a busy window would), so the
// network is far faster than the reader; without the bound, the data would pile up.
//
//   build/bench/update/update_download_bench [--benchmark_counters_tabular=true]
#include "support/QtApp.h"
#include "support/TempDir.h"
#include "support/WebUpdateTestServer.h"
#include "update/WebUpdateDownload.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>

using namespace veltramx;

namespace {

constexpr qint64 DownloadBytes = 1024ll * 1024 * 1024;
constexpr double MiB = 1024.0 * 1024.0;

// A line of /proc/self/status in bytes ("VmRSS", "VmHWM").
double StatusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) * 1024.0;
    }
    return 0;
}

// Sets the peak back to what the process holds now, so the peak measures only what follows.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_DownloadPeakMemory(benchmark::State& state, bool busyReader) {
    test::QtApp();
    test::TWebUpdateTestServer server;
    test::TRoute route;
    route.GeneratedBytes = DownloadBytes;
    server.Serve(QStringLiteral("big.zip"), route);
    test::TempDir folder;
    const QString target = QString::fromStdString(folder.File("big.zip").string());
    for (auto _ : state) {
        TWebUpdateDownload download;
        download.SetMaxBytes(DownloadBytes);
        QEventLoop loop;
        QString failure;
        QObject::connect(&download, &TWebUpdateDownload::finished, &loop, &QEventLoop::quit);
        QObject::connect(&download, &TWebUpdateDownload::failed, [&](const QString& message) {
            failure = message;
            loop.quit();
        });
        // Busy for 20 ms in every turn of the event loop: it reads about 50 MB/s at most.
        QTimer busy;
        QObject::connect(&busy, &QTimer::timeout, [] { QThread::msleep(20); });
        if (busyReader) busy.start(0);
        ResetPeak();
        const double idle = StatusBytes("VmRSS");
        download.Start(server.Url(QStringLiteral("big.zip")), target);
        loop.exec();
        const double peak = StatusBytes("VmHWM");
        if (!failure.isEmpty() || QFile(target).size() != DownloadBytes) {
            state.SkipWithError(("download failed: " + failure).toStdString().c_str());
            return;
        }
        state.counters["idle_MiB"] = idle / MiB;
        state.counters["peak_above_idle_MiB"] = (peak - idle) / MiB;
        std::filesystem::remove(folder.File("big.zip"));
    }
    state.SetBytesProcessed(state.iterations() * DownloadBytes);
}
BENCHMARK_CAPTURE(BM_DownloadPeakMemory, free_reader, false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_DownloadPeakMemory, busy_reader, true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
