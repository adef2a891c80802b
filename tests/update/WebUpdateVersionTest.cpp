/*
 * Unit tests for the update helpers: parsing INI-style version files and JSON manifests into
 * TVerInfo, pulling dotted versions out of names, comparing versions, deciding whether a remote
 * build is newer, joining URLs, deriving safe local file names, resolving the update server, and
 * placing the firmware badge. Each test calls free functions directly and checks their results.
 * The only shared state is the UpdateServerEnvVar environment variable, which ServerOverrideOrder
 * sets and clears so that other tests see the default resolution.
 */
#include "update/WebUpdateFirmwareWatch.h"
#include "update/WebUpdateLocations.h"
#include "update/WebUpdateVersion.h"

#include <gtest/gtest.h>

namespace veltramx {
namespace {

// Builds stamps in UTC so the expectations do not depend on the machine's time zone.
QDateTime At(int y, int mo, int d, int h, int mi) { return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC); }

TEST(WebUpdateVersion, ReadsAppVerIni) {
    TVerInfo info;
    ASSERT_TRUE(
        ParseVerInfo("\n[info]\nFilename=VeltraMX_Setup_1.4.0.exe\nVersion=1.4.0\nFileStamp=202512091421\n", info));
    EXPECT_EQ(info.FileName, "VeltraMX_Setup_1.4.0.exe");
    EXPECT_EQ(info.Version, "1.4.0");
    // The twelve-digit FileStamp is read as year, month, day, hour and minute: 202512091421
    // becomes 2025-12-09 14:21.
    EXPECT_EQ(info.FileStamp, At(2025, 12, 9, 14, 21));

    // A stamp that is too short leaves FileStamp invalid, but the parse still succeeds because the
    // [info] section and Version are present.
    ASSERT_TRUE(ParseVerInfo("[info]\nVersion=2.0\nFileStamp=2025", info));
    EXPECT_FALSE(info.FileStamp.isValid());  // too short for a stamp
    // Without an [info] section the text is rejected.
    EXPECT_FALSE(ParseVerInfo("[other]\nVersion=2.0\n", info));
    EXPECT_FALSE(ParseVerInfo("", info));
}

TEST(WebUpdateVersion, ManifestWithoutApplicationEntryUsesTheFirstEntry) {
    TVerInfo info;
    // ParseVerInfo also accepts a JSON manifest. With no application entry, the first file entry
    // supplies the name and version, and its modtime supplies the stamp.
    ASSERT_TRUE(ParseVerInfo(R"({"name":"veltra_fw_v1_2_3","time":1000,
        "files":[{"type":"bootloader","file":"boot.bin","version":"0.9.0","modtime":1765290000},
                 {"type":"other","file":"x.bin","version":"5.0.0"}]})",
                             info));
    EXPECT_EQ(info.ManifestName, "veltra_fw_v1_2_3");
    EXPECT_EQ(info.FileName, "boot.bin");
    EXPECT_EQ(info.Version, "0.9.0");
    EXPECT_EQ(info.FileStamp, WallClockFromUnix(1765290000));
}

TEST(WebUpdateVersion, ManifestPicksTheApplicationEntryAndFallsBackToTopLevelTime) {
    TVerInfo info;
    // The non-object entry 7 is skipped, the type match ignores case, and the application entry
    // has no modtime, so the top-level time is used.
    ASSERT_TRUE(ParseManifest(R"({"name":"fw-1.2.3","time":1765290000,
        "files":[7,{"type":"boot","file":"b.bin"},{"type":"APPLICATION","file":"app.bin","version":""}]})",
                              info));
    EXPECT_EQ(info.FileName, "app.bin");
    EXPECT_EQ(info.Version, "1.2.3");  // the empty entry version keeps the name's
    EXPECT_EQ(info.FileStamp, WallClockFromUnix(1765290000));
}

TEST(WebUpdateVersion, ManifestWithOnlyTimeTakesVersionFromName) {
    TVerInfo info;
    ASSERT_TRUE(ParseManifest(R"({"name":"veltra_mx_v2_1_0","time":1765290000})", info));
    EXPECT_EQ(info.Version, "2.1.0");
    EXPECT_EQ(info.FileStamp, WallClockFromUnix(1765290000));
    EXPECT_TRUE(info.FileName.isEmpty());

    ASSERT_TRUE(ParseManifest(R"({"time":5})", info));  // a stamp alone is usable
    // A fractional time with an empty file list gives nothing usable.
    EXPECT_FALSE(ParseManifest(R"({"time":1.5,"files":[]})", info));
    EXPECT_FALSE(ParseManifest("{not json", info));
}

TEST(WebUpdateVersion, ExtractVersionFromName) {
    // Only the first run of three numbers joined by '_', '.' or '-' counts, and it must not be
    // glued to letters. Two numbers give an empty result.
    const std::pair<const char*, const char*> cases[] = {
        {"fw_v1_2_3", "1.2.3"}, {"pkg-1.2.3", "1.2.3"}, {"1.2.3", "1.2.3"}, {"fw_2_1_0.zip", "2.1.0"},
        {"Veltra10.20.30", ""}, {"fw_1_2", ""},         {"", ""},           {"a_1.2.3_4.5.6", "1.2.3"},
    };
    for (const auto& [name, version] : cases) EXPECT_EQ(ExtractVersionFromName(name), version) << name;
}

TEST(WebUpdateVersion, CompareVersions) {
    struct TCase {
        const char* A;
        const char* B;
        int Result;
    };
    // Missing parts count as zero, and a leading v/V and spaces are ignored. Text after '-' or '+'
    // is dropped, and parts compare as numbers, so 1.10 beats 1.9.
    const TCase cases[] = {
        {"1.2", "1.2.0", 0},
        {"V1.10.0", "1.9.9", 1},
        {"1.2.3-beta", "1.2.0", 0},
        {" v 1.2.3 ", "1.2.4", -1},
        {"1.2.3+77", "1.2.3", 0},
        {"", "0.0.1", -1},
        {"2", "10", -1},
        {"x.y", "0", 0},
    };
    for (const TCase& c : cases) EXPECT_EQ(CompareVersions(c.A, c.B), c.Result) << c.A << " vs " << c.B;
    EXPECT_EQ(VersionParts("V1.2.3+build"), (std::vector<long long>{1, 2, 3}));
}

TEST(WebUpdateVersion, IsRemoteNewerLetsStampsDecideOverVersions) {
    // The local version is higher, but both stamps are valid, so the later remote stamp decides.
    TVerInfo local{"a.exe", "9.9.9", At(2025, 1, 1, 0, 0), {}};
    TVerInfo remote{"b.exe", "1.0.0", At(2025, 6, 1, 0, 0), {}};
    EXPECT_TRUE(IsRemoteNewer(local, remote));
    std::swap(local.FileStamp, remote.FileStamp);
    EXPECT_FALSE(IsRemoteNewer(local, remote));

    remote.FileStamp = {};  // versions decide without both stamps
    EXPECT_FALSE(IsRemoteNewer(local, remote));
    remote.Version = "10.0.0";
    EXPECT_TRUE(IsRemoteNewer(local, remote));

    EXPECT_TRUE(IsRemoteNewer(TVerInfo{}, remote));  // no local file: anything usable is new
    EXPECT_FALSE(IsRemoteNewer(TVerInfo{}, TVerInfo{}));
}

TEST(WebUpdateVersion, CombineUrl) {
    // A base that ends in a file name has that last segment replaced, for URLs and Windows paths
    // alike. A base with no separator gets '/' added.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"https://h/a/app.ver", "setup.exe", "https://h/a/setup.exe"},
        {"https://h/a/", "setup.exe", "https://h/a/setup.exe"},
        {"C:\\x\\app.ver", "s.exe", "C:\\x\\s.exe"},
        {"plain", "s.exe", "plain/s.exe"},
    };
    for (const auto& [base, name, url] : cases) EXPECT_EQ(CombineUrl(base, name), url) << base;
}

TEST(WebUpdateLocations, LocalFileNameRefusesUnsafeNames) {
    // The last path segment is percent-decoded before checking. Empty, "." and ".." names are
    // refused, as are names that contain a slash or backslash once decoded, and each refusal sets
    // an error.
    const std::pair<const char*, const char*> cases[] = {
        {"https://h/d/fw_1.zip", "fw_1.zip"},
        {"https://h/d/My%20Setup.exe", "My Setup.exe"},
        {"https://h/d/", nullptr},
        {"https://h/d/..", nullptr},
        {"https://h/d/.", nullptr},
        {"https://h/d/a%2Fb.zip", nullptr},
        {"https://h/d/a%5Cb.zip", nullptr},
        {"https://h/d/%2E%2E", nullptr},
    };
    for (const auto& [url, expected] : cases) {
        QString name;
        QString error;
        EXPECT_EQ(LocalFileNameFromUrl(url, name, error), expected != nullptr) << url;
        if (expected)
            EXPECT_EQ(name, expected);
        else
            EXPECT_FALSE(error.isEmpty());
    }
}

TEST(WebUpdateLocations, ServerOverrideOrder) {
    // Clearing the variable lets the argument decide. The result gets a trailing slash, and a
    // non-HTTP(S) argument falls back to the built-in default.
    qunsetenv(UpdateServerEnvVar);
    EXPECT_EQ(ResolveUpdateServerUrl("https://mirror.example.org/updates"), "https://mirror.example.org/updates/");
    EXPECT_TRUE(ResolveUpdateServerUrl("").startsWith("https://"));
    EXPECT_EQ(ResolveUpdateServerUrl("ftp://x/"), ResolveUpdateServerUrl(""));
    // The environment variable overrides the argument.
    qputenv(UpdateServerEnvVar, "http://127.0.0.1:8080");
    EXPECT_EQ(ResolveUpdateServerUrl("https://mirror.example.org/"), "http://127.0.0.1:8080/");
    qunsetenv(UpdateServerEnvVar);

    // Plain HTTP only for this machine; everything else must be HTTPS.
    const std::pair<const char*, bool> schemes[] = {
        {"http://127.0.0.1:8080/", true},
        {"http://127.3.4.5/", true},
        {"http://[::1]:9000/", true},
        {"http://localhost/", true},
        {"http://mirror.example.org/", false},
        {"http://10.0.0.1/", false},
        {"http://127.0.0.1.example.org/", false},
    };
    // An accepted URL comes back unchanged. A refused one is replaced by the default, so the two
    // differ.
    for (const auto& [url, taken] : schemes) EXPECT_EQ(ResolveUpdateServerUrl(url) == url, taken) << url;

    TWebUpdateLocations locations;
    locations.ServerUrl = "https://mirror.example.org/";
    // Both fixed paths are appended to ServerUrl.
    EXPECT_EQ(locations.AppVersionUrl(), "https://mirror.example.org/downloads/app/vel_mx/app.ver");
    EXPECT_EQ(locations.FirmwareVersionUrl(), "https://mirror.example.org/downloads/app/vel_mx/manifest.json");
}

TEST(WebUpdateBadge, TextAndPlace) {
    // Counts of zero or less show no text, and counts above 9 are capped at "9+".
    const std::pair<int, const char*> cases[] = {{-1, ""}, {0, ""}, {1, "1"}, {9, "9"}, {10, "9+"}, {250, "9+"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(FirmwareBadgeText(count), text) << count;
    // The badge sits 2 px from the top-right corner and is 18 px tall: 100-2-18=80. Two characters
    // widen it to 22, giving 100-2-22=76.
    EXPECT_EQ(FirmwareBadgeGeometry(QSize(100, 40), "1"), QRect(80, 2, 18, 18));
    EXPECT_EQ(FirmwareBadgeGeometry(QSize(100, 40), "9+"), QRect(76, 2, 22, 18));
    // A zero-width host gets a null rectangle, so no badge is placed.
    EXPECT_TRUE(FirmwareBadgeGeometry(QSize(0, 40), "1").isNull());
}

}  // namespace
}  // namespace veltramx
