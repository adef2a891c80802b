// USB plug and unplug events.
//
// TComponentUSB listens to the udev monitor for the "tty" and "usb"
// subsystems and raises OnUSBArrival / OnUSBRemove with what the event
// itself carries: the device's sysfs path, its node and its USB ids. Removal
// events are decoded from the event's properties, so they still name the
// adapter after its sysfs entry has gone.
//
// With a sysfs root other than /sys (VELTRAMX_SYSFS, the simulator's fake
// tree) there are no udev events; the component then watches
// <root>/class/tty every PollIntervalMs and raises the same events for tty
// entries that appear or disappear.
//
// The component neither filters by vendor nor removes repeats: one plug-in
// can raise an arrival for the USB device and another for its tty.
#pragma once

#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QSocketNotifier;
class QTimer;
struct udev;
struct udev_monitor;

namespace veltramx {

struct TSerialPortInfo;

enum class TUsbAction { uaArrival, uaRemoval };

struct TUsbDeviceEvent {
    TUsbAction Action = TUsbAction::uaArrival;
    QString Subsystem;           // "tty" or "usb"
    QString DevicePath;          // full sysfs path, e.g. /sys/devices/.../tty/ttyACM0
    QString DevNode;             // e.g. /dev/ttyACM0; may be empty
    std::uint16_t VendorId = 0;  // 0 when the event carries none
    std::uint16_t ProductId = 0;

    bool operator==(const TUsbDeviceEvent&) const = default;
};

// Decodes one udev event from its properties (ACTION, SUBSYSTEM, DEVPATH,
// DEVNAME, DEVTYPE, ID_VENDOR_ID / ID_MODEL_ID, ID_USB_VENDOR_ID /
// ID_USB_MODEL_ID, PRODUCT). Gives an event for "add" and "remove" of a tty or
// of a whole USB device (not of its interfaces); nothing for other actions and
// subsystems. DEVPATH is relative to sysfsRoot.
std::optional<TUsbDeviceEvent> DecodeUdevEvent(const QMap<QString, QString>& properties,
                                               const QString& sysfsRoot = QStringLiteral("/sys"));

// The 4-digit hexadecimal number right after the first Marker in Text
// (case-sensitive); 0 when the marker is missing or the digits are not hex.
int GetHexIdAfter(const QString& marker, const QString& text);

// The tty node of a device given by its sysfs path: the tty itself, or the
// first tty below a USB device or interface. Empty when there is none.
QString GetComPortFromDevicePath(const QString& devicePath);

class TComponentUSB : public QObject {
    Q_OBJECT
public:
    using TPortEvent = std::function<void(TComponentUSB* sender, const TUsbDeviceEvent& event)>;

    static constexpr int PollIntervalMs = 250;

    explicit TComponentUSB(QObject* owner = nullptr);
    TComponentUSB(QObject* owner, const QString& sysfsRoot);
    ~TComponentUSB() override;

    TPortEvent OnUSBArrival() const { return FOnUSBArrival; }
    void SetOnUSBArrival(TPortEvent handler) { FOnUSBArrival = std::move(handler); }
    TPortEvent OnUSBRemove() const { return FOnUSBRemove; }
    void SetOnUSBRemove(TPortEvent handler) { FOnUSBRemove = std::move(handler); }

    // Called with the message of an exception that escaped a handler; the
    // component goes on watching. Unassigned: the message goes to qWarning.
    void SetOnHandlerError(std::function<void(const QString&)> handler) { FOnHandlerError = std::move(handler); }

    // True when a udev monitor or the fake-sysfs watch is running.
    bool IsWatching() const;

private:
    void StartUdevMonitor();
    void StartSysfsWatch();
    void ReceiveUdevEvent();
    void ScanSysfs();
    void Raise(const TUsbDeviceEvent& event);

    QString FSysfsRoot;
    TPortEvent FOnUSBArrival;
    TPortEvent FOnUSBRemove;
    std::function<void(const QString&)> FOnHandlerError;
    udev* FUdev = nullptr;
    udev_monitor* FMonitor = nullptr;
    QSocketNotifier* FNotifier = nullptr;
    QTimer* FSysfsTimer = nullptr;
    QHash<QString, TUsbDeviceEvent> FKnownTtys;
};

}  // namespace veltramx
