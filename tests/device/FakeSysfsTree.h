#pragma once

#include "support/TempDir.h"

#include <QString>

#include <cstdint>
#include <string>

namespace veltramx::test {

// A hand-made sysfs tree for port searches: tty entries laid out as Linux
// lays out a USB serial port, or as a non-USB port.
class TFakeSysfsTree {
public:
    QString Root() const { return QString::fromStdString(FDir.Path().string()); }

    // class/tty/<name> for a USB port with those ids, whose node is devName
    // (relative to /dev, or absolute). Returns the tty's sysfs directory.
    QString AddUsbTty(const std::string& name, const std::string& devName, std::uint16_t vendor, std::uint16_t product);
    // class/tty/<name> with a device that is not on USB (like ttyS0).
    void AddPlainTty(const std::string& name);
    // class/tty/<name> without a device link (like tty1, a virtual console).
    void AddVirtualTty(const std::string& name);

private:
    TempDir FDir;
};

}  // namespace veltramx::test
