// Decoding of udev events, the id and node helpers, and the hot-plug watch
// of a fake sysfs tree with the simulator coming and going.
#include "FakeSysfsTree.h"
#include "device/UsbMonitor.h"
#include "support/QtApp.h"
#include "support/SimProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QList>

namespace veltramx {
namespace {

using Properties = QMap<QString, QString>;

// One table row: a description, the udev properties, and the decoded event, or nullopt when the
// event is ignored.
struct DecodeCase {
    const char* What;
    Properties Event;
    std::optional<TUsbDeviceEvent> Expected;
};

// Builds the expected event with its fields in the order action, subsystem, device path, node,
// vendor, product.
TUsbDeviceEvent Event(TUsbAction action, const char* subsystem, const char* path, const char* node,
                      std::uint16_t vendor, std::uint16_t product) {
    return {action, subsystem, path, node, vendor, product};
}

constexpr auto Arrival = TUsbAction::uaArrival;
constexpr auto Removal = TUsbAction::uaRemoval;
// The tty path lies below UsbPath, as a tty interface sits below its USB device in sysfs.
const char* const TtyPath = "/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/tty/ttyACM0";
const char* const UsbPath = "/devices/pci0000:00/0000:00:14.0/usb1/1-2";

// As the rows show, DEVPATH gains a /sys prefix and a bare DEVNAME gains /dev/, while missing ones
// stay empty. Ids come from ID_VENDOR_ID and ID_MODEL_ID, from the ID_USB_ names, or, for a
// usb_device, from the first two fields of PRODUCT. Missing or non-hex ids give 0. A
// usb_interface, a "change" action and any other subsystem decode to nullopt.
TEST(UsbEventDecoding, Table) {
    const QString tty = QString("/sys") + TtyPath;
    const QString usb = QString("/sys") + UsbPath;
    const DecodeCase cases[] = {
        {"the adapter's tty arrives",
         {{"ACTION", "add"},
          {"SUBSYSTEM", "tty"},
          {"DEVPATH", TtyPath},
          {"DEVNAME", "/dev/ttyACM0"},
          {"ID_VENDOR_ID", "1f26"},
          {"ID_MODEL_ID", "8015"}},
         Event(Arrival, "tty", qPrintable(tty), "/dev/ttyACM0", 0x1F26, 0x8015)},
        {"the adapter's tty goes, ids from the newer property names",
         {{"ACTION", "remove"},
          {"SUBSYSTEM", "tty"},
          {"DEVPATH", TtyPath},
          {"DEVNAME", "ttyACM0"},
          {"ID_USB_VENDOR_ID", "1f26"},
          {"ID_USB_MODEL_ID", "8015"}},
         Event(Removal, "tty", qPrintable(tty), "/dev/ttyACM0", 0x1F26, 0x8015)},
        {"the adapter's USB device arrives",
         {{"ACTION", "add"},
          {"SUBSYSTEM", "usb"},
          {"DEVTYPE", "usb_device"},
          {"DEVPATH", UsbPath},
          {"DEVNAME", "/dev/bus/usb/001/007"},
          {"PRODUCT", "1f26/8015/100"}},
         Event(Arrival, "usb", qPrintable(usb), "/dev/bus/usb/001/007", 0x1F26, 0x8015)},
        {"the bootloader's USB device goes",
         {{"ACTION", "remove"},
          {"SUBSYSTEM", "usb"},
          {"DEVTYPE", "usb_device"},
          {"DEVPATH", UsbPath},
          {"PRODUCT", "1f26/8016/100"}},
         Event(Removal, "usb", qPrintable(usb), "", 0x1F26, 0x8016)},
        {"a device of another vendor is reported with its ids",
         {{"ACTION", "add"},
          {"SUBSYSTEM", "tty"},
          {"DEVPATH", "/devices/x/ttyUSB0"},
          {"DEVNAME", "/dev/ttyUSB0"},
          {"ID_VENDOR_ID", "0403"},
          {"ID_MODEL_ID", "6001"}},
         Event(Arrival, "tty", "/sys/devices/x/ttyUSB0", "/dev/ttyUSB0", 0x0403, 0x6001)},
        {"an event without ids",
         {{"ACTION", "add"}, {"SUBSYSTEM", "tty"}, {"DEVPATH", "/devices/virtual/tty/ttyS4"}, {"DEVNAME", "ttyS4"}},
         Event(Arrival, "tty", "/sys/devices/virtual/tty/ttyS4", "/dev/ttyS4", 0, 0)},
        {"ids that are not hexadecimal",
         {{"ACTION", "add"}, {"SUBSYSTEM", "tty"}, {"ID_VENDOR_ID", "1g26"}, {"ID_MODEL_ID", ""}},
         Event(Arrival, "tty", "", "", 0, 0)},
        {"an interface of a USB device is not the device",
         {{"ACTION", "add"}, {"SUBSYSTEM", "usb"}, {"DEVTYPE", "usb_interface"}, {"PRODUCT", "1f26/8015/100"}},
         std::nullopt},
        {"a change is neither arrival nor removal",
         {{"ACTION", "change"}, {"SUBSYSTEM", "tty"}, {"ID_VENDOR_ID", "1f26"}, {"ID_MODEL_ID", "8015"}},
         std::nullopt},
        {"another subsystem", {{"ACTION", "add"}, {"SUBSYSTEM", "block"}}, std::nullopt},
    };
    for (const DecodeCase& c : cases) EXPECT_EQ(DecodeUdevEvent(c.Event), c.Expected) << c.What;
}

// The marker match is case-sensitive. The id is read from the characters after the marker:
// "VID_12" at the end of the text gives 0x12, but a non-hex character among the digits, as in
// 1F2G, gives 0. A lower-case marker, a missing marker or no digits also give 0.
TEST(UsbEventDecoding, HexIdAfterMarker) {
    const struct {
        const char* Marker;
        const char* Text;
        int Expected;
    } cases[] = {
        {"VID_", R"(\\?\USB#VID_1F26&PID_8015#6&1a2b#{86e0d1e0-8089-11d0-9ce4-08003e301f73})", 0x1F26},
        {"PID_", R"(\\?\USB#VID_1F26&PID_8015#6&1a2b#{86e0d1e0})", 0x8015},
        {"VID_", R"(\\?\usb#vid_1f26&pid_8015#6)", 0},
        {"VID_", "ends in VID_12", 0x12},
        {"VID_", "VID_1F2G", 0},
        {"VID_", "no marker here", 0},
        {"VID_", "COM5", 0},
        {"VID_", "VID_", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(GetHexIdAfter(c.Marker, c.Text), c.Expected) << c.Text;
}

TEST(UsbEventDecoding, TtyNodeOfADevice) {
    test::TFakeSysfsTree tree;
    // The node is found from the tty directory, from its USB device directory and from the
    // interface below that device. A missing path or an empty one gives an empty string.
    const QString tty = tree.AddUsbTty("ttyACM3", "ttyACM3", 0x1F26, 0x8015);
    const QString usbDevice = tree.Root() + "/devices/usb-ttyACM3/1-1";
    EXPECT_EQ(GetComPortFromDevicePath(tty), "/dev/ttyACM3");
    EXPECT_EQ(GetComPortFromDevicePath(usbDevice), "/dev/ttyACM3");
    EXPECT_EQ(GetComPortFromDevicePath(usbDevice + "/1-1:1.0"), "/dev/ttyACM3");
    EXPECT_EQ(GetComPortFromDevicePath(tree.Root() + "/devices/missing"), "");
    EXPECT_EQ(GetComPortFromDevicePath(""), "");
}

TEST(UsbMonitor, WatchesAFakeSysfsTree) {
    test::QtApp();
    test::TempDir sysfs;
    const QString root = QString::fromStdString(sysfs.Path().string());
    // The monitor is built with no parent and watches the given root. IsWatching must already be
    // true before the simulator starts, or its arrival would go unseen.
    TComponentUSB monitor(nullptr, root);
    ASSERT_TRUE(monitor.IsWatching());
    QList<TUsbDeviceEvent> events;
    monitor.SetOnUSBArrival([&](TComponentUSB*, const TUsbDeviceEvent& e) { events.append(e); });
    monitor.SetOnUSBRemove([&](TComponentUSB*, const TUsbDeviceEvent& e) { events.append(e); });

    test::TSimProcess sim({"--sysfs", root, "--reenum-delay", "600"});
    // Events are delivered only while the Qt event loop runs, which ProcessEventsUntil does.
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return events.size() == 1; }));
    EXPECT_EQ(events[0].Action, TUsbAction::uaArrival);
    EXPECT_EQ(events[0].DevNode, sim.PortPath());
    EXPECT_EQ(events[0].VendorId, 0x1F26);
    EXPECT_EQ(events[0].ProductId, 0x8015);
    // The event's device path leads back to the same port node.
    EXPECT_EQ(GetComPortFromDevicePath(events[0].DevicePath), sim.PortPath());

    const QString oldPort = sim.PortPath();
    // The restart yields a removal and then an arrival. The removal reports the node and ids seen
    // at arrival.
    ASSERT_TRUE(sim.Control("restart"));
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return events.size() == 3; }));
    EXPECT_EQ(events[1].Action, TUsbAction::uaRemoval);
    EXPECT_EQ(events[1].DevNode, oldPort);
    EXPECT_EQ(events[1].ProductId, 0x8015) << "ids of a removal come from what was seen";
    EXPECT_EQ(events[2].Action, TUsbAction::uaArrival);
    EXPECT_EQ(events[2].DevNode, sim.WaitForPort());
}

TEST(UsbMonitor, AHandlerErrorDoesNotStopTheWatch) {
    test::QtApp();
    test::TempDir sysfs;
    const QString root = QString::fromStdString(sysfs.Path().string());
    TComponentUSB monitor(nullptr, root);
    QStringList errors;
    monitor.SetOnHandlerError([&](const QString& message) { errors.append(message); });
    // The arrival handler's exception is passed to SetOnHandlerError as its message text. The
    // watch goes on and still delivers the later removal to the other handler.
    monitor.SetOnUSBArrival([](TComponentUSB*, const TUsbDeviceEvent&) { throw std::runtime_error("handler failed"); });
    int removals = 0;
    monitor.SetOnUSBRemove([&](TComponentUSB*, const TUsbDeviceEvent&) { ++removals; });
    {
        // The inner scope destroys the simulator, which produces the removal awaited below.
        test::TSimProcess sim({"--sysfs", root});
        ASSERT_TRUE(test::ProcessEventsUntil([&] { return !errors.isEmpty(); }));
    }
    EXPECT_TRUE(test::ProcessEventsUntil([&] { return removals == 1; }));
    EXPECT_EQ(errors, QStringList{"handler failed"});
}

}  // namespace
}  // namespace veltramx
