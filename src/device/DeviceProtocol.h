// The adapter's command protocol: ASCII command lines ending in CR LF, and the profile-set
// image framed by "*PROFSET", a 16-bit little-endian length and "*END".
//
// Every exchange is synchronous and runs on the thread that calls it (the device thread);
// one exchange at a time. Failures of the profile-set read other than its plain outcomes
// throw EProtocolError with the text the user sees. A port that goes away during an
// exchange ends it at once: the profile-set read throws EDeviceGone (DeviceGone.h), the
// other exchanges report it in their results. Time-outs are the adapter's real ones, scaled
// by TimeScale for tests.
#pragma once

#include "device/DeviceSysInfo.h"
#include "device/ProfileSetList.h"
#include "device/ProfileSetWrite.h"
#include "profile/ProfileTypes.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <stdexcept>

namespace veltramx {

class TSerialPortHelper;

class EProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TProfileSetReadOutcome { NotSent, NoStartToken, EmptySet, SetReceived };

// How much of a profile-set write went out: none of it, all of it, or only a part.
enum class TProfileSetSendResult { srNothingSent, srSent, srCutShort };

// The firmware the profile set may be read from: 1.1.3 or newer.
bool IsFirmwareSupported(const TSemVer& version);
extern const char* const FirmwareTooOldMessage;

// The largest image the adapter's reader accepts; a bigger set could never be read back.
constexpr int MaxProfileSetImageSize = 4096;

// The adapter's time limits (before scaling): the wait for "*PROFSET" after the request,
// each of the length, image and end token, and each phase of the system information and
// storage answers.
constexpr int StartTokenWaitMs = 3000;
constexpr int BlockReadTimeoutMs = 5000;
constexpr int SysInfoPhaseMs = 5000;

class TDeviceProtocol {
public:
    using TLog = std::function<void(const QString&)>;

    TDeviceProtocol(TSerialPortHelper& port, TLog log);

    // WriteString of a whole command line; false when not all of it was written.
    bool SafeWriteCommand(const QString& line);
    // WriteData and FlushWriteBuffer of a command line, results ignored.
    void SendCommandLine(const QString& line);

    // The "*GETPROFSET" exchange. On SetReceived `set` holds the decoded set. On EmptySet
    // the end token is still unread (ReadEndTokenAfterEmptySet takes it).
    TProfileSetReadOutcome ReadProfileSetReply(TProfileSet& set);
    void ReadEndTokenAfterEmptySet();

    // Writes the set: "*PROFSET" CR LF, length, image, "*END" CR LF, and says how much of it
    // went out. Throws EProtocolError, sending nothing, when the image is empty or larger
    // than the adapter can give back.
    TProfileSetSendResult SendProfileSetToDevice(const TProfileSet& set);
    // Writes the set to an adapter that answers (its storage is asked for first, so a write
    // is never fed to an adapter still taking an earlier one), reads it back and compares
    // the raw image with the bytes sent.
    TProfileSetWriteResult WriteProfileSetVerified(const TProfileSet& set);

    // The "*GETPROFSETLIST" exchange; logs the raw reply and the number of entries.
    QList<TProfileSetEntry> QueryProfileSetList();

    // "*SYSINFO" then "*NVSINFO". False when the SYSINFO part failed; `info` is then
    // unchanged. `firmwareStamp` receives the device firmware's build time (or null).
    bool QuerySysInfo(TDeviceSysInfo& info, QDateTime& firmwareStamp);
    bool QueryNvsInfo(TNvsInfo& info);

    // "*D": true when the reply names the adapter.
    bool ProbeIdentification();

    // Front buttons: 0 = OK, 1 = UP, 2 = DN.
    void PressFrontButton(int button);
    // "*LOAD" profile, a pause, then "*SW" switch.
    void TestSwitch(int profileIndex, int switchIndex);

    // "*SETLANG n", a pause, "*SETPROFSET n", a pause; false (logged) when a write failed.
    bool SendSetupCommands(int langId, int setId);

    // The maintenance commands. The adapter answers none of them: it restarts (its port goes
    // away and comes back), enters its bootloader (it comes back with the bootloader's USB
    // ids), or bridges its port through to the USB-host chip's loader. Each is written,
    // flushed and given a moment to be taken before the caller closes the port (closing drops
    // output a pseudo-terminal has not passed on yet). True when the whole line was written.
    bool SendRestart();          // "*APP_RESTART"
    bool SendFactoryReset();     // "*APP_FACTORYRESET"
    bool SendEnterBootloader();  // "*APP_UPDATE"
    bool SendUsbHostBridge();    // "*VNC_UPDATE"

private:
    bool SendMaintenanceCommand(const QString& command);
    void DiscardPendingInput(int maxBytes);
    // The "*GETPROFSET" exchange up to the image as the adapter sent it, not decoded.
    TProfileSetReadOutcome ReadImage(TBytes& image, bool& startTokenSeen);
    // One byte before the deadline; false at once when the port is lost.
    bool ReadByteBefore(long long deadlineMs, char& byte);
    void ReadExactOrThrow(void* buffer, int count, const char* message);
    // Reads text until `marker` has arrived or the deadline passes; false on a lost port.
    bool ReadUntilMarker(QByteArray& buffer, const QByteArray& marker, long long deadlineMs, int keepWithin,
                         int maxSize);

    TSerialPortHelper& FPort;
    TLog FLog;
};

}  // namespace veltramx
