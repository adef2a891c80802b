/*
 * Builds a fake sysfs tree that makes a pseudo-terminal look like a USB serial port, and removes
 * it again. Publish first withdraws any earlier entry, so each object keeps at most one entry. The
 * entry is a device directory with vendor and product files and uevents, plus relative symlinks
 * from the tty to its interface and from class/tty to the tty. Withdraw undoes both and can be
 * called any number of times.
 */
#include "FakeSysfs.h"

#include "device/UsbIds.h"

#include <cstdio>
#include <fstream>

#include <unistd.h>

namespace veltramx::sim {
namespace fs = std::filesystem;

namespace {

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::trunc);
    out << text;
}

}  // namespace

void TFakeSysfs::Publish(int ptsNumber, std::uint16_t productId, const std::string& node) {
    Withdraw();
    char product[8];
    // Four lowercase hex digits, e.g. product id 0x1a gives "001a"; eight bytes hold those and the
    // terminator.
    std::snprintf(product, sizeof product, "%04x", productId);
    const std::string name = "ttyVMX" + std::to_string(ptsNumber);
    // The process id and a counter that grows on every publish give each re-enumeration a fresh
    // directory.
    FDeviceDir = FRoot / "devices" / ("veltramx-sim-" + std::to_string(::getpid()) + "-" + std::to_string(++FCount));
    const fs::path usbDevice = FDeviceDir / "usb1" / "1-1";
    const fs::path tty = usbDevice / "1-1:1.0" / "tty" / name;
    fs::create_directories(tty);
    char vendor[8];
    std::snprintf(vendor, sizeof vendor, "%04x", usb::VendorId);
    WriteText(usbDevice / "idVendor", std::string(vendor) + "\n");
    WriteText(usbDevice / "idProduct", std::string(product) + "\n");
    WriteText(usbDevice / "uevent",
              "DEVTYPE=usb_device\nPRODUCT=" + std::string(vendor) + "/" + std::string(product) + "/100\n");
    WriteText(tty / "uevent", "MAJOR=136\nMINOR=" + std::to_string(ptsNumber) +
                                  "\nDEVNAME=" + (node.empty() ? "pts/" + std::to_string(ptsNumber) : node) + "\n");
    // Resolved from the directory tty/ttyVMX<n>: three levels up is the 1-1 device, whose 1-1:1.0
    // is the interface.
    fs::create_directory_symlink("../../../1-1:1.0", tty / "device");
    fs::create_directories(FRoot / "class" / "tty");
    FClassLink = FRoot / "class" / "tty" / name;
    // The target is made relative to class/tty, so the link resolves inside the tree wherever the
    // root lies.
    fs::create_directory_symlink(fs::relative(tty, FClassLink.parent_path()), FClassLink);
}

void TFakeSysfs::Withdraw() {
    // Errors are dropped, so withdrawing an entry that is already gone does nothing.
    std::error_code ignored;
    if (!FClassLink.empty()) fs::remove(FClassLink, ignored);
    if (!FDeviceDir.empty()) fs::remove_all(FDeviceDir, ignored);
    FClassLink.clear();
    FDeviceDir.clear();
}

}  // namespace veltramx::sim
