/*
 * Runs the adapter's line-based serial protocol over a TSerialPortHelper on the device thread:
 * profile-set read and write, the set list, system and NVS information, button and switch
 * commands, and maintenance commands. Commands are ASCII lines ending in CRLF. Replies are read
 * byte by byte against deadlines taken from one shared monotonic clock, and time-outs and waits go
 * through ScaledMs. A lost port is raised as EDeviceGone and a malformed reply as EProtocolError;
 * the plain queries return false or empty results instead. WriteProfileSetVerified combines the
 * NVS check, the send and a full read-back.
 */
#include "device/DeviceProtocol.h"

#include "device/DeviceGone.h"
#include "device/DeviceText.h"
#include "device/SerialPortHelper.h"
#include "device/TimeScale.h"
#include "profile/JsonSafe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <array>

namespace veltramx {

// Only marked for translation here; the controller translates it in the "DeviceProtocol" context
// when it shows the message.
const char* const FirmwareTooOldMessage = QT_TRANSLATE_NOOP(
    "DeviceProtocol", "Device firmware too old. Please install version 1.1.3 or newer and reconnect.");

bool IsFirmwareSupported(const TSemVer& v) {
    if (v.Maj != 1) return v.Maj > 1;
    if (v.Min != 1) return v.Min > 1;
    return v.Pat >= 3;
}

namespace {

constexpr int ListReplyWaitMs = 3000;
constexpr int SysInfoMaxBody = 4100;
constexpr int NvsLineMax = 128;
constexpr int SwitchTestPauseMs = 100;
constexpr int ProbeReplyPauseMs = 50;
constexpr int SetLangPauseMs = 100;
constexpr int SetProfSetPauseMs = 300;
// Caps the list reply at 64 KiB; ReadUntilMarker gives up once the buffer passes this size.
constexpr int ListReplyMaxSize = 64 * 1024;  // a babbling device must not grow the buffer for ever
// The adapter's pace, not a time-out: not shrunk for tests.
constexpr int MaintenanceCommandSettleMs = 50;

long long NowMs() {
    // One clock for all deadlines, started on first use; C++ makes this static's initialisation
    // safe even if two threads reach it at once.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

// The deadline is scaled like the waits, so tests shrink time-outs and pauses together.
long long DeadlineAfter(int ms) { return NowMs() + ScaledMs(ms); }

void PauseMs(int ms) { QThread::msleep(static_cast<unsigned long>(ScaledMs(ms))); }

// Latin-1 with CRLF, the framing that every command here uses.
QByteArray Line(const QString& command) { return command.toLatin1() + "\r\n"; }

// The messages of EProtocolError reach the user ("Error importing profile set: ...").
[[noreturn]] void FailProtocol(const QString& message) { throw EProtocolError(message.toStdString()); }

// Exists only to give tr() the "DeviceProtocol" context, the same one used by QT_TRANSLATE_NOOP
// and QCoreApplication::translate in this code.
class TProtocolText {
    Q_DECLARE_TR_FUNCTIONS(DeviceProtocol)
};

}  // namespace

TDeviceProtocol::TDeviceProtocol(TSerialPortHelper& port, TLog log) : FPort(port), FLog(std::move(log)) {}

// Turns a throwing write into false, so callers can tell a failed send from a reply that never
// came.
bool TDeviceProtocol::SafeWriteCommand(const QString& line) {
    try {
        return FPort.WriteString(line);
    } catch (const std::exception&) {
        // The transport reports through results; anything thrown here is a lost port.
        return false;
    }
}

// Fire-and-forget: the write and flush results are not checked, which suits button and switch
// commands that expect no reply.
void TDeviceProtocol::SendCommandLine(const QString& line) {
    const QByteArray bytes = line.toLatin1();
    FPort.WriteData(bytes.constData(), static_cast<int>(bytes.size()));
    FPort.FlushWriteBuffer();
}

// Clears leftovers from an earlier reply, one byte at a time, until nothing is waiting or maxBytes
// have been read.
void TDeviceProtocol::DiscardPendingInput(int maxBytes) {
    char byte = 0;
    for (int i = 0; i < maxBytes && FPort.ReadData(&byte, 1) == 1; ++i) {}
}

// Waits in short slices so a silent device costs no CPU.
bool TDeviceProtocol::ReadByteBefore(long long deadlineMs, char& byte) {
    // Tries a non-blocking read first, then waits up to 1 ms for one byte. A port that closes
    // mid-wait ends the loop at once.
    while (FPort.Connected() && NowMs() <= deadlineMs) {
        if (FPort.ReadData(&byte, 1) == 1) return true;
        if (FPort.ReadExact(&byte, 1, 1)) return true;
    }
    return false;
}

void TDeviceProtocol::ReadExactOrThrow(void* buffer, int count, const char* message) {
    // A short read is EDeviceGone when the port closed, and a translated EProtocolError otherwise,
    // so callers can treat the two differently.
    if (FPort.ReadExact(buffer, count, BlockReadTimeoutMs)) return;
    if (!FPort.Connected()) throw EDeviceGone();
    FailProtocol(QCoreApplication::translate("DeviceProtocol", message));
}

TProfileSetReadOutcome TDeviceProtocol::ReadProfileSetReply(TProfileSet& set) {
    TBytes image;
    bool startTokenSeen = false;
    const TProfileSetReadOutcome outcome = ReadImage(image, startTokenSeen);
    // Parsing is done only for a received set. An image that does not parse is a protocol error,
    // not an outcome.
    if (outcome == TProfileSetReadOutcome::SetReceived && !set.FromBlob(image))
        FailProtocol(TProtocolText::tr("Profile set could not be parsed."));
    return outcome;
}

TProfileSetReadOutcome TDeviceProtocol::ReadImage(TBytes& image, bool& startTokenSeen) {
    startTokenSeen = false;
    // Drains up to one byte more than the largest image, so the rest of an earlier reply cannot be
    // mistaken for this one.
    DiscardPendingInput(MaxProfileSetImageSize + 1);
    if (!SafeWriteCommand(QStringLiteral("*GETPROFSET\r\n"))) {
        if (!FPort.Connected()) throw EDeviceGone();
        return TProfileSetReadOutcome::NotSent;
    }

    // The window keeps the last eight bytes read. For example, after "xx*PROFSE" the next "T"
    // makes it equal to the token. Any noise before the token is skipped until the deadline.
    const QByteArray token("*PROFSET");
    QByteArray window;
    const long long deadline = DeadlineAfter(StartTokenWaitMs);
    char byte = 0;
    while (window != token) {
        if (!ReadByteBefore(deadline, byte)) {
            if (!FPort.Connected()) throw EDeviceGone();
            return TProfileSetReadOutcome::NoStartToken;
        }
        window.append(byte);
        if (window.size() > token.size()) window.remove(0, 1);
    }
    startTokenSeen = true;

    std::array<std::uint8_t, 2> length{};
    ReadExactOrThrow(length.data(), 2, QT_TRANSLATE_NOOP("DeviceProtocol", "Profile-set length could not be read."));
    // The length is little-endian: bytes 0x34, 0x12 give 0x1234 = 4660.
    const int n = length[0] + 256 * length[1];
    // An empty set returns before its *END is read; the caller must take those four bytes with
    // ReadEndTokenAfterEmptySet.
    if (n == 0) return TProfileSetReadOutcome::EmptySet;
    if (n > MaxProfileSetImageSize) FailProtocol(TProtocolText::tr("Invalid profile-set length: %1").arg(n));

    image.assign(static_cast<std::size_t>(n), 0);
    ReadExactOrThrow(image.data(), n, QT_TRANSLATE_NOOP("DeviceProtocol", "Profile-set data could not be read."));
    char end[4] = {};
    ReadExactOrThrow(end, 4, QT_TRANSLATE_NOOP("DeviceProtocol", "End token \"*END\" could not be read."));
    if (QByteArray(end, 4) != "*END") FailProtocol(TProtocolText::tr("Unexpected end token (expected \"*END\")."));
    return TProfileSetReadOutcome::SetReceived;
}

// The result is ignored. A missing token only costs the wait, and the next read's drain clears
// anything left over.
void TDeviceProtocol::ReadEndTokenAfterEmptySet() {
    char end[4];
    FPort.ReadExact(end, 4, BlockReadTimeoutMs);
}

TProfileSetSendResult TDeviceProtocol::SendProfileSetToDevice(const TProfileSet& set) {
    const TBytes image = set.ToBlob();
    // The length field is 16 bits, so the size is taken modulo 65536 for the two length bytes. The
    // size check below rejects any image larger than the device's limit.
    const std::size_t length = image.size() % 65536;
    if (length == 0) FailProtocol(TProtocolText::tr("The profile-set image is empty."));
    if (image.size() > static_cast<std::size_t>(MaxProfileSetImageSize))
        FailProtocol(
            TProtocolText::tr("The profile set is too large for the device (%1 bytes, at most %2). Remove profiles or "
                              "shorten key sequences, then save again.")
                .arg(image.size())
                .arg(MaxProfileSetImageSize));

    const char lengthBytes[2] = {static_cast<char>(length & 0xFF), static_cast<char>(length >> 8)};
    const QByteArray imageBytes(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
    const QByteArray parts[] = {Line(QStringLiteral("*PROFSET")), QByteArray(lengthBytes, 2), imageBytes,
                                Line(QStringLiteral("*END"))};
    qsizetype sent = 0;
    // Sends the header line, the length bytes, the image and the *END line in order. The loop
    // stops at the first part that is not written in full.
    for (const QByteArray& part : parts) {
        if (&part == &parts[3]) FPort.FlushWriteBuffer();  // the image is out before its end token
        const int written = FPort.WriteBinaryData(part);
        if (written > 0) sent += written;
        // Once a byte is out, the adapter counts what follows as the image it was promised.
        if (written != part.size())
            return sent == 0 ? TProfileSetSendResult::srNothingSent : TProfileSetSendResult::srCutShort;
    }
    // Bytes the device has not taken within the write limit may never reach it.
    if (!FPort.FlushWriteBuffer()) return TProfileSetSendResult::srCutShort;
    return TProfileSetSendResult::srSent;
}

TProfileSetWriteResult TDeviceProtocol::WriteProfileSetVerified(const TProfileSet& set) {
    using enum TProfileSetWriteOutcome;
    TNvsInfo nvs;
    // Only the connection-level NVS failures (-1 not connected, -2 command not sent, -3 no answer)
    // stop the write. Other NVS errors still let it go ahead.
    if (!QueryNvsInfo(nvs) && nvs.Error >= -3 && nvs.Error <= -1) {
        return {woNotSent, nvs.Error == -1 ? TProfileSetWriteText::tr("the adapter is not connected")
                                           : TProfileSetWriteText::tr(
                                                 "the adapter does not answer; unplug it and plug it in again")};
    }
    TProfileSetSendResult sent = TProfileSetSendResult::srNothingSent;
    try {
        sent = SendProfileSetToDevice(set);
    } catch (const EProtocolError& e) {
        return {woNotSent, QString::fromUtf8(e.what())};
    }
    if (sent == TProfileSetSendResult::srCutShort) return {woCutShort, {}};
    if (sent == TProfileSetSendResult::srNothingSent) {
        return {woNotSent, FPort.Connected() ? TProfileSetWriteText::tr("the adapter takes no data")
                                             : TProfileSetWriteText::tr("the adapter is not connected")};
    }

    TBytes image;
    bool startTokenSeen = false;
    try {
        // The read-back uses the same *GETPROFSET exchange as a normal read, and its result is
        // compared with a fresh ToBlob of the set.
        switch (ReadImage(image, startTokenSeen)) {
        case TProfileSetReadOutcome::NotSent:
        case TProfileSetReadOutcome::NoStartToken:
            return {woNotReadBack, TProfileSetWriteText::tr("no answer to the read-back")};
        case TProfileSetReadOutcome::EmptySet:
            // The four *END bytes of the empty answer are taken here, so they do not reach the
            // next exchange.
            ReadEndTokenAfterEmptySet();
            return {woMismatch, TProfileSetWriteText::tr("the adapter holds no profile set")};
        case TProfileSetReadOutcome::SetReceived: break;
        }
    } catch (const EDeviceGone&) {
        // Gone before it answered: whatever was still on its way to it may be lost.
        return {startTokenSeen ? woNotReadBack : woCutShort, {}};
    } catch (const std::exception& e) {
        return {woNotReadBack, QString::fromUtf8(e.what())};
    }
    if (image != set.ToBlob())
        return {woMismatch, TProfileSetWriteText::tr("the adapter holds a different profile set")};
    return {woVerified, {}};
}

// Returns false on a lost port, a passed deadline or a buffer larger than maxSize (if maxSize >
// 0). When keepWithin is positive, the buffer is cut from the front once it grows past it, so a
// long run of noise before the marker stays small.
bool TDeviceProtocol::ReadUntilMarker(QByteArray& buffer, const QByteArray& marker, long long deadlineMs,
                                      int keepWithin, int maxSize) {
    char byte = 0;
    while (!buffer.contains(marker)) {
        if (!FPort.Connected() || !ReadByteBefore(deadlineMs, byte)) return false;
        buffer.append(byte);
        if (keepWithin > 0 && buffer.size() > keepWithin) buffer = buffer.right(129);
        if (maxSize > 0 && buffer.size() > maxSize) return false;
    }
    return true;
}

QList<TProfileSetEntry> TDeviceProtocol::QueryProfileSetList() {
    // A failed send gives an empty list, which the setup flow treats as "retry later".
    if (!SafeWriteCommand(QStringLiteral("*GETPROFSETLIST\r\n"))) return {};
    QByteArray raw;
    // The result is not checked: a reply cut off by the deadline or by the size cap is still
    // parsed as far as it goes.
    ReadUntilMarker(raw, "*END", DeadlineAfter(ListReplyWaitMs), 0, ListReplyMaxSize);
    if (raw.isEmpty()) return {};
    const QList<TProfileSetEntry> entries = ParseProfileSetList(raw);
    FLog(QStringLiteral("RAW PROFSETLIST: ") + BytesToText(raw));
    FLog(QStringLiteral("Parsed profile sets: %1").arg(entries.size()));
    return entries;
}

// Two phases, each with its own SysInfoPhaseMs deadline. First the *SYSINFO marker is found,
// skipping any noise before it; then the body is read up to *END, at most SysInfoMaxBody bytes.
bool TDeviceProtocol::QuerySysInfo(TDeviceSysInfo& info, QDateTime& firmwareStamp) {
    firmwareStamp = {};
    if (!FPort.CheckConnection()) return false;
    if (!FPort.WriteString(QStringLiteral("*SYSINFO\r\n"))) return false;

    QByteArray buffer;
    if (!ReadUntilMarker(buffer, "*SYSINFO", DeadlineAfter(SysInfoPhaseMs), 256, 0)) return false;
    buffer.clear();
    if (!ReadUntilMarker(buffer, "*END", DeadlineAfter(SysInfoPhaseMs), 0, SysInfoMaxBody)) return false;

    // The JSON is the body before *END; the marker itself and anything after it are dropped.
    const QString json = BytesToText(buffer.left(buffer.indexOf("*END")));
    FLog(QStringLiteral("SYSINFO JSON: ") + json);
    TDeviceSysInfo parsed;
    try {
        parsed = ParseSysInfoJson(json);
    } catch (const std::exception&) {
        FLog(QStringLiteral("SYSINFO parse failed"));
        return false;
    }
    // `info` is changed only after a successful parse, so every earlier failure leaves the
    // caller's copy as it was.
    info = parsed;
    FLog(QStringLiteral("SemVer: %1.%2.%3  AppVersion: %4  ProfileFormat: %5")
             .arg(info.NRFCpu.AppSemVer.Maj)
             .arg(info.NRFCpu.AppSemVer.Min)
             .arg(info.NRFCpu.AppSemVer.Pat)
             .arg(info.NRFCpu.AppVersion)
             .arg(info.NRFCpu.ProfileFormat));

    // A document that is not JSON at all leaves nothing to take the firmware's age from.
    if (!TJson::accept(json.toStdString())) return false;
    // The compact build stamp is preferred. The ISO build time is used when the stamp is empty or
    // does not parse.
    if (info.NRFCpu.BuildStamp.isEmpty() || !TryParseCompactStamp(info.NRFCpu.BuildStamp, firmwareStamp)) {
        TryParseIsoBuildTime(info.NRFCpu.BuildTime, firmwareStamp);
    }

    TNvsInfo nvs;
    // The NVS query runs as part of every successful system information query. A failure that set
    // no code of its own is marked -7.
    if (!QueryNvsInfo(nvs) && nvs.Error == 0) nvs.Error = -7;
    info.Nvs = nvs;
    return true;
}

bool TDeviceProtocol::QueryNvsInfo(TNvsInfo& info) {
    // Starts from a reset record, so a failed query never reports values from an earlier one.
    info = TNvsInfo{};
    auto fail = [&info](int code) {
        info.Error = code;
        return false;
    };
    if (!FPort.CheckConnection()) return fail(-1);
    char drain[256];
    // Empties the input in 256-byte chunks before the command, so the first line read belongs to
    // this answer.
    while (FPort.ReadData(drain, sizeof drain) > 0) {}
    // A port lost on the way is -1, never a time-out: reopening it could not bring the answer back.
    if (!FPort.WriteString(QStringLiteral("*NVSINFO\r\n"))) return fail(FPort.Connected() ? -2 : -1);

    QByteArray line;
    const long long deadline = DeadlineAfter(SysInfoPhaseMs);
    char byte = 0;
    for (;;) {
        if (!ReadByteBefore(deadline, byte)) return fail(FPort.Connected() ? -3 : -1);
        // CR and LF before any text are skipped. The first line end after text ends the line, so
        // CRLF and a bare LF both work.
        if (byte == '\r' || byte == '\n') {
            if (line.isEmpty()) continue;
            break;
        }
        line.append(byte);
        // A line longer than NvsLineMax (128) is code -5 rather than a time-out.
        if (line.size() > NvsLineMax) return fail(-5);
    }
    return ParseNvsInfoLine(TrimControl(BytesToText(line)), info);
}

// Sends *D and reads once after a fixed pause instead of waiting for a line. The probe passes only
// if "Veltra MX" appears in what came back within that pause.
bool TDeviceProtocol::ProbeIdentification() {
    const QByteArray probe = Line(QStringLiteral("*D"));
    FPort.WriteData(probe.constData(), static_cast<int>(probe.size()));
    PauseMs(ProbeReplyPauseMs);
    char reply[256];
    const int n = FPort.ReadData(reply, sizeof reply);
    return n > 0 && BytesToText(QByteArray(reply, n)).contains(QLatin1String("Veltra MX"));
}

void TDeviceProtocol::PressFrontButton(int button) { SendCommandLine(QStringLiteral("*BTN%1\r\n").arg(button)); }

// Loads the profile first and gives the adapter SwitchTestPauseMs (scaled) before the switch
// command.
void TDeviceProtocol::TestSwitch(int profileIndex, int switchIndex) {
    SendCommandLine(QStringLiteral("*LOAD%1\r\n").arg(profileIndex));
    PauseMs(SwitchTestPauseMs);
    SendCommandLine(QStringLiteral("*SW%1\r\n").arg(switchIndex));
}

// The pauses after each command give the adapter time to apply it before the controller's next
// read. A failed SETLANG means SETPROFSET is never sent.
bool TDeviceProtocol::SendSetupCommands(int langId, int setId) {
    FLog(QStringLiteral("Wizard OK -> lang %1, prof %2").arg(langId).arg(setId));
    if (!SafeWriteCommand(QStringLiteral("*SETLANG %1\r\n").arg(langId))) {
        FLog(QStringLiteral("SETLANG failed"));
        return false;
    }
    FLog(QStringLiteral("SEND SETLANG %1").arg(langId));
    PauseMs(SetLangPauseMs);
    if (!SafeWriteCommand(QStringLiteral("*SETPROFSET %1\r\n").arg(setId))) {
        FLog(QStringLiteral("SETPROFSET failed"));
        return false;
    }
    FLog(QStringLiteral("SEND SETPROFSET %1").arg(setId));
    PauseMs(SetProfSetPauseMs);
    return true;
}

bool TDeviceProtocol::SendRestart() { return SendMaintenanceCommand(QStringLiteral("*APP_RESTART")); }

bool TDeviceProtocol::SendFactoryReset() { return SendMaintenanceCommand(QStringLiteral("*APP_FACTORYRESET")); }

bool TDeviceProtocol::SendEnterBootloader() { return SendMaintenanceCommand(QStringLiteral("*APP_UPDATE")); }

bool TDeviceProtocol::SendUsbHostBridge() { return SendMaintenanceCommand(QStringLiteral("*VNC_UPDATE")); }

// The result reports only whether the write went through. The flush result is ignored, and the
// settle time is a fixed wait that is not scaled for tests.
bool TDeviceProtocol::SendMaintenanceCommand(const QString& command) {
    const bool written = SafeWriteCommand(command + QStringLiteral("\r\n"));
    FLog(command + (written ? QStringLiteral(" sent") : QStringLiteral(" could not be sent")));
    FPort.FlushWriteBuffer();
    QThread::msleep(MaintenanceCommandSettleMs);
    return written;
}

}  // namespace veltramx
