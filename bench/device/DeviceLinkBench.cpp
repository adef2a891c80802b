// Device link figures against the simulator on a real pseudo-terminal:
//  - the CPU time ReadExact burns while it waits 3 s on a silent adapter
//    (the cpu column; the aim is under 1 % of the 3 s wall time);
//  - reading a 4096-byte reply through the transport beside a plain
//    poll/read loop over the same pseudo-terminal.
#include "device/SerialPortHelper.h"
#include "support/SimProcess.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

using veltramx::TSerialPortHelper;
using veltramx::test::TSimProcess;

constexpr int ReplyBytes = 4096;
// A declared length of 4086 gives "*PROFSET", 2 length bytes, 4086 bytes
// and "*END": the first 4096 bytes are read, the last 4 drained.
const QStringList LongReply{"--fault", "bad-length@GETPROFSET=4086"};

void BM_ReadExactSilentAdapter(benchmark::State& state) {
    TSimProcess sim({"--fault", "silence"});
    TSerialPortHelper port;
    port.SetPortName(sim.PortPath());
    if (!port.OpenPort()) return state.SkipWithError("cannot open the simulator's port");
    char byte = 0;
    for (auto _ : state) benchmark::DoNotOptimize(port.ReadExact(&byte, 1, 3000));
}
BENCHMARK(BM_ReadExactSilentAdapter)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Read4096Transport(benchmark::State& state) {
    TSimProcess sim(LongReply);
    TSerialPortHelper port;
    port.SetPortName(sim.PortPath());
    if (!port.OpenPort()) return state.SkipWithError("cannot open the simulator's port");
    QByteArray buffer(ReplyBytes, '\0');
    char tail[4];
    for (auto _ : state) {
        port.WriteString("*GETPROFSET\r\n");
        if (!port.ReadExact(buffer.data(), ReplyBytes, 5000) || !port.ReadExact(tail, 4, 5000))
            return state.SkipWithError("reply incomplete");
    }
    state.SetBytesProcessed(state.iterations() * ReplyBytes);
}
BENCHMARK(BM_Read4096Transport)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same exchange with nothing but open, raw mode, write, poll and read.
bool ReadPlain(int fd, char* buffer, int count) {
    int received = 0;
    while (received < count) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0) return false;
        const ssize_t n = ::read(fd, buffer + received, static_cast<size_t>(count - received));
        if (n > 0) received += static_cast<int>(n);
    }
    return true;
}

void BM_Read4096PlainLoop(benchmark::State& state) {
    TSimProcess sim(LongReply);
    const int fd = ::open(sim.PortPath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return state.SkipWithError("cannot open the simulator's port");
    termios tio{};
    ::tcgetattr(fd, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(fd, TCSANOW, &tio);
    QByteArray buffer(ReplyBytes, '\0');
    char tail[4];
    static const char command[] = "*GETPROFSET\r\n";
    for (auto _ : state) {
        if (::write(fd, command, sizeof command - 1) != sizeof command - 1 ||
            !ReadPlain(fd, buffer.data(), ReplyBytes) || !ReadPlain(fd, tail, 4)) {
            ::close(fd);
            return state.SkipWithError("reply incomplete");
        }
    }
    ::close(fd);
    state.SetBytesProcessed(state.iterations() * ReplyBytes);
}
BENCHMARK(BM_Read4096PlainLoop)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
