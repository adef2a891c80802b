/*
 * Builds fake sysfs layouts inside a temporary directory. A USB port gets devices/usb-<name>/1-1
 * holding idVendor and idProduct, with its tty directory below interface 1-1:1.0. A non-USB port
 * sits under devices/platform/serial8250. A virtual tty exists only as a directory in class/tty.
 * The first two kinds publish class/tty/<name> as a relative symlink to their tty directory and
 * give the tty a device link; the virtual kind has neither.
 */
#include "FakeSysfsTree.h"

#include <cstdio>
#include <filesystem>

namespace veltramx::test {
namespace fs = std::filesystem;

namespace {

// Formats the id as four lowercase hex digits and a newline, so 0x1F26 becomes "1f26\n". Eight
// bytes hold the four digits, the newline and the terminator.
std::string Hex4(std::uint16_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04x\n", value);
    return text;
}

}  // namespace

QString TFakeSysfsTree::AddUsbTty(const std::string& name, const std::string& devName, std::uint16_t vendor,
                                  std::uint16_t product) {
    const fs::path usb = FDir.Path() / "devices" / ("usb-" + name) / "1-1";
    const fs::path tty = usb / "1-1:1.0" / "tty" / name;
    fs::create_directories(tty);
    WriteFile(usb / "idVendor", Hex4(vendor));
    WriteFile(usb / "idProduct", Hex4(product));
    WriteFile(tty / "uevent", "MAJOR=166\nMINOR=0\nDEVNAME=" + devName + "\n");
    // The link is resolved from tty/<name>: three levels up reaches 1-1, so the target is the
    // interface directory, and idVendor lies one level above it.
    fs::create_directory_symlink("../../../1-1:1.0", tty / "device");
    fs::create_directories(FDir.Path() / "class" / "tty");
    // A relative link keeps the tree valid wherever the temporary directory is created.
    fs::create_directory_symlink(fs::relative(tty, FDir.Path() / "class" / "tty"),
                                 FDir.Path() / "class" / "tty" / name);
    return QString::fromStdString(tty.string());
}

void TFakeSysfsTree::AddPlainTty(const std::string& name) {
    const fs::path platform = FDir.Path() / "devices" / "platform" / "serial8250";
    const fs::path tty = platform / "tty" / name;
    fs::create_directories(tty);
    WriteFile(tty / "uevent", "DEVNAME=" + name + "\n");
    // The link resolves to serial8250, which has no idVendor file, so a search reports this port
    // with vendor 0.
    fs::create_directory_symlink("../../../serial8250", tty / "device");
    fs::create_directories(FDir.Path() / "class" / "tty");
    fs::create_directory_symlink(fs::relative(tty, FDir.Path() / "class" / "tty"),
                                 FDir.Path() / "class" / "tty" / name);
}

// A plain directory with no device link, unlike the two kinds above.
void TFakeSysfsTree::AddVirtualTty(const std::string& name) {
    const fs::path tty = FDir.Path() / "class" / "tty" / name;
    fs::create_directories(tty);
    WriteFile(tty / "uevent", "DEVNAME=" + name + "\n");
}

}  // namespace veltramx::test
