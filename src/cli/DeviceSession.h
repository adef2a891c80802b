// The adapter for the short commands: its port found as the window finds it, opened on
// this thread, and the window's protocol exchanges over it. Failures raise a ECliError
// (failure) with one line that says what to do.
#pragma once

#include "device/DeviceProtocol.h"
#include "device/PortSearch.h"
#include "device/SerialPortHelper.h"

#include <optional>
#include <string>

namespace veltramx::cli {

enum class TAdapterMode { amNone, amApplication, amBootloader };

// Whether the port is an adapter's (USB application ids), one in its bootloader, or neither.
TAdapterMode AdapterModeOf(const TSerialPortInfo& port);

// The requested port, or else the first adapter port the port search finds (the
// application's USB ids). Without one, the error tells why: none plugged in, one in its bootloader,
// or one the user may not open or another program holds.
QString AdapterPort(const std::optional<std::string>& requested);

class TDeviceSession {
public:
    explicit TDeviceSession(const std::optional<std::string>& requestedPort);

    TDeviceProtocol& Protocol() { return FProtocol; }
    const QString& Port() const { return FPortPath; }

    // System information and storage use; a port lost on the way fails.
    TDeviceSysInfo SysInfo();
    // Refuses firmware older than the configurator can work with, as the window does;
    // asks the adapter once per session.
    void CheckFirmware();
    // The stored profile set, after the firmware check.
    TProfileSet ReadProfileSet();
    // Commands without an answer: the storage report's answer comes after the adapter has
    // taken what was sent before it, so this confirms them before the port is closed
    // (closing a port may drop output still queued).
    void ConfirmTaken();
    // Raises the failure "PORT: problem" ("PORT: context problem" while a context is set).
    [[noreturn]] void Fail(const std::string& problem) const;
    // Words that go before every problem from now on, e.g. "nothing was sent: " before a
    // write starts; empty to stop.
    void SetFailContext(std::string context) { FFailContext = std::move(context); }

private:
    QString FPortPath;
    TSerialPortHelper FTransport;
    TDeviceProtocol FProtocol;
    bool FFirmwareChecked = false;
    std::string FFailContext;
};

}  // namespace veltramx::cli
