/*
 * Checks how scan settings are read from JSON and kept in the shared settings file. A table of
 * documents, from empty to malformed, goes through FromJSON: any field that is missing, of the
 * wrong kind, out of range or clashing falls back to its default. A second test saves settings
 * beside another section, reads them back, then truncates the file and expects the defaults.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "i18n/SettingsFile.h"
#include "support/TempDir.h"
#include "ui/scanning/ScanSettings.h"

namespace veltramx::scanning {
namespace {

TEST(ScanSettingsTest, ReadsWhatMakesSenseAndDefaultsTheRest) {
    struct Case {
        const char* What;
        const char* Json;
        bool Enabled;
        TScanMode Mode;
        int IntervalMs;
        int SelectKey;
        int MoveKey;
    };
    // The defaults are off, automatic, 1500 ms, Space to select and Return to move. An interval
    // below 500 or above 5000 is clamped to that bound. Any unusable key pair, whether the same
    // key twice, a modifier alone or a combination, resets both keys.
    const Case cases[] = {
        {"nothing", "{}", false, TScanMode::Automatic, 1500, Qt::Key_Space, Qt::Key_Return},
        {"all given",
         R"({"enabled":true,"mode":"step","interval_ms":800,"select_key":"F5","move_key":"1","sound":true})", true,
         TScanMode::Step, 800, Qt::Key_F5, Qt::Key_1},
        {"interval too short", R"({"interval_ms":10})", false, TScanMode::Automatic, 500, Qt::Key_Space,
         Qt::Key_Return},
        {"interval too long", R"({"interval_ms":600000})", false, TScanMode::Automatic, 5000, Qt::Key_Space,
         Qt::Key_Return},
        {"the same key twice", R"({"select_key":"A","move_key":"A"})", false, TScanMode::Automatic, 1500, Qt::Key_Space,
         Qt::Key_Return},
        {"a modifier alone", R"({"select_key":"Shift","move_key":"A"})", false, TScanMode::Automatic, 1500,
         Qt::Key_Space, Qt::Key_Return},
        {"a combination", R"({"select_key":"Ctrl+A","move_key":"B"})", false, TScanMode::Automatic, 1500, Qt::Key_Space,
         Qt::Key_Return},
        {"wrong kinds", R"({"enabled":"yes","mode":3,"interval_ms":"fast","select_key":7})", false,
         TScanMode::Automatic, 1500, Qt::Key_Space, Qt::Key_Return},
        {"not an object", "[1,2]", false, TScanMode::Automatic, 1500, Qt::Key_Space, Qt::Key_Return},
    };
    for (const Case& c : cases) {
        const TScanSettings s = TScanSettings::FromJSON(TJson::parse(c.Json));
        EXPECT_EQ(s.Enabled, c.Enabled) << c.What;
        EXPECT_EQ(s.Mode, c.Mode) << c.What;
        EXPECT_EQ(s.IntervalMs, c.IntervalMs) << c.What;
        EXPECT_EQ(s.SelectKey, c.SelectKey) << c.What;
        EXPECT_EQ(s.MoveKey, c.MoveKey) << c.What;
    }
}

TEST(ScanSettingsTest, SavedBesideTheOtherSettingsAndReadBack) {
    test::TempDir dir;
    const QString path = QString::fromStdString(dir.File("settings.json").string());
    // Another section is written first, so the save has to merge into the document rather than
    // replace it.
    UpdateSettingsDocument(path, [](TJson& d) { d["appearance"] = {{"theme", "high_contrast"}}; });
    TScanSettings settings;
    settings.Enabled = true;
    settings.Mode = TScanMode::Step;
    settings.IntervalMs = 2500;
    settings.SelectKey = Qt::Key_F1;
    settings.MoveKey = Qt::Key_F2;
    settings.Sound = true;
    SaveScanSettings(path, settings);
    // The round trip covers every field, including Sound, which FromJSON reads but the table above
    // does not check.
    EXPECT_EQ(LoadScanSettings(path), settings);
    EXPECT_EQ(ReadOptionalDocument(path)["appearance"]["theme"], "high_contrast") << "other settings stay";

    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The JSON is cut off in mid-value, so loading must give the default settings rather than a
    // partial read.
    damaged.write("{\"scanning\": {\"enabled\": tr");
    damaged.close();
    EXPECT_EQ(LoadScanSettings(path), TScanSettings()) << "a damaged file starts without scanning";
}

}  // namespace
}  // namespace veltramx::scanning
