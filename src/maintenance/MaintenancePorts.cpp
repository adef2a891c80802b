/*
 * Polls the system's serial port lists to follow the adapter while its port disappears and
 * reappears, either under the application's or the bootloader's USB ids or as any new name. A
 * caller takes SnapshotPorts before the command that makes the adapter leave, then hands the
 * snapshot to the waits, which compare upper-cased names against it. Each wait loops on a
 * QElapsedTimer and sleeps between looks through PollPause. It ends on a match, on the scaled
 * time-out, or when the stop flag is set.
 */
#include "maintenance/MaintenancePorts.h"

#include "device/PortSearch.h"
#include "device/TimeScale.h"
#include "device/UsbIds.h"
#include "maintenance/MaintenanceTexts.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <thread>

namespace veltramx {

namespace {

// Pauses between looks in unscaled ms; each one is scaled and then raised to at least MinPollMs.
constexpr int PortPollMs = 100;
constexpr int BootPortPollMs = 150;
// Scaled polls stay above this, so a shrunk wait does not spin on sysfs.
constexpr long long MinPollMs = 10;

// A null flag means the wait cannot be stopped early and runs until it succeeds or times out.
bool Stopped(TStopFlag stop) { return stop && stop->load(); }

// Example: if ScaledMs turned 100 into 2, the sleep would still be 10 ms.
void PollPause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(std::max(ScaledMs(ms), MinPollMs))); }

// The time-out is scaled here, so callers pass real, unscaled ms. Callers passing 0 rely on the
// do-while form of the loops for their one look.
bool TimeLeft(const QElapsedTimer& clock, int timeoutMs) { return clock.elapsed() < ScaledMs(timeoutMs); }

// Ports with the adapter's vendor id and the given product id, both given as text.
QStringList PortsWithIds(const char* product) {
    QStringList ports;
    GetComPortsByVidPid(QLatin1String(usb::VendorText), QLatin1String(product), ports);
    return ports;
}

}  // namespace

TPortSnapshot SnapshotPorts() {
    TPortSnapshot snapshot;
    // Upper-casing here matches the toUpper lookups in the waits, so a name listed in another
    // letter case still counts as known.
    for (const QString& port : EnumSerialPorts()) snapshot.insert(port.toUpper());
    return snapshot;
}

QString WaitForNewPort(const TPortSnapshot& snapshot, const QString& oldPort, int timeoutMs, TStopFlag stop) {
    QElapsedTimer clock;
    clock.start();
    do {
        for (const QString& port : EnumSerialPorts()) {
            // oldPort is excluded by name as well as through the snapshot, so it is skipped even
            // when the snapshot lacks it.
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
        // The port is checked before the first pause, so one already gone returns true at once.
        // The time is checked only after a pause, so a zero time-out gives one look and one pause.
        if (!EnumSerialPorts().contains(port, Qt::CaseInsensitive)) return true;
        PollPause(PortPollMs);
        if (!TimeLeft(clock, timeoutMs) || Stopped(stop)) return false;
    }
}

QString FindBootPort(const TPortSnapshot& snapshot, const QString& oldPort, int timeoutMs, TStopFlag stop) {
    QElapsedTimer clock;
    clock.start();
    do {
        // Bootloader ids win over any new port; the first bootloader port listed is taken even if
        // it was in the snapshot.
        const QStringList bootPorts = PortsWithIds(usb::BootloaderText);
        if (!bootPorts.isEmpty()) return bootPorts.first();
        // A time-out of 0 makes WaitForNewPort look once, but it still pauses PortPollMs before it
        // returns empty. A round without a match therefore lasts at least both pauses.
        const QString fresh = WaitForNewPort(snapshot, oldPort, 0, stop);
        if (!fresh.isEmpty()) return fresh;
        PollPause(BootPortPollMs);
    } while (TimeLeft(clock, timeoutMs) && !Stopped(stop));
    return {};
}

QString WaitForApplicationPort(const TPortSnapshot& snapshot, const QString& oldPort, int timeoutMs, TStopFlag stop) {
    QElapsedTimer clock;
    clock.start();
    do {
        const QStringList ports = PortsWithIds(usb::ApplicationText);
        for (const QString& port : ports) {
            // A new application port is preferred over the old name.
            if (!snapshot.contains(port.toUpper())) return port;
        }
        // The old name is returned only while it carries the application ids; a bootloader or
        // another device that takes that name does not count.
        if (ports.contains(oldPort, Qt::CaseInsensitive)) return oldPort;
        PollPause(PortPollMs);
    } while (TimeLeft(clock, timeoutMs) && !Stopped(stop));
    return {};
}

TAdapterPresence FindAdapterNow() {
    // Takes the first port in list order that has the vendor id and one of the two known product
    // ids; other products of the vendor are skipped.
    for (const TSerialPortInfo& port : ListSerialPorts()) {
        if (port.VendorId != usb::VendorId) continue;
        if (port.ProductId == usb::ApplicationProductId) return {TAdapterPresence::apApplication, port.Node};
        if (port.ProductId == usb::BootloaderProductId) return {TAdapterPresence::apBootloader, port.Node};
    }
    // The default value is apNone with an empty port.
    return {};
}

QString AdapterPresenceText(const TAdapterPresence& presence) {
    switch (presence.Mode) {
    case TAdapterPresence::apApplication:
        return TMaintenanceText::tr("The adapter runs its application on %1.").arg(presence.Port);
    case TAdapterPresence::apBootloader:
        return TMaintenanceText::tr(
                   "The adapter is in its bootloader on %1: start the firmware update again, it finds "
                   "the bootloader by itself.")
            .arg(presence.Port);
    // apNone breaks out to the shared text below, which also covers any value outside the enum.
    case TAdapterPresence::apNone: break;
    }
    return TMaintenanceText::tr("The adapter is not to be found: unplug it and plug it in again.");
}

}  // namespace veltramx
