/*
 * Finds and opens the adapter's serial port and wraps the protocol exchanges the short commands
 * need. AdapterPort picks a port by USB ids and probes it to explain why it cannot be used.
 * TDeviceSession opens that port. SysInfo, CheckFirmware and ReadProfileSet turn a missing or bad
 * answer into Fail, which prefixes the port path and any fail context. ReadProfileSet runs the
 * firmware check first, and the check asks the adapter at most once per session.
 */
#include "cli/DeviceSession.h"

#include "cli/CliCommand.h"
#include "device/UsbIds.h"

namespace veltramx::cli {
namespace {

[[noreturn]] void Unreachable(const QString& text) { throw ECliError(ExitFailure, text.toStdString()); }

}  // namespace

TAdapterMode AdapterModeOf(const TSerialPortInfo& port) {
    // Another vendor, or this vendor with an unknown product id, gives amNone.
    if (port.VendorId != usb::VendorId) return TAdapterMode::amNone;
    if (port.ProductId == usb::ApplicationProductId) return TAdapterMode::amApplication;
    if (port.ProductId == usb::BootloaderProductId) return TAdapterMode::amBootloader;
    return TAdapterMode::amNone;
}

QString AdapterPort(const std::optional<std::string>& requested) {
    if (requested) return QString::fromStdString(*requested);
    QStringList found;
    // The search by vendor and application ids comes first, and its first match is returned
    // without being opened here.
    GetComPortsByVidPid(QLatin1String(usb::VendorText), QLatin1String(usb::ApplicationText), found);
    if (!found.isEmpty()) return found.first();

    QString bootloader;
    for (const TSerialPortInfo& port : ListSerialPorts()) {
        const TAdapterMode mode = AdapterModeOf(port);
        // The last bootloader port seen is kept for the message below.
        if (mode == TAdapterMode::amBootloader) bootloader = port.Node;
        if (mode != TAdapterMode::amApplication) continue;
        // Listed but not free: the transport says why (permission, another program).
        TSerialPortHelper probe;
        probe.SetPortName(port.Node);
        if (probe.OpenPort()) return port.Node;
        // The first application-mode port that cannot be opened ends the search with its reason;
        // later ones are not tried.
        Unreachable(probe.LastError().isEmpty() ? port.Node + QStringLiteral(" cannot be opened") : probe.LastError());
    }
    if (!bootloader.isEmpty())
        Unreachable(QStringLiteral("the adapter is in its bootloader on %1; update it with veltramx-cli flash FILE")
                        .arg(bootloader));
    Unreachable(QStringLiteral("no Veltra MX adapter found (USB " VELTRAMX_USB_VENDOR_TEXT
                               ":" VELTRAMX_USB_APPLICATION_TEXT "); connect it or name its port with --port PATH"));
}

TDeviceSession::TDeviceSession(const std::optional<std::string>& requestedPort)
    : FPortPath(AdapterPort(requestedPort)), FProtocol(FTransport, [](const QString&) {}) {
    FTransport.SetPortName(FPortPath);
    if (!FTransport.OpenPort())
        Unreachable(FTransport.LastError().isEmpty() ? FPortPath + QStringLiteral(" cannot be opened")
                                                     : FTransport.LastError());
    // The stored path becomes the transport's device path, which every later Fail message names.
    FPortPath = FTransport.DevicePath();
}

void TDeviceSession::Fail(const std::string& problem) const {
    throw ECliError(ExitFailure, FPortPath.toStdString() + ": " + FFailContext + problem);
}

void TDeviceSession::ConfirmTaken() {
    // Any answer will do, a storage error included; only no link or no answer is a failure.
    TNvsInfo nvs;
    // A failed query fails only with error -1, -2 or -3; any other error value still counts as an
    // answer.
    if (!FProtocol.QueryNvsInfo(nvs) && nvs.Error >= -3 && nvs.Error <= -1)
        Fail("the adapter did not confirm the command");
}

TDeviceSysInfo TDeviceSession::SysInfo() {
    TDeviceSysInfo info;
    QDateTime stamp;
    const bool answered = FProtocol.QuerySysInfo(info, stamp);
    // The link is checked first, so a lost port is reported as a disconnect and not as a bad
    // answer.
    if (!FTransport.Connected()) Fail("the adapter was disconnected");
    if (!answered) Fail("no valid answer to the system information request");
    return info;
}

void TDeviceSession::CheckFirmware() {
    if (FFirmwareChecked) return;
    if (!IsFirmwareSupported(SysInfo().NRFCpu.AppSemVer)) Fail(FirmwareTooOldMessage);
    FFirmwareChecked = true;
}

TProfileSet TDeviceSession::ReadProfileSet() {
    CheckFirmware();
    TProfileSet set{};
    TProfileSetReadOutcome outcome = TProfileSetReadOutcome::NotSent;
    try {
        outcome = FProtocol.ReadProfileSetReply(set);
    } catch (const std::exception& e) {
        Fail(e.what());
    }
    switch (outcome) {
    // Each Fail throws, so no case falls through.
    case TProfileSetReadOutcome::NotSent: Fail("the read request could not be sent");
    case TProfileSetReadOutcome::NoStartToken: Fail("no answer to the profile-set request");
    case TProfileSetReadOutcome::EmptySet:
        // The empty-set reply's end token is read off before the failure.
        FProtocol.ReadEndTokenAfterEmptySet();
        Fail("the adapter holds no profile set; choose one with veltramx-cli setup");
    case TProfileSetReadOutcome::SetReceived: break;
    }
    return set;
}

}  // namespace veltramx::cli
