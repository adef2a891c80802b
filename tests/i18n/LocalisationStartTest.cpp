/*
 * Checks StartLocalisation against real files placed in a temporary config folder and data folder.
 * Each StartCase writes an optional settings file and consumer key catalogue, then points
 * XDG_CONFIG_HOME and VELTRAMX_DATA_DIR at those folders. It then starts localisation on a fresh
 * TI18nManager. Every warning line is collected through the callback and the key map through
 * SetOnReloadKeymap, and at most one warning naming the broken file is expected. Language, layout
 * and categories otherwise fall back to values derived from the desktop language. Two further
 * tests cover a named but absent consumer catalogue, and the order in which DataFolders and
 * ResolveDataFile search for data files.
 */
#include "i18n/DataFiles.h"
#include "i18n/KeyMapping.h"
#include "i18n/LanguageRules.h"
#include "i18n/LocalisationStart.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <memory>

using namespace veltramx;
using veltramx::test::TempDir;
using veltramx::test::TScopedEnv;
using veltramx::test::WriteFile;

namespace {

// Converts a filesystem path to the QString form that the warnings and folder lists are compared
// against.
QString Path(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// One start scenario: the fields after Name are expectations, and a nullptr means the value
// derived from OsLanguageTag at run time.
struct StartCase {
    const char* Name;
    std::string Settings;      // empty: no settings file
    std::string ConsumerKeys;  // in the first data folder; empty: the shipped one
    const char* Warned;        // the file the one warning names; nullptr: no warning
    const char* Lang2;         // nullptr: the desktop's
    const char* Layout;        // nullptr: the desktop language's
    // Whether the manager ends with a non-empty category list; of the listed cases, only
    // BrokenConsumerKeys expects false.
    bool Categories;
};

class LocalisationStartTest : public ::testing::TestWithParam<StartCase> {
protected:
    // Holds the config and data folders for one case; gtest builds a new fixture for each
    // parameter, so each case gets its own TempDir.
    TempDir Dir;
};

TEST_P(LocalisationStartTest, FallsBackToTheDefaultsWithOneWarning) {
    const StartCase& c = GetParam();
    std::filesystem::create_directories(Dir.File("config/VeltraMX"));
    std::filesystem::create_directories(Dir.File("data"));
    if (!c.Settings.empty()) WriteFile(Dir.File("config/VeltraMX/settings.json"), c.Settings);
    if (!c.ConsumerKeys.empty()) WriteFile(Dir.File("data/consumer_keys.json"), c.ConsumerKeys);
    // Both variables must be in place before StartLocalisation runs, because the settings and data
    // files are placed only in these folders.
    const TScopedEnv config("XDG_CONFIG_HOME", Dir.File("config").string());
    const TScopedEnv data("VELTRAMX_DATA_DIR", Dir.File("data").string());

    TI18nManager i18n;
    std::shared_ptr<TKeyMappingList> mapping;
    // The reload hook is registered before the start so that the key map loaded during
    // StartLocalisation lands in mapping. Every case then requires a map with entries, even when
    // the settings are broken.
    i18n.SetOnReloadKeymap([&](const QString& file) {
        auto loaded = std::make_shared<TKeyMappingList>();
        loaded->LoadFromJSON(file);
        mapping = loaded;
    });
    QStringList warnings;
    StartLocalisation(i18n, [&](const QString& line) { warnings << line; });

    if (c.Warned) {
        ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
        const QString warned = QString::fromUtf8(c.Warned).replace("DIR", Path(Dir.Path()));
        EXPECT_TRUE(warnings[0].startsWith(warned + ": ")) << warnings[0].toStdString();
    } else {
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    }
    // With no chosen language, the expectation is computed from the desktop language tag at run
    // time, so the case passes under any desktop locale.
    EXPECT_EQ(i18n.Lang2(), c.Lang2 ? c.Lang2 : LanguageTwoLetter(OsLanguageTag()));
    EXPECT_EQ(i18n.KeyboardLayoutFile(), c.Layout ? c.Layout : LayoutFileForLanguage(OsLanguageTag()));
    ASSERT_TRUE(mapping);
    EXPECT_FALSE(mapping->Entries().empty());
    EXPECT_EQ(!i18n.Categories().empty(), c.Categories);
}

// A settings document whose language value is 200000 opening brackets followed by as many closing
// ones; the case expects the same single settings warning as any other unreadable file.
const std::string DeepLanguage = R"({"ui":{"language":)" + std::string(200000, '[') + std::string(200000, ']') + "}}";

// The last lambda names each instance after StartCase::Name, so a failure reads as
// Files/LocalisationStartTest.FallsBackToTheDefaultsWithOneWarning/NoSettings and so on.
INSTANTIATE_TEST_SUITE_P(
    Files, LocalisationStartTest,
    ::testing::Values(
        StartCase{"NoSettings", "", "", nullptr, nullptr, nullptr, true},
        StartCase{"ChosenLanguage",
                  R"({"ui":{"language":"de-DE"},"keyboard":{"layout":"keyboard_layout_fr_windows.json"}})", "", nullptr,
                  "de", "keyboard_layout_fr_windows.json", true},
        StartCase{"SettingsNotJson", "{ui:", "", "DIR/config/VeltraMX/settings.json", nullptr, nullptr, true},
        StartCase{"SettingsDeeplyNested", DeepLanguage, "", "DIR/config/VeltraMX/settings.json", nullptr, nullptr,
                  true},
        StartCase{"SettingsNotAnObject", R"(["de"])", "", "DIR/config/VeltraMX/settings.json", nullptr, nullptr, true},
        StartCase{"SettingsWithAZeroByte", std::string("{}\0{", 4), "", "DIR/config/VeltraMX/settings.json", nullptr,
                  nullptr, true},
        StartCase{"MissingLayout", R"({"keyboard":{"layout":"keyboard_layout_xx_windows.json"}})", "",
                  "keyboard_layout_xx_windows.json", nullptr, nullptr, true},
        StartCase{"BrokenConsumerKeys", "", R"({"consumer_keys":[7]})", "DIR/data/consumer_keys.json", nullptr, nullptr,
                  false}),
    [](const auto& info) { return std::string(info.param.Name); });

// No data folder holds the named catalogue, so the single warning starts with the bare file name,
// then the words saying it is in none of the data folders, then the folder list.
TEST(LocalisationStart, MissingConsumerCatalogueIsNamed) {
    TempDir dir;
    const TScopedEnv config("XDG_CONFIG_HOME", dir.Path().string());
    TI18nManager i18n;
    i18n.SetConsumerKeysFile("absent_keys.json");
    QStringList warnings;
    StartLocalisation(i18n, [&](const QString& line) { warnings << line; });
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith("absent_keys.json: in none of the data folders (")) << warnings[0].toStdString();
}

// Sets up three folders: one named by VELTRAMX_DATA_DIR, one under XDG_DATA_HOME, and one made the
// working folder. It expects the search order to be env, then the executable's folder, then the
// XDG data home, with the working folder absent.
TEST(DataFiles, LookedUpInTheDataFoldersButNeverInTheWorkingFolder) {
    TempDir dir;
    for (const char* folder : {"env", "work", "xdg/veltramx"}) std::filesystem::create_directories(dir.File(folder));
    WriteFile(dir.File("env/consumer_keys.json"), "{}");
    WriteFile(dir.File("work/consumer_keys.json"), "{}");
    WriteFile(dir.File("work/only_here.json"), "{}");
    WriteFile(dir.File("xdg/veltramx/only_xdg.json"), "{}");
    const TScopedEnv env("VELTRAMX_DATA_DIR", dir.File("env").string());
    const TScopedEnv xdg("XDG_DATA_HOME", dir.File("xdg").string());
    const QString working = QDir::currentPath();
    // The working folder is process-wide state, so it is put back at the end of the test.
    QDir::setCurrent(Path(dir.File("work")));

    const QStringList folders = DataFolders();
    ASSERT_GE(folders.size(), 3);
    EXPECT_EQ(folders[0], Path(dir.File("env")));
    // The second folder is the one holding the running executable, read through /proc/self/exe,
    // which ties this test to Linux.
    EXPECT_EQ(folders[1], Path(std::filesystem::canonical("/proc/self/exe").parent_path()));
    EXPECT_EQ(folders[2], Path(dir.File("xdg/veltramx")));
    EXPECT_FALSE(folders.contains(Path(dir.File("work"))));
    // A name present in the env folder is found there first. A name only in the XDG folder is
    // found there. A bare name only in the working folder gives an empty string. A name with a
    // folder part comes back unchanged.
    const std::pair<const char*, QString> cases[] = {
        {"consumer_keys.json", Path(dir.File("env/consumer_keys.json"))},
        {"only_xdg.json", Path(dir.File("xdg/veltramx/only_xdg.json"))},
        {"only_here.json", QString()},
        {"sub/only_here.json", "sub/only_here.json"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(ResolveDataFile(name), expected) << name;
    QDir::setCurrent(working);
}

}  // namespace
