// `veltramx-cli read` of the largest set the adapter can give back, as a whole process
// (start, port search, system information check, read, printing), beside the raw transfer
// of the same bytes over an open port, both against the virtual adapter at real time.
#include "device/DeviceProtocol.h"
#include "device/SerialPortHelper.h"
#include "support/LargestProfileSet.h"
#include "support/QtApp.h"
#include "support/SimProcess.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <QProcess>

using namespace veltramx;

namespace {

// The simulator with the largest set written to it, published in a fake sysfs tree.
struct TLargestSetSim {
    test::TempDir Sysfs;
    test::TSimProcess Sim{{"--sysfs", QString::fromStdString(Sysfs.Path().string())}};
    std::size_t ImageBytes = 0;

    TLargestSetSim() {
        TSerialPortHelper port;
        port.SetPortName(Sim.PortPath());
        if (!port.OpenPort()) throw std::runtime_error("cannot open the simulator's port");
        const TProfileSet set = test::LargestReadableSet();
        TDeviceProtocol protocol(port, [](const QString&) {});
        protocol.SendProfileSetToDevice(set);
        // Read back before the port closes: closing may drop output still queued.
        TProfileSet stored{};
        if (protocol.ReadProfileSetReply(stored) != TProfileSetReadOutcome::SetReceived ||
            stored.ToBlob() != set.ToBlob())
            throw std::runtime_error("the simulator did not store the set");
        ImageBytes = set.ToBlob().size();
    }
};

void BM_CliRead(benchmark::State& state, QStringList args) {
    test::QtApp();
    TLargestSetSim sim;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELTRAMX_SYSFS", QString::fromStdString(sim.Sysfs.Path().string()));
    env.remove("VELTRAMX_TIME_SCALE");
    for (auto _ : state) {
        QProcess cli;
        cli.setProcessEnvironment(env);
        cli.setStandardOutputFile(QProcess::nullDevice());
        cli.start(VELTRAMX_CLI, args);
        if (!cli.waitForFinished(30000) || cli.exitCode() != 0) {
            state.SkipWithError("veltramx-cli read failed");
            return;
        }
    }
    state.counters["image_bytes"] = static_cast<double>(sim.ImageBytes);
}
BENCHMARK_CAPTURE(BM_CliRead, text, QStringList{"read"})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CliRead, json, QStringList{"read", "--json"})->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bytes with nothing around them: request, then start token, length, image, end token.
void BM_RawTransfer(benchmark::State& state) {
    test::QtApp();
    TLargestSetSim sim;
    TSerialPortHelper port;
    port.SetPortName(sim.Sim.PortPath());
    if (!port.OpenPort()) {
        state.SkipWithError("cannot open the simulator's port");
        return;
    }
    const int replyBytes = static_cast<int>(sizeof("*PROFSET") - 1 + 2 + sim.ImageBytes + sizeof("*END") - 1);
    QByteArray reply(replyBytes, '\0');
    for (auto _ : state) {
        port.WriteString(QStringLiteral("*GETPROFSET\r\n"));
        if (!port.ReadExact(reply.data(), replyBytes, 5000)) {
            state.SkipWithError("reply incomplete");
            return;
        }
    }
    state.counters["image_bytes"] = static_cast<double>(sim.ImageBytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sim.ImageBytes));
}
BENCHMARK(BM_RawTransfer)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
