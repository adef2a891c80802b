#include "maintenance/MaintenancePorts.h"

#include "device/PortSearch.h"
#include "device/TimeScale.h"
#include "device/UsbIds.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <thread>

namespace veltramx {

namespace {

constexpr int PortPollMs = 100;
constexpr int BootPortPollMs = 150;
// Scaled polls stay above this, so a shrunk wait does not spin on sysfs.
constexpr long long MinPollMs = 10;

bool Stopped(TStopFlag stop) { return stop && stop->load(); }

void PollPause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(std::max(ScaledMs(ms), MinPollMs))); }

bool TimeLeft(const QElapsedTimer& clock, int timeoutMs) { return clock.elapsed() < ScaledMs(timeoutMs); }

}  // namespace

TPortSnapshot SnapshotPorts() {
    TPortSnapshot snapshot;
    for (const QString& port : EnumSerialPorts()) snapshot.insert(port.toUpper());
    return snapshot;
}

QString WaitForNewPort(const TPortSnapshot& snapshot, const QString& oldPort, int timeoutMs, TStopFlag stop) {
    QElapsedTimer clock;
    clock.start();
    do {
        for (const QString& port : EnumSerialPorts()) {
            if (port.compare(oldPort, Qt::CaseInsensitive) != 0 && !snapshot.contains(port.toUpper())) return port;
        }
        PollPause(PortPollMs);
    } while (TimeLeft(clock, timeoutMs) && !Stopped(stop));
    return {};
}

bool WaitPortGone(const QString& port, int timeoutMs, TStopFlag stop) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (!EnumSerialPorts().contains(port, Qt::CaseInsensitive)) return true;
        PollPause(PortPollMs);
        if (!TimeLeft(clock, timeoutMs) || Stopped(stop)) return false;
    }
}

QString FindBootPort(const TPortSnapshot& snapshot, const QString& oldPort, int timeoutMs, TStopFlag stop) {
    QElapsedTimer clock;
    clock.start();
    do {
        QStringList bootPorts;
        GetComPortsByVidPid(QLatin1String(usb::VendorText), QLatin1String(usb::BootloaderText), bootPorts);
        if (!bootPorts.isEmpty()) return bootPorts.first();
        const QString fresh = WaitForNewPort(snapshot, oldPort, 0, stop);
        if (!fresh.isEmpty()) return fresh;
        PollPause(BootPortPollMs);
    } while (TimeLeft(clock, timeoutMs) && !Stopped(stop));
    return {};
}

}  // namespace veltramx
