#include "cli/DeviceSession.h"

#include "cli/CliCommand.h"

namespace veltramx::cli {
namespace {

[[noreturn]] void Unreachable(const QString& text) { throw TCliError(ExitFailure, text.toStdString()); }

}  // namespace

TAdapterMode AdapterModeOf(const TSerialPortInfo& port) {
    if (port.VendorId != 0x1F26) return TAdapterMode::amNone;
    if (port.ProductId == 0x8015) return TAdapterMode::amApplication;
    if (port.ProductId == 0x8016) return TAdapterMode::amBootloader;
    return TAdapterMode::amNone;
}

QString AdapterPort(const std::optional<std::string>& requested) {
    if (requested) return QString::fromStdString(*requested);
    QStringList found;
    GetComPortsByVidPid(QStringLiteral("1F26"), QStringLiteral("8015"), found);
    if (!found.isEmpty()) return found.first();

    QString bootloader;
    for (const TSerialPortInfo& port : ListSerialPorts()) {
        const TAdapterMode mode = AdapterModeOf(port);
        if (mode == TAdapterMode::amBootloader) bootloader = port.Node;
        if (mode != TAdapterMode::amApplication) continue;
        // Listed but not free: the transport says why (permission, another program).
        TSerialPortHelper probe;
        probe.SetPortName(port.Node);
        if (probe.OpenPort()) return port.Node;
        Unreachable(probe.LastError().isEmpty() ? port.Node + QStringLiteral(" cannot be opened") : probe.LastError());
    }
    if (!bootloader.isEmpty())
        Unreachable(QStringLiteral("the adapter is in its bootloader on %1; update it with veltramx-cli flash FILE")
                        .arg(bootloader));
    Unreachable(
        QStringLiteral("no Veltra MX adapter found (USB 1F26:8015); connect it or name its port with --port PATH"));
}

TDeviceSession::TDeviceSession(const std::optional<std::string>& requestedPort)
    : FPortPath(AdapterPort(requestedPort)), FProtocol(FTransport, [](const QString&) {}) {
    FTransport.SetPortName(FPortPath);
    if (!FTransport.OpenPort())
        Unreachable(FTransport.LastError().isEmpty() ? FPortPath + QStringLiteral(" cannot be opened")
                                                     : FTransport.LastError());
    FPortPath = FTransport.DevicePath();
}

void TDeviceSession::Fail(const std::string& problem) const {
    throw TCliError(ExitFailure, FPortPath.toStdString() + ": " + problem);
}

void TDeviceSession::ConfirmTaken() {
    // Any answer will do, a storage error included; only no link or no answer is a failure.
    TNvsInfo nvs;
    if (!FProtocol.QueryNvsInfo(nvs) && nvs.Error >= -3 && nvs.Error <= -1)
        Fail("the adapter did not confirm the command");
}

TDeviceSysInfo TDeviceSession::SysInfo() {
    TDeviceSysInfo info;
    QDateTime stamp;
    if (!FProtocol.QuerySysInfo(info, stamp)) Fail("no valid answer to the system information request");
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
    case TProfileSetReadOutcome::NotSent: Fail("the read request could not be sent");
    case TProfileSetReadOutcome::NoStartToken: Fail("no answer to the profile-set request");
    case TProfileSetReadOutcome::EmptySet:
        FProtocol.ReadEndTokenAfterEmptySet();
        Fail("the adapter holds no profile set; choose one with veltramx-cli setup");
    case TProfileSetReadOutcome::SetReceived: break;
    }
    return set;
}

}  // namespace veltramx::cli
