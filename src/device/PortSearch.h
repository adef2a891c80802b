// Finding serial ports in sysfs.
//
// Every tty with a "device" link under <sysfs>/class/tty is a serial port; its
// node is DEVNAME of its uevent under /dev, and the USB ids come from the
// nearest ancestor of the device that has idVendor and idProduct. The sysfs
// root defaults to /sys; the environment variable VELTRAMX_SYSFS overrides it
// (the simulator publishes its port in such a fake tree).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace veltramx {

// VELTRAMX_SYSFS when set and not empty, else "/sys".
QString SysfsRoot();

struct TSerialPortInfo {
    QString Name;                // entry under class/tty, e.g. ttyACM0
    QString SysfsPath;           // canonical path of that entry
    QString Node;                // e.g. /dev/ttyACM0
    std::uint16_t VendorId = 0;  // 0 when the port is not on USB
    std::uint16_t ProductId = 0;
};

// Every serial port that exists now, in use or not, sorted by name.
QList<TSerialPortInfo> ListSerialPorts(const QString& sysfsRoot = SysfsRoot());

// The nodes of ListSerialPorts.
QStringList EnumSerialPorts(const QString& sysfsRoot = SysfsRoot());

// Fills list with the nodes of the ports whose USB ids are VID and PID
// (hexadecimal text as in UsbIds.h; letter case does not matter) and
// that can be opened right now: a stale entry whose node is gone, or a port
// that this or another program holds open, is not listed.
void GetComPortsByVidPid(const QString& vid, const QString& pid, QStringList& list,
                         const QString& sysfsRoot = SysfsRoot());

// The facts of one class/tty entry, or of a tty directory elsewhere in sysfs.
TSerialPortInfo ReadTtyEntry(const QString& ttyDir);

// True when the node opens now as this transport would open it and nobody
// holds it; the probe handle is closed at once.
bool ProbeOpen(const QString& node);

}  // namespace veltramx
