/*
 * Checks how firmware packages in a local folder are read and ranked. Real ZIP archives are
 * written with libzip. TryExtractFwMetaFromZip takes the version and stamp from a manifest inside
 * the archive, or else from the file name and modification time. FindNewestLocalFirmware picks the
 * newest package in a folder, and TFirmwareWatch and IsLocalFirmwareNewer compare it with the
 * device's firmware time.
 */
#include "support/WebUpdateTestEnv.h"
#include "update/WebUpdateFirmwareWatch.h"
#include "update/WebUpdateLocalFirmware.h"
#include "update/WebUpdateVersion.h"

#include <gtest/gtest.h>
#include <zip.h>

namespace veltramx {
namespace {

using test::QPath;
using test::TempDir;

// Writes a ZIP archive with the given entries (name, content).
void WriteZip(const std::filesystem::path& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    // ZIP_TRUNCATE lets a test rewrite the same archive with new entries.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, content] : entries) {
        // A free flag of 0 leaves the buffer with the caller; the strings in entries stay alive
        // through zip_close, which reads them.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

void SetModified(const std::filesystem::path& path, const QDateTime& localTime) {
    // The local time becomes seconds since the epoch, which is then set as the file's write time
    // through the file clock's from_sys.
    const auto seconds = std::chrono::seconds(localTime.toSecsSinceEpoch());
    std::filesystem::last_write_time(
        path, std::filesystem::file_time_type::clock::from_sys(std::chrono::sys_time<std::chrono::seconds>(seconds)));
}

class WebUpdateLocalFirmware : public ::testing::Test {
protected:
    TempDir FDir;
    QString FFolder = QPath(FDir.Path());
};

TEST_F(WebUpdateLocalFirmware, PackageWithoutManifestTakesNameAndFileTime) {
    const auto zip = FDir.File("fw_2_1_0.zip");
    WriteZip(zip, {{"app.bin", "image"}});
    const QDateTime modified(QDate(2025, 3, 4), QTime(5, 6, 7));
    SetModified(zip, modified);

    QDateTime stamp;
    QString version;
    ASSERT_TRUE(TryExtractFwMetaFromZip(QPath(zip), stamp, version));
    // Without a manifest, the version comes from fw_2_1_0 and the stamp from the file's
    // modification time.
    EXPECT_EQ(version, "2.1.0");
    EXPECT_EQ(stamp, WallClock(modified));
}

TEST_F(WebUpdateLocalFirmware, ManifestInAnyFolderAndCaseIsRead) {
    const auto zip = FDir.File("package.zip");
    WriteZip(zip, {{"img/app.bin", "x"},
                   {"sub/MANIFEST.JSON", R"({"name":"fw_v9_9_9","files":[{"version":"1.4.2","modtime":1765290000}]})"},
                   {"manifest.json", R"({"files":[{"version":"0.0.1","modtime":1}]})"}});
    QDateTime stamp;
    QString version;
    ASSERT_TRUE(TryExtractFwMetaFromZip(QPath(zip), stamp, version));
    // sub/MANIFEST.JSON is the manifest read, not the root one, and its first file entry gives the
    // version instead of the name fw_v9_9_9.
    EXPECT_EQ(version, "1.4.2");
    EXPECT_EQ(stamp, WallClockFromUnix(1765290000));

    WriteZip(zip, {{"manifest.json", R"({"name":"veltra_v3_0_1","time":1765000000,"files":["x"]})"}});
    ASSERT_TRUE(TryExtractFwMetaFromZip(QPath(zip), stamp, version));
    // When the file entries carry no version, the name veltra_v3_0_1 gives it, and the top-level
    // time gives the stamp.
    EXPECT_EQ(version, "3.0.1");
    EXPECT_EQ(stamp, WallClockFromUnix(1765000000));
}

TEST_F(WebUpdateLocalFirmware, UnreadablePackagesAreSkipped) {
    test::WriteFile(FDir.File("broken.zip"), "PK\x03\x04 not really");
    QDateTime stamp;
    QString version = "old";
    EXPECT_FALSE(TryExtractFwMetaFromZip(QPath(FDir.File("broken.zip")), stamp, version));
    // A failed read clears the version output, so "old" does not survive it.
    EXPECT_TRUE(version.isEmpty());
    EXPECT_FALSE(TryExtractFwMetaFromZip(QPath(FDir.File("missing.zip")), stamp, version));

    QString path;
    EXPECT_FALSE(FindNewestLocalFirmware(FFolder, path, version, stamp));
    EXPECT_FALSE(FindNewestLocalFirmware(QPath(FDir.File("no-such-folder")), path, version, stamp));
}

TEST_F(WebUpdateLocalFirmware, NewestPackageWinsAndTheFirstListedOfEqualStamps) {
    const std::string same = R"({"files":[{"version":"%V","modtime":1765290000}]})";
    auto manifest = [&same](const char* version) {
        std::string text = same;
        return text.replace(text.find("%V"), 2, version);
    };
    WriteZip(FDir.File("b_same.zip"), {{"manifest.json", manifest("2.0.0")}});
    WriteZip(FDir.File("a_same.zip"), {{"manifest.json", manifest("1.0.0")}});
    WriteZip(FDir.File("c_old.zip"), {{"manifest.json", R"({"files":[{"version":"0.1.0","modtime":1000}]})"}});
    test::WriteFile(FDir.File("z_newer.bin"), "raw images are not packages");

    QString path;
    QString version;
    QDateTime stamp;
    ASSERT_TRUE(FindNewestLocalFirmware(FFolder, path, version, stamp));
    // a_same and b_same share the newest stamp, and a_same wins as the first listed. The
    // newer-named .bin file is not a package and is ignored.
    EXPECT_EQ(path, QPath(FDir.File("a_same.zip")));
    EXPECT_EQ(version, "1.0.0");
    EXPECT_EQ(stamp, WallClockFromUnix(1765290000));
}

TEST_F(WebUpdateLocalFirmware, WatchShowsBadgeForPackagesNewerThanTheDevice) {
    TFirmwareWatch watch(FFolder);
    // Tick takes the device firmware time as ISO text, and an empty text counts as an unknown
    // device.
    EXPECT_FALSE(watch.Tick("").Visible);  // empty folder

    WriteZip(FDir.File("fw.zip"), {{"manifest.json", R"({"files":[{"version":"1.5.0","modtime":1765290000}]})"}});
    const QString package = QPath(FDir.File("fw.zip"));
    const QDateTime packageTime = WallClockFromUnix(1765290000);
    const QString before = packageTime.addDays(-1).toString(Qt::ISODate);
    const QString after = packageTime.addDays(1).toString(Qt::ISODate);

    const TFirmwareBadge unknownDevice = watch.Tick("");
    EXPECT_TRUE(unknownDevice.Visible);
    EXPECT_EQ(unknownDevice.Count, 1);
    // The watch keeps the path and stamp of the package it found.
    EXPECT_EQ(watch.LastFwPath(), package);
    EXPECT_EQ(watch.LastFwStamp(), packageTime);
    EXPECT_TRUE(watch.Tick(before).Visible);
    // A device one day newer than the package hides the badge.
    EXPECT_FALSE(watch.Tick(after).Visible);

    EXPECT_TRUE(IsLocalFirmwareNewer(FFolder, before));
    EXPECT_FALSE(IsLocalFirmwareNewer(FFolder, after));
    EXPECT_FALSE(IsLocalFirmwareNewer(FFolder, ""));  // the information window needs the device time
}

}  // namespace
}  // namespace veltramx
