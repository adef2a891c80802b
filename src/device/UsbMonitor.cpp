/*
 * Turns USB and tty hot-plug activity into arrival and removal events, and finds a device's ids
 * and tty node from udev properties or sysfs. Against the real /sys, TComponentUSB reads udev
 * monitor events through a socket notifier and decodes each one with DecodeUdevEvent. Against any
 * other root it polls ListSerialPorts on a timer and compares the result with the entries it saw
 * last. Both paths end in Raise, which picks the handler and catches its exceptions.
 */
#include "device/UsbMonitor.h"

#include "device/PortSearch.h"

#include <QDebug>
#include <QDir>
#include <QSocketNotifier>
#include <QTimer>

#include <libudev.h>

#include <algorithm>
#include <filesystem>

namespace veltramx {
namespace fs = std::filesystem;

namespace {

// Accepts either case, with or without leading zeros. Empty or non-hex text, or a value above
// 0xFFFF, gives 0: "abc" gives 0x0ABC, "12345" gives 0.
std::uint16_t HexId(const QString& text) {
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    return ok && value <= 0xFFFF ? static_cast<std::uint16_t>(value) : 0;
}

QString FirstOf(const QMap<QString, QString>& properties, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const QString value = properties.value(QLatin1String(key));
        if (!value.isEmpty()) return value;
    }
    return {};
}

// udev may give DEVNAME without /dev: "ttyACM0" becomes "/dev/ttyACM0", while an absolute or empty
// name stays as it is.
QString NormalisedNode(const QString& devName) {
    if (devName.isEmpty() || devName.startsWith(QLatin1Char('/'))) return devName;
    return QStringLiteral("/dev/") + devName;
}

bool IsHexDigit(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// Every polled event is built here, so an unchanged tty entry gives equal events in two scans and
// ScanSysfs can spot a change with ==.
TUsbDeviceEvent TtyEvent(const TSerialPortInfo& port, TUsbAction action) {
    TUsbDeviceEvent event;
    event.Action = action;
    event.Subsystem = QStringLiteral("tty");
    event.DevicePath = port.SysfsPath;
    event.DevNode = port.Node;
    event.VendorId = port.VendorId;
    event.ProductId = port.ProductId;
    return event;
}

}  // namespace

std::optional<TUsbDeviceEvent> DecodeUdevEvent(const QMap<QString, QString>& properties, const QString& sysfsRoot) {
    TUsbDeviceEvent event;
    const QString action = properties.value(QStringLiteral("ACTION"));
    if (action == QLatin1String("add")) {
        event.Action = TUsbAction::uaArrival;
    } else if (action == QLatin1String("remove")) {
        event.Action = TUsbAction::uaRemoval;
    } else {
        return std::nullopt;
    }
    event.Subsystem = properties.value(QStringLiteral("SUBSYSTEM"));
    // A USB device's interfaces come under the same subsystem with another DEVTYPE. Only the whole
    // device passes, so one plug-in gives one usb event.
    if (event.Subsystem == QLatin1String("usb")) {
        if (properties.value(QStringLiteral("DEVTYPE")) != QLatin1String("usb_device")) return std::nullopt;
    } else if (event.Subsystem != QLatin1String("tty")) {
        return std::nullopt;
    }
    const QString devPath = properties.value(QStringLiteral("DEVPATH"));
    if (!devPath.isEmpty()) event.DevicePath = sysfsRoot + devPath;
    event.DevNode = NormalisedNode(properties.value(QStringLiteral("DEVNAME")));

    QString vendor = FirstOf(properties, {"ID_VENDOR_ID", "ID_USB_VENDOR_ID"});
    QString product = FirstOf(properties, {"ID_MODEL_ID", "ID_USB_MODEL_ID"});
    // The kernel's own property of a USB device: vendor/product/release, in hex.
    const QStringList productField = properties.value(QStringLiteral("PRODUCT")).split(QLatin1Char('/'));
    // PRODUCT is used only when no ID_ vendor property exists, and then it sets both ids:
    // "abc/12/100" gives 0x0ABC and 0x0012. An absent PRODUCT splits into one empty field and is
    // skipped.
    if (vendor.isEmpty() && productField.size() >= 2) {
        vendor = productField[0];
        product = productField[1];
    }
    event.VendorId = HexId(vendor);
    event.ProductId = HexId(product);
    return event;
}

// Up to four characters are taken. With marker "VID_", "XVID_0A1B&" gives 0x0A1B (2587) and
// "XVID_0A1G" gives 0. Near the end of the text the shorter run that remains is parsed, and a
// marker at the very end gives 0.
int GetHexIdAfter(const QString& marker, const QString& text) {
    const qsizetype at = text.indexOf(marker, 0, Qt::CaseSensitive);
    if (at < 0) return 0;
    const QString digits = text.mid(at + marker.size(), 4);
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), IsHexDigit)) return 0;
    return digits.toInt(nullptr, 16);
}

QString GetComPortFromDevicePath(const QString& devicePath) {
    if (devicePath.isEmpty()) return {};
    std::error_code error;
    const fs::path start = devicePath.toStdString();
    if (!fs::is_directory(start, error)) return {};
    if (start.parent_path().filename() == "tty" && fs::exists(start / "uevent", error))
        return ReadTtyEntry(devicePath).Node;
    // A USB device or interface: its ttys sit in <interface>/tty/<name>.
    std::vector<fs::path> ttys;
    fs::recursive_directory_iterator it(start, fs::directory_options::skip_permission_denied, error);
    for (fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
        // Symlinks are not followed, since sysfs links such as driver and subsystem lead out of
        // the device's own tree. Entries more than four levels down are skipped, which still
        // reaches <interface>/tty/<name>.
        if (it.depth() > 3 || it->is_symlink(error)) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->path().parent_path().filename() == "tty" && fs::exists(it->path() / "uevent", error))
            ttys.push_back(it->path());
    }
    if (ttys.empty()) return {};
    // Directory order is not fixed, so the first path in character order is taken; ttyACM10 sorts
    // before ttyACM2.
    std::sort(ttys.begin(), ttys.end());
    return ReadTtyEntry(QString::fromStdString(ttys.front().string())).Node;
}

TComponentUSB::TComponentUSB(QObject* owner) : TComponentUSB(owner, SysfsRoot()) {}

TComponentUSB::TComponentUSB(QObject* owner, const QString& sysfsRoot) : QObject(owner), FSysfsRoot(sysfsRoot) {
    // cleanPath lets "/sys/" count as well. A failed udev setup does not fall back to polling;
    // IsWatching then reports false.
    if (QDir::cleanPath(sysfsRoot) == QLatin1String("/sys"))
        StartUdevMonitor();
    else
        StartSysfsWatch();
}

TComponentUSB::~TComponentUSB() {
    // The notifier goes first, so it no longer watches the monitor's socket when the monitor is
    // released.
    delete FNotifier;
    if (FMonitor) udev_monitor_unref(FMonitor);
    if (FUdev) udev_unref(FUdev);
}

bool TComponentUSB::IsWatching() const { return FNotifier != nullptr || FSysfsTimer != nullptr; }

void TComponentUSB::StartUdevMonitor() {
    FUdev = udev_new();
    if (!FUdev) return;
    // The "udev" source sends events after udev's rules have run, so they carry properties such as
    // ID_VENDOR_ID.
    FMonitor = udev_monitor_new_from_netlink(FUdev, "udev");
    if (!FMonitor) return;
    udev_monitor_filter_add_match_subsystem_devtype(FMonitor, "tty", nullptr);
    udev_monitor_filter_add_match_subsystem_devtype(FMonitor, "usb", "usb_device");
    if (udev_monitor_enable_receiving(FMonitor) < 0) return;
    FNotifier = new QSocketNotifier(udev_monitor_get_fd(FMonitor), QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TComponentUSB::ReceiveUdevEvent);
}

void TComponentUSB::ReceiveUdevEvent() {
    udev_device* device = udev_monitor_receive_device(FMonitor);
    if (!device) return;
    // The strings belong to the udev device, so they are copied before the device is released.
    QMap<QString, QString> properties;
    for (udev_list_entry* entry = udev_device_get_properties_list_entry(device); entry;
         entry = udev_list_entry_get_next(entry)) {
        properties.insert(QString::fromLocal8Bit(udev_list_entry_get_name(entry)),
                          QString::fromLocal8Bit(udev_list_entry_get_value(entry)));
    }
    udev_device_unref(device);
    if (const auto event = DecodeUdevEvent(properties, FSysfsRoot)) Raise(*event);
}

void TComponentUSB::StartSysfsWatch() {
    // The ttys present at start form the baseline and are not reported as arrivals.
    for (const TSerialPortInfo& port : ListSerialPorts(FSysfsRoot))
        FKnownTtys.insert(port.Name, TtyEvent(port, TUsbAction::uaArrival));
    FSysfsTimer = new QTimer(this);
    FSysfsTimer->setInterval(PollIntervalMs);
    connect(FSysfsTimer, &QTimer::timeout, this, &TComponentUSB::ScanSysfs);
    FSysfsTimer->start();
}

void TComponentUSB::ScanSysfs() {
    // Entries are keyed by port name. A known entry that is gone or changed raises a removal, and
    // a new or changed one raises an arrival, with removals first: known {ttyACM0} and present
    // {ttyACM1} give a removal of ttyACM0, then an arrival of ttyACM1.
    QHash<QString, TUsbDeviceEvent> present;
    for (const TSerialPortInfo& port : ListSerialPorts(FSysfsRoot))
        present.insert(port.Name, TtyEvent(port, TUsbAction::uaArrival));
    // Compare first, raise afterwards: a handler may take its time.
    QList<TUsbDeviceEvent> events;
    for (auto it = FKnownTtys.cbegin(); it != FKnownTtys.cend(); ++it) {
        // A missing name yields a default event. It never equals a stored event, because a stored
        // event's Subsystem is always "tty".
        if (present.value(it.key()) == it.value()) continue;
        TUsbDeviceEvent removal = it.value();
        removal.Action = TUsbAction::uaRemoval;
        events.append(removal);
    }
    for (auto it = present.cbegin(); it != present.cend(); ++it) {
        if (FKnownTtys.value(it.key()) != it.value()) events.append(it.value());
    }
    // The baseline is replaced before any handler runs, so a scan started from inside a handler
    // compares against the new state and does not repeat these events.
    FKnownTtys = present;
    for (const TUsbDeviceEvent& event : events) Raise(event);
}

void TComponentUSB::Raise(const TUsbDeviceEvent& event) {
    const TPortEvent& handler = event.Action == TUsbAction::uaArrival ? FOnUSBArrival : FOnUSBRemove;
    if (!handler) return;
    try {
        TPortEvent call = handler;  // the handler may replace itself
        call(this, event);
    } catch (const std::exception& e) {
        if (FOnHandlerError)
            FOnHandlerError(QString::fromLocal8Bit(e.what()));
        else
            qWarning("USB event handler failed: %s", e.what());
    } catch (...) {
        if (FOnHandlerError)
            FOnHandlerError(QStringLiteral("unknown error"));
        else
            qWarning("USB event handler failed");
    }
}

}  // namespace veltramx
