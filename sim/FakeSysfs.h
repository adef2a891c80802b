// Publishes the virtual adapter in a fake sysfs tree, laid out as Linux lays
// out a USB CDC serial port, so the configurator's port search and hot-plug
// watch find it with VELTRAMX_SYSFS=<root>:
//
//   <root>/devices/veltramx-sim-<pid>-<n>/usb1/1-1/            idVendor, idProduct (application or bootloader), uevent
//   <root>/devices/.../1-1/1-1:1.0/tty/ttyVMX<pts>/           uevent with DEVNAME=pts/<pts>
//   <root>/devices/.../1-1/1-1:1.0/tty/ttyVMX<pts>/device  -> ../../../1-1:1.0
//   <root>/class/tty/ttyVMX<pts>                           -> ../../devices/.../tty/ttyVMX<pts>
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace veltramx::sim {

class TFakeSysfs {
public:
    explicit TFakeSysfs(std::filesystem::path root) : FRoot(std::move(root)) {}
    ~TFakeSysfs() { Withdraw(); }
    TFakeSysfs(const TFakeSysfs&) = delete;
    TFakeSysfs& operator=(const TFakeSysfs&) = delete;

    // Adds the entry of a port /dev/pts/<ptsNumber> with that product id,
    // replacing any previous one; a non-empty node (an absolute path) is
    // published as its DEVNAME instead. Throws std::filesystem::filesystem_error.
    void Publish(int ptsNumber, std::uint16_t productId, const std::string& node = {});
    // Removes the entry; the class link first, as the kernel does.
    void Withdraw();

private:
    std::filesystem::path FRoot;
    std::filesystem::path FClassLink;
    std::filesystem::path FDeviceDir;
    int FCount = 0;
};

}  // namespace veltramx::sim
