// What the adapter reports about itself: firmware versions, build data and storage use.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace veltramx {

struct TSemVer {
    int Maj = 0;
    int Min = 0;
    int Pat = 0;
};

struct TNRFCpuInfo {
    QString AppVersion;
    TSemVer AppSemVer;
    QString BuildType;
    QString BuildTime;
    QString BuildStamp;
    QString MCUboot;
    int ProfileFormat = 0;
};

struct TVNC2Info {
    bool Present = false;
    int Maj = 0;
    int Min = 0;
};

// Storage use. Error codes when Valid is false:
// -1 no connection, -2 write failed, -3 no answer, -4 not an *NVS line, -5 line too long,
// -6 malformed or inconsistent numbers, -7 failed without a code, -8 error code not hexadecimal,
// anything else: the device's own error code.
struct TNvsInfo {
    std::uint32_t Used = 0;
    std::uint32_t Free = 0;
    std::uint32_t Total = 0;
    bool Valid = false;
    int Error = 0;
};

struct TDeviceSysInfo {
    TNRFCpuInfo NRFCpu;
    TVNC2Info VNC2;
    TNvsInfo Nvs;

    static TDeviceSysInfo Empty() { return {}; }
};

// Parses a SYSINFO document. Text that is not JSON gives the empty record; a document
// without the "nrfcpu" or "vnc2" object throws std::runtime_error.
TDeviceSysInfo ParseSysInfoJson(const QString& text);

// Reads a build time in ISO, compact (YYYYMMDDhhmm) or compiler (Dec  9 2025 14:21:08) form.
// On failure returns false and sets `out` to a null date-time.
bool TryParseBuildTime(const QString& text, QDateTime& out);

// The ISO form alone (2025-12-09T14:21:08Z, seconds optional), taken as it stands.
bool TryParseIsoBuildTime(const QString& text, QDateTime& out);

// The compact form alone (YYYYMMDDhhmm, extra characters ignored), without trimming.
bool TryParseCompactStamp(const QString& text, QDateTime& out);

// Parses one trimmed "*NVS ..." answer line into `info` (cleared first). False with
// info.Error set when the line is not a valid storage report.
bool ParseNvsInfoLine(const QString& line, TNvsInfo& info);

// Percentage of storage in use, rounded half to even, as the information window shows it.
int NvsUsedPercent(const TNvsInfo& info);

}  // namespace veltramx
