// Unpacking firmware packages and finding their image.
#include "maintenance/FirmwarePackage.h"
#include "maintenance/MaintenanceError.h"

#include "support/FirmwareZipFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <functional>

namespace veltramx {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteZip;

class FirmwarePackageTest : public ::testing::Test {
protected:
    // Every call rewrites the same package.zip in the input folder.
    QString Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
        const fs::path file = FInput.File("package.zip");
        WriteZip(file.string(), entries);
        return QString::fromStdString(file.string());
    }
    // Extraction target passed to ExtractZipToTemp, kept apart from the input folder so that
    // leftovers in it can be counted.
    QString Temp() const { return QString::fromStdString(FTemp.Path().string()); }
    // The extraction folders left in the temporary folder, and anything else there.
    QStringList TempEntries() const { return QDir(Temp()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    TempDir FInput;
    TempDir FTemp;
};

TEST_F(FirmwarePackageTest, ManifestApplicationEntryAndItsVersionAreTaken) {
    const QString folder =
        ExtractZipToTemp(Zip({{"a.bin", "decoy"},
                              {"manifest.json", R"({"name":"pkg 2.0","files":[{"type":"bootloader","file":"boot.bin"},
                                  {"type":"APPLICATION","file":"app/fw.bin","version_MCUBOOT":"1.4.0+0"}]})"},
                              {"app/fw.bin", "image"}}),
                         Temp());
    // Extraction folders are created inside the given folder with a fixed name prefix.
    EXPECT_TRUE(QFileInfo(folder).fileName().startsWith("veltra_fw_"));
    QString image, version;
    ASSERT_TRUE(FindPackageImage(folder, image, version));
    EXPECT_EQ(image, QDir(folder).filePath("app/fw.bin"));
    EXPECT_EQ(version, "1.4.0+0");
    DeleteTempDir(folder);
    EXPECT_TRUE(TempEntries().isEmpty());
}

TEST_F(FirmwarePackageTest, WithoutUsableManifestTheFirstBinInNameOrderIsTaken) {
    struct Case {
        const char* manifest;  // nullptr: no manifest
        const char* version;
    };
    // A manifest without a name has its files ignored. One with a name but no files gives that
    // name as the version. Text that is not JSON is ignored.
    const Case cases[] = {
        {nullptr, ""},
        {R"({"files":[{"type":"application","file":"b/x.bin"}]})", ""},  // no "name": files ignored
        {R"({"name":"pkg 3","files":[]})", "pkg 3"},
        {"not json", ""},
    };
    for (const Case& c : cases) {
        // a/y.BIN sorts before b/x.bin, and the upper-case extension still counts as an image.
        std::vector<std::pair<std::string, std::string>> entries{{"b/x.bin", "x"}, {"a/y.BIN", "y"}};
        if (c.manifest) entries.push_back({"manifest.json", c.manifest});
        const QString folder = ExtractZipToTemp(Zip(entries), Temp());
        QString image, version;
        EXPECT_TRUE(FindPackageImage(folder, image, version));
        EXPECT_EQ(image, QDir(folder).filePath("a/y.BIN")) << (c.manifest ? c.manifest : "none");
        EXPECT_EQ(version, c.version);
        DeleteTempDir(folder);
    }
}

TEST_F(FirmwarePackageTest, PackageWithoutImageFindsNothing) {
    const QString folder = ExtractZipToTemp(Zip({{"readme.txt", "no image"}}), Temp());
    QString image, version;
    EXPECT_FALSE(FindPackageImage(folder, image, version));
    DeleteTempDir(folder);
}

TEST_F(FirmwarePackageTest, EntriesLeavingTheFolderAreRefusedAndNothingIsWritten) {
    // A parent step, a nested parent step, an absolute path, a backslash parent step and a drive
    // letter must each be refused. The good entry listed first must not be left behind either.
    for (const char* name : {"../evil.bin", "sub/../../evil.bin", "/tmp/evil.bin", "..\\evil.bin", "C:/evil.bin"}) {
        const QString zip = Zip({{"good.bin", "fine"}, {name, "evil"}});
        try {
            ExtractZipToTemp(zip, Temp());
            ADD_FAILURE() << "accepted " << name;
        } catch (const EMaintenanceError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Could not unpack the ZIP file: entry outside the target folder: ") + name);
        }
        EXPECT_TRUE(TempEntries().isEmpty()) << name;
        EXPECT_FALSE(fs::exists(FInput.File("evil.bin")));
        EXPECT_FALSE(fs::exists(FTemp.Path().parent_path() / "evil.bin"));
    }
}

TEST_F(FirmwarePackageTest, ManifestFileOutsideThePackageIsRefused) {
    // The manifest may not point outside the extracted folder; FindPackageImage throws instead of
    // returning that path.
    const QString folder = ExtractZipToTemp(
        Zip({{"manifest.json", R"({"name":"x","files":[{"type":"application","file":"../../etc/passwd"}]})"}}), Temp());
    QString image, version;
    EXPECT_THROW(FindPackageImage(folder, image, version), EMaintenanceError);
    DeleteTempDir(folder);
}

// Hostile and broken archives: each is refused with a message that says why, nothing is
// written outside the extraction folder, and no folder is left behind.
TEST_F(FirmwarePackageTest, HostileArchivesAreRefusedWithAReadableReason) {
    const std::string zip = FInput.File("package.zip").string();
    const std::string outside = FTemp.Path().parent_path().string();
    struct Case {
        const char* what;
        std::function<void()> write;
        // Unpacked size limit passed to ExtractZipToTemp; MaxUnpackedBytes is used wherever the
        // limit is not the point of the case.
        std::int64_t limit;
        QString reason;
    };
    const Case cases[] = {
        {"not a zip", [&] { test::WriteFile(zip, "this is no zip"); }, MaxUnpackedBytes, "not a ZIP file"},
        {"declared sizes smaller than the data",
         [&] { test::WriteLyingZip(zip, "app.bin", std::string(4 << 20, '\0'), 1000); }, MaxUnpackedBytes,
         "entry larger than stated: app.bin"},
        {"more than the limit",
         [&] {
             // Two entries of 3000 bytes each total 6000, over the 5000 limit, although each one
             // alone fits.
             WriteZip(zip, {{"a.bin", std::string(3000, 'a')}, {"b.bin", std::string(3000, 'b')}});
         },
         5000, "the package unpacks to more than 5000 bytes"},
        {"a symbolic link to a file",
         [&] {
             // The third argument marks app.bin as a symbolic link, with its content as the link
             // target.
             WriteZip(zip, {{"app.bin", "/etc/passwd"}}, {"app.bin"});
         },
         MaxUnpackedBytes, "symbolic links are not allowed in the package: app.bin"},
        {"a symbolic link to a folder",
         [&] {
             // A link to the folder above the temp folder, followed by a file beneath it. Refusing
             // the link keeps evil.bin from being written there.
             WriteZip(zip, {{"dir", outside}, {"dir/evil.bin", "evil"}}, {"dir"});
         },
         MaxUnpackedBytes, "symbolic links are not allowed in the package: dir"},
    };
    for (const Case& c : cases) {
        c.write();
        try {
            ExtractZipToTemp(QString::fromStdString(zip), Temp(), c.limit);
            ADD_FAILURE() << "accepted: " << c.what;
        } catch (const EMaintenanceError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), "Could not unpack the ZIP file: " + c.reason) << c.what;
        }
        EXPECT_TRUE(TempEntries().isEmpty()) << c.what;
        EXPECT_FALSE(fs::exists(fs::path(outside) / "evil.bin")) << c.what;
    }
}

// A manifest nested far deeper than any real one is read without harm.
TEST_F(FirmwarePackageTest, DeeplyNestedManifestIsNoUsableManifest) {
    // The name value is 200000 nested brackets. The manifest is then unusable, so the only .bin is
    // taken and the version stays empty.
    const std::string deep = R"({"files":[],"name":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
    const QString folder = ExtractZipToTemp(Zip({{"manifest.json", deep}, {"fw.bin", "image"}}), Temp());
    QString image, version;
    EXPECT_TRUE(FindPackageImage(folder, image, version));
    EXPECT_EQ(image, QDir(folder).filePath("fw.bin"));
    EXPECT_EQ(version, "");
    DeleteTempDir(folder);
}

}  // namespace
}  // namespace veltramx
