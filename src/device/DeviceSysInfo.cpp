/*
 * Turns the adapter's self-reports into records: the SYSINFO JSON document into version and build
 * fields, build-time strings in three notations into UTC date-times, and the one-line storage
 * answer into counts with an error code. The date parsers all end in MakeDateTime, so an
 * impossible date or time yields a null value and a false result rather than a shifted one.
 * Storage numbers go through ParseNvsCount, which tries hexadecimal before decimal. None of the
 * functions keep state between calls.
 */
#include "device/DeviceSysInfo.h"

#include "profile/JsonDocument.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <stdexcept>

namespace veltramx {

namespace {

// Null date-time when the fields name no real moment, e.g. month 13, 30 February or hour 24;
// otherwise the moment taken as UTC.
QDateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second) {
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid()) return {};
    return QDateTime(date, time, Qt::UTC);
}

// '2025-12-09T14:21:08.5Z' becomes '2025-12-09 14:21:08.5' before matching; missing time groups
// capture empty text, which toInt reads as 0, so a bare date gives midnight and the fraction is
// dropped. Only an upper-case T is replaced, while Z is removed in either case.
bool TryParseIsoForm(QString text, QDateTime& out) {
    text = text.trimmed();
    text.replace(QLatin1Char('T'), QLatin1Char(' '));
    text.remove(QLatin1Char('Z'), Qt::CaseInsensitive);
    static const QRegularExpression iso(
        QStringLiteral(R"(^(\d{1,4})-(\d{1,2})-(\d{1,2})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.\d+)?)?)?$)"));
    const auto m = iso.match(text.trimmed());
    if (!m.hasMatch()) return false;
    out = MakeDateTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                       m.captured(5).toInt(), m.captured(6).toInt());
    return out.isValid();
}

// True only for a non-empty run of ASCII digits.
bool AllDigits(QStringView s) {
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return !s.isEmpty();
}

// 'Dec  9 2025 14:21:08' splits into Dec, 9, 2025 and 14:21:08, the double blank giving no empty
// part; parts past the fourth are ignored and the month name is matched without regard to case.
bool TryParseCompiler(const QString& text, QDateTime& out) {
    const QStringList parts = text.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() < 4) return false;
    static const char* const months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                         "jul", "aug", "sep", "oct", "nov", "dec"};
    int month = 0;
    for (int i = 0; i < 12; ++i)
        if (parts[0].compare(QLatin1String(months[i]), Qt::CaseInsensitive) == 0) month = i + 1;
    bool dayOk = false, yearOk = false;
    const int day = parts[1].toInt(&dayOk);
    const int year = parts[2].toInt(&yearOk);
    if (month == 0 || !dayOk || !yearOk || day <= 0 || year <= 0) return false;
    const QString& time = parts[3];
    auto field = [&time](int from) { return time.mid(from, 2).toInt(); };  // not a number: 0
    // A short time such as '14:21' gives 0 seconds, since mid past the end of the text is empty.
    out = MakeDateTime(year, month, day, field(0), field(3), field(6));
    return out.isValid();
}

// Reads a hexadecimal number without prefix; only the low 32 bits count.
bool TryParseHex32(const QString& text, std::uint32_t& value) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    std::uint64_t v = 0;
    for (QChar c : t) {
        const int digit = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
        if (digit < 0) return false;
        // Digits beyond the sixteenth shift out of the 64-bit value, and the cast below keeps the
        // low 32 bits, so '1FFFFFFFF' gives 0xFFFFFFFF.
        v = (v << 4) | static_cast<std::uint64_t>(digit);
    }
    value = static_cast<std::uint32_t>(v);
    return true;
}

// Hexadecimal wins whenever it parses, so '100' is 256; decimal is reached only for text with
// other characters such as a leading '+', and anything unreadable counts as 0.
std::uint32_t ParseNvsCount(const QString& part) {
    std::uint32_t value = 0;
    if (TryParseHex32(part, value)) return value;
    bool ok = false;
    const qlonglong dec = part.trimmed().toLongLong(&ok);
    return ok ? static_cast<std::uint32_t>(dec) : 0;
}

}  // namespace

// Each field is read with a default (empty text, 0 or false); app_semver is optional and otherwise
// leaves the version at 0.0.0.
TDeviceSysInfo ParseSysInfoJson(const QString& text) {
    TDeviceSysInfo info = TDeviceSysInfo::Empty();
    TJson doc;
    try {
        doc = ParseJsonDocument(text.toStdString(), SmallDocumentLimits);
    } catch (const EJsonReadError&) {
        // Text that is not JSON is not an error here: the caller gets the all-default record.
        return info;
    }
    const TJson* cpu = JsonSafeObject(&doc, "nrfcpu");
    const TJson* vnc = JsonSafeObject(&doc, "vnc2");
    if (!cpu || !vnc) throw std::runtime_error("SYSINFO document lacks \"nrfcpu\" or \"vnc2\"");

    auto str = [cpu](const char* name) { return QString::fromStdString(JsonSafeStr(*cpu, name, "")); };
    info.NRFCpu.AppVersion = str("app_version");
    info.NRFCpu.BuildType = str("build_type");
    info.NRFCpu.BuildTime = str("build_time");
    info.NRFCpu.BuildStamp = str("build_stamp");
    info.NRFCpu.MCUboot = str("mcuboot");
    info.NRFCpu.ProfileFormat = JsonSafeInt(*cpu, "profile_format", 0);
    if (const TJson* ver = JsonSafeObject(cpu, "app_semver")) {
        info.NRFCpu.AppSemVer.Maj = JsonSafeInt(*ver, "maj", 0);
        info.NRFCpu.AppSemVer.Min = JsonSafeInt(*ver, "min", 0);
        info.NRFCpu.AppSemVer.Pat = JsonSafeInt(*ver, "pat", 0);
    }
    info.VNC2.Present = JsonSafeBool(*vnc, "present", false);
    info.VNC2.Maj = JsonSafeInt(*vnc, "maj", 0);
    info.VNC2.Min = JsonSafeInt(*vnc, "min", 0);
    return info;
}

bool TryParseIsoBuildTime(const QString& text, QDateTime& out) {
    // out is cleared on entry and again on failure, so an invalid value left by the regex path is
    // never returned.
    out = {};
    if (TryParseIsoForm(text, out)) return true;
    out = {};
    return false;
}

bool TryParseCompactStamp(const QString& text, QDateTime& out) {
    out = {};
    // Needs at least twelve characters, the first twelve all digits; seconds are always 0, so
    // '202512091421xyz' gives 2025-12-09 14:21:00 UTC.
    if (text.size() <= 11 || !AllDigits(QStringView(text).left(12))) return false;
    auto num = [&text](int from, int len) { return text.mid(from, len).toInt(); };
    out = MakeDateTime(num(0, 4), num(4, 2), num(6, 2), num(8, 2), num(10, 2), 0);
    return out.isValid();
}

bool TryParseBuildTime(const QString& text, QDateTime& out) {
    out = {};
    if (text.isEmpty()) return false;
    // The forms are tried in the order ISO, compact, compiler; only the compact parser gets
    // pre-trimmed text, as it does not trim by itself.
    if (TryParseIsoForm(text, out) || TryParseCompactStamp(text.trimmed(), out) || TryParseCompiler(text, out))
        return true;
    out = {};
    return false;
}

bool ParseNvsInfoLine(const QString& line, TNvsInfo& info) {
    info = TNvsInfo{};
    const int blank = line.indexOf(QLatin1Char(' '));
    // A line such as '*NVS' with no blank has no data part and is rejected like a foreign line.
    if (!line.startsWith(QLatin1String("*NVS")) || blank < 0) {
        info.Error = -4;
        return false;
    }
    const QString data = line.mid(blank + 1).trimmed();
    // The error form is one code: a used count whose hexadecimal digits begin with E still
    // comes with its two commas, and is a count.
    if (data.startsWith(QLatin1Char('E')) && !data.contains(QLatin1Char(','))) {
        std::uint32_t code = 0;
        // '*NVS E1A' gives error 26 (0x1A); a bare 'E' has no digits and gives -8.
        info.Error = TryParseHex32(data.mid(1), code) ? static_cast<int>(code) : -8;
        return false;
    }
    const QStringList parts = data.split(QLatin1Char(','));
    if (parts.size() != 3) {
        info.Error = -6;
        return false;
    }
    // All three fields are read as hexadecimal when they parse as such: '*NVS 40,0,100' gives Used
    // 64 and Total 256.
    info.Used = ParseNvsCount(parts[0]);
    info.Free = ParseNvsCount(parts[1]);
    info.Total = ParseNvsCount(parts[2]);
    if (info.Total == 0 || info.Used > info.Total) {
        info.Error = -6;
        info.Valid = false;
        return false;
    }
    // A free count of 0 is replaced by the difference; with the numbers above, Free becomes 192.
    if (info.Free == 0) info.Free = info.Total - info.Used;
    info.Valid = true;
    return true;
}

int NvsUsedPercent(const TNvsInfo& info) {
    // Returning 0 avoids dividing by a zero total. nearbyint in the default rounding mode rounds
    // ties to even: 1 of 8 (12.5) gives 12, 3 of 8 (37.5) gives 38.
    if (info.Total == 0) return 0;
    return static_cast<int>(std::nearbyint(static_cast<double>(info.Used) / info.Total * 100.0));
}

}  // namespace veltramx
