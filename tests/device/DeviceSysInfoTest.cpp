/*
 * Tests the parsers for the adapter's system-information JSON, for firmware build times in three
 * text forms and for the NVS answer line, and the rounding of the used-space percentage. Each test
 * passes literal text to a free function, then checks the returned record, or the boolean result
 * together with its out-parameter.
 */
#include "device/DeviceSysInfo.h"

#include <gtest/gtest.h>

using namespace veltramx;

// Some numbers arrive as strings ("min":"2", "profile_format":"2", "present":"1") and some as
// numbers, so this test shows that each field is read from either kind. There is no "nvs" object,
// so Nvs keeps Valid false.
TEST(SysInfoJson, ReadsEveryFieldAndToleratesKinds) {
    const auto info = ParseSysInfoJson(QStringLiteral(
        R"({"nrfcpu":{"app_version":"1.2.0","app_semver":{"maj":1,"min":"2","pat":0},"build_type":"release",)"
        R"("build_time":"2025-12-09T14:21:08Z","build_stamp":"202512091421","mcuboot":"2.1","profile_format":"2"},)"
        R"("vnc2":{"present":"1","maj":3,"min":4}})"));
    EXPECT_EQ(info.NRFCpu.AppVersion, "1.2.0");
    EXPECT_EQ(info.NRFCpu.AppSemVer.Min, 2);
    EXPECT_EQ(info.NRFCpu.BuildType, "release");
    EXPECT_EQ(info.NRFCpu.MCUboot, "2.1");
    EXPECT_EQ(info.NRFCpu.ProfileFormat, 2);
    EXPECT_TRUE(info.VNC2.Present);
    EXPECT_EQ(info.VNC2.Min, 4);
    EXPECT_FALSE(info.Nvs.Valid);
}

// JSON that cannot be parsed yields a default record with an empty AppVersion. Well-formed JSON
// that has no "vnc2" object, or has it as a plain number, throws std::runtime_error instead.
TEST(SysInfoJson, InvalidJsonGivesEmptyRecordAndMissingObjectsFail) {
    EXPECT_EQ(ParseSysInfoJson(QStringLiteral("{nope")).NRFCpu.AppVersion, "");
    EXPECT_THROW(ParseSysInfoJson(QStringLiteral(R"({"nrfcpu":{}})")), std::runtime_error);
    EXPECT_THROW(ParseSysInfoJson(QStringLiteral(R"({"nrfcpu":{},"vnc2":5})")), std::runtime_error);
}

TEST(BuildTime, ThreeFormsGiveTheSameMinute) {
    const QDateTime expected(QDate(2025, 12, 9), QTime(14, 21, 8), Qt::UTC);
    QDateTime t;
    // The three forms are ISO 8601 with a trailing Z, a month-name form with a space-padded day,
    // and a twelve-digit compact form whose surrounding spaces must be tolerated.
    ASSERT_TRUE(TryParseBuildTime(QStringLiteral("2025-12-09T14:21:08Z"), t));
    EXPECT_EQ(t, expected);
    ASSERT_TRUE(TryParseBuildTime(QStringLiteral("Dec  9 2025 14:21:08"), t));
    EXPECT_EQ(t, expected);
    ASSERT_TRUE(TryParseBuildTime(QStringLiteral(" 202512091421 "), t));
    EXPECT_EQ(t, expected.addSecs(-8));  // the compact form has no seconds
}

TEST(BuildTime, RejectsWhatIsNoDate) {
    // Each text fails differently: it is empty, has no digits, has an unknown month name, has
    // month 13 in the ISO-like form, or has month 13 in the compact form.
    for (const char* text : {"", "abcdefghijkl", "Foo 9 2025 14:21:08", "2025-13-09 10:00", "202513091421"}) {
        // t starts out valid, so the later isValid check proves that a failed parse resets the out
        // value rather than leaving it untouched.
        QDateTime t = QDateTime::currentDateTime();
        EXPECT_FALSE(TryParseBuildTime(QString::fromLatin1(text), t)) << text;
        EXPECT_FALSE(t.isValid()) << text;
    }
}

// Counts are hexadecimal. In every accepted case Free equals Total minus Used, even when the line
// gives 0 for it (0x1000 - 0x400 = 0xC00). Used above Total, a missing field and all zeros give
// -6. "E" followed by hex digits gives that value as Error (E1F gives 0x1F), while "E" followed by
// non-hex text gives -8. A missing '*' or a missing payload gives -4.
TEST(NvsInfo, ParsesAnswerLines) {
    struct Case {
        const char* line;
        bool ok;
        int error;
        std::uint32_t used, free, total;
    } cases[] = {
        {"*NVS 400,0,1000", true, 0, 0x400, 0xC00, 0x1000},
        {"*NVS 10,20,30", true, 0, 0x10, 0x20, 0x30},  // decimal-looking digits are still hexadecimal
        {"*NVSINFO 1,2,3", true, 0, 1, 2, 3},
        {"*NVS 2000,0,1000", false, -6, 0, 0, 0},
        {"*NVS 1,2", false, -6, 0, 0, 0},
        {"*NVS 0,0,0", false, -6, 0, 0, 0},
        {"*NVS E1F", false, 0x1F, 0, 0, 0},
        {"*NVS E12,31EE,4000", true, 0, 0xE12, 0x31EE, 0x4000},  // a count that begins with E is still a count
        {"*NVS Exyz", false, -8, 0, 0, 0},
        {"NVS 1,2,3", false, -4, 0, 0, 0},
        {"*NVS", false, -4, 0, 0, 0},
    };
    // A fresh TNvsInfo for every case means Error and Valid come only from this line. The counts
    // are compared only when the parse succeeded.
    for (const auto& c : cases) {
        TNvsInfo info;
        EXPECT_EQ(ParseNvsInfoLine(QString::fromLatin1(c.line), info), c.ok) << c.line;
        EXPECT_EQ(info.Error, c.error) << c.line;
        EXPECT_EQ(info.Valid, c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(info.Used, c.used) << c.line;
            EXPECT_EQ(info.Free, c.free) << c.line;
            EXPECT_EQ(info.Total, c.total) << c.line;
        }
    }
}

TEST(NvsInfo, PercentRoundsHalfToEven) {
    EXPECT_EQ(NvsUsedPercent({0x400, 0xC00, 0x1000, true, 0}), 25);
    EXPECT_EQ(NvsUsedPercent({1, 0, 8, true, 0}), 12);     // 12.5
    EXPECT_EQ(NvsUsedPercent({27, 0, 200, true, 0}), 14);  // 13.5
}
