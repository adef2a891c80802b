// Port search over a fake sysfs tree; the adapter's entries come from the
// simulator, so the probe-open meets a real pseudo-terminal.
#include "FakeSysfsTree.h"
#include "device/PortSearch.h"
#include "device/SerialPortHelper.h"
#include "support/QtApp.h"
#include "support/SimProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace veltramx {
namespace {

using test::TSimProcess;

QString SysfsOf(const test::TempDir& dir) { return QString::fromStdString(dir.Path().string()); }

// Seeds the list with a dummy entry, so each comparison also proves that GetComPortsByVidPid
// replaces the list instead of appending to it. The vendor id is fixed and only the product id
// varies.
QStringList Search(const QString& pid, const QString& root) {
    QStringList ports{"left over"};
    GetComPortsByVidPid("1F26", pid, ports, root);
    return ports;
}

// The simulator registers its pseudo-terminal in the given sysfs tree. Vendor ids match in either
// letter case, and the other product id finds nothing.
TEST(PortSearch, FindsTheAdapterByItsIds) {
    test::TempDir sysfs;
    TSimProcess sim({"--sysfs", SysfsOf(sysfs)});
    EXPECT_EQ(Search("8015", SysfsOf(sysfs)), QStringList{sim.PortPath()});
    EXPECT_EQ(Search("8016", SysfsOf(sysfs)), QStringList{}) << "the application is not the bootloader";
    QStringList lowerCase;
    GetComPortsByVidPid("1f26", "8015", lowerCase, SysfsOf(sysfs));
    EXPECT_EQ(lowerCase, QStringList{sim.PortPath()});
}

TEST(PortSearch, FindsTheBootloaderOnlyAsTheBootloader) {
    test::TempDir sysfs;
    TSimProcess sim({"--sysfs", SysfsOf(sysfs), "--bootloader"});
    EXPECT_EQ(Search("8016", SysfsOf(sysfs)), QStringList{sim.PortPath()});
    EXPECT_EQ(Search("8015", SysfsOf(sysfs)), QStringList{});
}

TEST(PortSearch, FollowsTheAdapterIntoTheBootloader) {
    test::TempDir sysfs;
    // With a re-enumeration delay of 20, the update command makes the simulator vanish and then
    // reappear under product 8016 on a new port. The search under 8016 finds only that port.
    TSimProcess sim({"--sysfs", SysfsOf(sysfs), "--reenum-delay", "20"});
    TSerialPortHelper port;
    port.SetPortName(sim.PortPath());
    ASSERT_TRUE(port.OpenPort());
    ASSERT_TRUE(port.WriteString("*APP_UPDATE\r\n"));
    ASSERT_TRUE(sim.WaitGone());
    const QString bootPort = sim.WaitForPort();
    ASSERT_FALSE(bootPort.isEmpty());
    EXPECT_EQ(Search("8016", SysfsOf(sysfs)), QStringList{bootPort});
    EXPECT_EQ(Search("8015", SysfsOf(sysfs)), QStringList{});
}

// A port held open by this process is left out and returns once it is closed. A sysfs entry whose
// DEVNAME names a node that does not exist is left out too.
TEST(PortSearch, LeavesOutStaleEntriesAndPortsInUse) {
    test::TempDir sysfs;
    TSimProcess sim({"--sysfs", SysfsOf(sysfs)});
    TSerialPortHelper port;
    port.SetPortName(sim.PortPath());
    ASSERT_TRUE(port.OpenPort());
    EXPECT_EQ(Search("8015", SysfsOf(sysfs)), QStringList{}) << "held open by this transport";
    port.ClosePort();
    EXPECT_EQ(Search("8015", SysfsOf(sysfs)), QStringList{sim.PortPath()});

    test::TFakeSysfsTree tree;
    tree.AddUsbTty("ttyACM7", "/nonexistent/ttyACM7", 0x1F26, 0x8015);
    EXPECT_EQ(Search("8015", tree.Root()), QStringList{}) << "its node is gone";
}

TEST(PortSearch, EnumeratesEverySerialPort) {
    test::TFakeSysfsTree tree;
    tree.AddUsbTty("ttyACM0", "ttyACM0", 0x1F26, 0x8015);
    tree.AddUsbTty("ttyUSB0", "ttyUSB0", 0x0403, 0x6001);
    tree.AddPlainTty("ttyS0");
    tree.AddVirtualTty("tty1");
    // The list comes back sorted by path, bare DEVNAME values gain /dev/, and tty1 is omitted
    // because it has no device link.
    EXPECT_EQ(EnumSerialPorts(tree.Root()), (QStringList{"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyUSB0"}));

    // ListSerialPorts keeps the same order, so ports[0] is ttyACM0 and ports[1] is ttyS0.
    const QList<TSerialPortInfo> ports = ListSerialPorts(tree.Root());
    ASSERT_EQ(ports.size(), 3);
    EXPECT_EQ(ports[0].VendorId, 0x1F26);
    EXPECT_EQ(ports[0].ProductId, 0x8015);
    EXPECT_EQ(ports[1].VendorId, 0) << "not on USB";
}

TEST(PortSearch, EnvironmentChoosesTheSysfsRoot) {
    // Unsetting VELTRAMX_SYSFS gives /sys, and setting it overrides that default. The variable is
    // unset again at the end so later tests see the default.
    qunsetenv("VELTRAMX_SYSFS");
    EXPECT_EQ(SysfsRoot(), "/sys");
    qputenv("VELTRAMX_SYSFS", "/tmp/fake-sys");
    EXPECT_EQ(SysfsRoot(), "/tmp/fake-sys");
    qunsetenv("VELTRAMX_SYSFS");
}

TEST(PortSearch, ReconnectFindsTheAdapter) {
    test::TempDir sysfs;
    TSimProcess sim({"--sysfs", SysfsOf(sysfs)});
    // Reconnect searches the root named by the environment. When it finds nothing it returns false
    // and keeps the earlier port name.
    qputenv("VELTRAMX_SYSFS", SysfsOf(sysfs).toLocal8Bit());
    TSerialPortHelper port;
    EXPECT_TRUE(port.Reconnect());
    EXPECT_EQ(port.PortName(), sim.PortPath());
    qputenv("VELTRAMX_SYSFS", (SysfsOf(sysfs) + "/missing").toLocal8Bit());
    EXPECT_FALSE(port.Reconnect());
    EXPECT_EQ(port.PortName(), sim.PortPath()) << "unchanged when nothing was found";
    qunsetenv("VELTRAMX_SYSFS");
}

}  // namespace
}  // namespace veltramx
