/*
 * Tests the language-tag rules (two-letter code, layout file choice, localized text fallback) and
 * the manager that keeps the UI language and keyboard layout, saves them to a JSON settings file,
 * loads the consumer key catalogue and key mapping files, and reports changes through callbacks.
 * The fixture points XDG_CONFIG_HOME into a temporary directory before it constructs the manager,
 * so the default settings path and the desktop defaults resolve there; TearDown removes the
 * variable again. Setters only store values, and ApplyAll fires the UI, keymap and categories
 * callbacks in that order. The load tests check that malformed files throw EDataFileError and
 * leave earlier state untouched.
 */
#include "i18n/I18nManager.h"
#include "i18n/LanguageRules.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace veltramx;
using veltramx::test::ReadFile;
using veltramx::test::TempDir;
using veltramx::test::WriteFile;

namespace {

// Converts through the path's narrow string so temporary paths can be passed where the manager
// takes a QString.
QString Path(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The two-letter code is lowercased and cut before the region. Only empty input falls back to
// "en"; a one-letter tag stays as it is.
TEST(LanguageRules, TwoLetterCode) {
    EXPECT_EQ(LanguageTwoLetter("DE-at"), "de");
    EXPECT_EQ(LanguageTwoLetter(""), "en");
    EXPECT_EQ(LanguageTwoLetter("F"), "f");
}

// English gets the en_gb layout only for the GB region, in any case and with hyphen or underscore.
// Every other English tag, unsupported languages such as pt-BR and the empty tag get en_us.
// Spanish, German, French and Italian use their language code whatever the region.
TEST(LanguageRules, LayoutFileForEachTag) {
    const std::pair<const char*, const char*> cases[] = {
        {"en-GB", "en_gb"}, {"en_gb", "en_gb"}, {"EN-gb", "en_gb"}, {"en", "en_us"}, {"en-US", "en_us"},
        {"en-AU", "en_us"}, {"pt-BR", "en_us"}, {"", "en_us"},      {"es-MX", "es"}, {"es", "es"},
        {"de-CH", "de"},    {"de", "de"},       {"fr-CA", "fr"},    {"it-IT", "it"},
    };
    for (const auto& [tag, layout] : cases)
        EXPECT_EQ(LayoutFileForLanguage(tag), QStringLiteral("keyboard_layout_%1_windows.json").arg(layout)) << tag;
}

// Lookup tries the tag's two-letter code ("fr-CA" finds "fr"), then the fallback code, then the
// document's first member. With "it" and an empty fallback, that gives "Français".
TEST(LanguageRules, LocalizedTextFallsBackToEnglishThenFirstMember) {
    const TJson labels = TJson::parse(R"({"fr": "Français", "en": "English", "de": ""})");
    EXPECT_EQ(LocalizedText(&labels, "fr-CA", "en"), "Français");
    EXPECT_EQ(LocalizedText(&labels, "de", "en"), "English");  // an empty member counts as missing
    EXPECT_EQ(LocalizedText(&labels, "it", ""), "Français");
    const TJson onlyFrench = TJson::parse(R"({"fr": "Lecture"})");
    EXPECT_EQ(LocalizedText(&onlyFrench, "de", "en"), "Lecture");
    const TJson empty = TJson::object();
    EXPECT_EQ(LocalizedText(&empty, "de", "en"), "");
    // A null pointer and an empty object both yield an empty string, while a value that is not an
    // object throws.
    EXPECT_EQ(LocalizedText(nullptr, "de", "en"), "");
    const TJson notObject = "text";
    EXPECT_THROW(LocalizedText(&notObject, "de", "en"), EDataFileError);
}

class I18nManagerTest : public ::testing::Test {
protected:
    // The variable must be set before construction, because the default settings path checked in
    // StartsFromTheDesktopLanguage lies beneath it.
    void SetUp() override {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(Dir.File("config").string()));
        Manager = std::make_unique<TI18nManager>();
    }
    void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }

    TempDir Dir;
    std::unique_ptr<TI18nManager> Manager;
};

// Before anything is loaded, both language and layout follow the desktop tag, and the category
// list stays empty until labels are applied.
TEST_F(I18nManagerTest, StartsFromTheDesktopLanguage) {
    EXPECT_EQ(Manager->LangTag(), OsLanguageTag());
    EXPECT_EQ(Manager->KeyboardLayoutFile(), LayoutFileForLanguage(OsLanguageTag()));
    EXPECT_EQ(Manager->SettingsPath(), Path(Dir.File("config") / "VeltraMX" / "settings.json"));
    EXPECT_EQ(Manager->ConsumerKeysFile(), "consumer_keys.json");
    EXPECT_TRUE(Manager->Categories().empty());
}

// SetLanguage keeps the tag verbatim and derives the two-letter code. SetKeyboardLayoutByLocale
// turns "en_GB" into the en_gb file name, and SetKeyboardLayoutFile takes a name as given. None of
// them fires the UI callback.
TEST_F(I18nManagerTest, SettersStoreWithoutApplying) {
    int calls = 0;
    Manager->SetOnApplyUI([&](const QString&) { ++calls; });
    Manager->SetLanguage("DE-at");
    EXPECT_EQ(Manager->LangTag(), "DE-at");
    EXPECT_EQ(Manager->Lang2(), "de");
    Manager->SetLanguage("");
    EXPECT_EQ(Manager->Lang2(), "en");
    Manager->SetKeyboardLayoutByLocale("en_GB");
    EXPECT_EQ(Manager->KeyboardLayoutFile(), "keyboard_layout_en_gb_windows.json");
    Manager->SetKeyboardLayoutFile("custom.json");
    EXPECT_EQ(Manager->KeyboardLayoutFile(), "custom.json");
    EXPECT_EQ(calls, 0);
}

// The UI callback receives the two-letter "de", not "de-DE". After ApplyAll the shipped catalogue
// holds five categories with German labels. With an empty layout file name, ApplyKeymap makes no
// callback at all.
TEST_F(I18nManagerTest, ApplyAllCallsBackInOrder) {
    std::vector<std::string> calls;
    Manager->SetOnApplyUI([&](const QString& lang) { calls.push_back("ui " + lang.toStdString()); });
    Manager->SetOnReloadKeymap([&](const QString& file) { calls.push_back("keymap " + file.toStdString()); });
    Manager->SetOnCategoriesChanged([&] { calls.push_back("categories"); });
    Manager->SetLanguage("de-DE");
    Manager->SetKeyboardLayoutByLocale("de-DE");
    Manager->ApplyAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"ui de", "keymap keyboard_layout_de_windows.json", "categories"}));
    ASSERT_EQ(Manager->Categories().size(), 5u);
    EXPECT_EQ(Manager->Categories()[0].LabelText, "Medienwiedergabe");

    calls.clear();
    Manager->SetKeyboardLayoutFile("");
    Manager->ApplyKeymap();
    EXPECT_TRUE(calls.empty());
}

TEST_F(I18nManagerTest, SettingsRoundTripAtomicallyWithByteOrderMark) {
    Manager->SetLanguage("fr-CH");
    Manager->SetKeyboardLayoutFile("clavier_été.json");
    Manager->SaveSettings();
    const std::string written = ReadFile(Dir.File("config") / "VeltraMX" / "settings.json");
    EXPECT_EQ(
        written,
        "\xEF\xBB\xBF{\"ui\":{\"language\":\"fr-CH\"},\"keyboard\":{\"layout\":\"clavier_\\u00e9t\\u00e9.json\"}}");

    TI18nManager other;
    other.LoadSettings();
    EXPECT_EQ(other.LangTag(), "fr-CH");
    EXPECT_EQ(other.Lang2(), "fr");
    EXPECT_EQ(other.KeyboardLayoutFile(), "clavier_été.json");
}

// A regular file stands where the directory should be, so writing beneath it fails and
// SaveSettings throws.
TEST_F(I18nManagerTest, SaveFailureIsReported) {
    WriteFile(Dir.File("file"), "x");
    EXPECT_THROW(Manager->SaveSettings(Path(Dir.File("file") / "settings.json")), EDataFileError);
}

// Members the manager does not own, such as update_server_url and ui.theme, survive a save.
// Loading only a language marks the layout as unchosen and derives it from that language.
// FollowDesktopLanguage saves empty strings, and a later load treats those as unchosen and falls
// back to the desktop tag.
TEST_F(I18nManagerTest, SavingKeepsOtherSettingsAndLeavesUnchosenOnesToTheDesktop) {
    const std::filesystem::path file = Dir.File("config") / "VeltraMX" / "settings.json";
    std::filesystem::create_directories(file.parent_path());
    WriteFile(file, R"({"update_server_url": "https://mirror.example/", "ui": {"theme": "dark", "language": "de"}})");
    Manager->LoadSettings();
    EXPECT_TRUE(Manager->LanguageChosen());
    EXPECT_FALSE(Manager->KeyboardLayoutChosen());
    EXPECT_EQ(Manager->KeyboardLayoutFile(), "keyboard_layout_de_windows.json");

    Manager->FollowDesktopLanguage();
    Manager->SaveSettings();
    EXPECT_EQ(ReadFile(file),
              "\xEF\xBB\xBF{\"update_server_url\":\"https://mirror.example/\",\"ui\":{\"theme\":\"dark\","
              "\"language\":\"\"},\"keyboard\":{\"layout\":\"\"}}");
    TI18nManager other;
    other.LoadSettings();
    EXPECT_EQ(other.LangTag(), OsLanguageTag());
    EXPECT_FALSE(other.LanguageChosen());
    EXPECT_EQ(other.KeyboardLayoutFile(), LayoutFileForLanguage(OsLanguageTag()));
}

// One settings document with the language and layout expected after loading it.
struct SettingsCase {
    const char* Name;
    const char* Document;
    const char* LangTag;  // nullptr: the desktop's
    const char* Layout;   // nullptr: the layout for the resulting language
};

class LoadSettingsTest : public I18nManagerTest, public ::testing::WithParamInterface<SettingsCase> {};

// Every row starts from "it" and "before.json", so each row shows which members override the
// current state. A "ui" object without a language resets to the desktop tag but keeps the layout.
// A "keyboard" object without a layout, or with an empty one, re-derives the layout from the
// language. Null or absent members change nothing.
TEST_P(LoadSettingsTest, AppliesTheDocument) {
    Manager->SetLanguage("it");
    Manager->SetKeyboardLayoutFile("before.json");
    WriteFile(Dir.File("settings.json"), GetParam().Document);
    Manager->LoadSettings(Path(Dir.File("settings.json")));
    const QString tag = GetParam().LangTag ? QString::fromUtf8(GetParam().LangTag) : OsLanguageTag();
    EXPECT_EQ(Manager->LangTag(), tag);
    EXPECT_EQ(Manager->Lang2(), LanguageTwoLetter(tag));
    EXPECT_EQ(Manager->KeyboardLayoutFile(),
              GetParam().Layout ? QString::fromUtf8(GetParam().Layout) : LayoutFileForLanguage(tag));
}

INSTANTIATE_TEST_SUITE_P(
    Documents, LoadSettingsTest,
    ::testing::Values(
        SettingsCase{"Both", R"({"ui": {"language": "es-MX"}, "keyboard": {"layout": "x.json"}})", "es-MX", "x.json"},
        SettingsCase{"WithByteOrderMark", "\xEF\xBB\xBF{\"ui\": {\"language\": \"de\"}}", "de", "before.json"},
        SettingsCase{"UiWithoutLanguage", R"({"ui": {}})", nullptr, "before.json"},
        SettingsCase{"EmptyLayout", R"({"ui": {"language": "en-GB"}, "keyboard": {"layout": ""}})", "en-GB",
                     "keyboard_layout_en_gb_windows.json"},
        SettingsCase{"KeyboardWithoutLayout", R"({"keyboard": {}})", "it", "keyboard_layout_it_windows.json"},
        SettingsCase{"NullMembers", R"({"ui": null, "keyboard": null})", "it", "before.json"},
        SettingsCase{"NoMembers", R"({})", "it", "before.json"}),
    [](const auto& info) { return std::string(info.param.Name); });

// With no file at the default path, both values stay as they were set.
TEST_F(I18nManagerTest, MissingSettingsChangeNothing) {
    Manager->SetLanguage("it");
    Manager->SetKeyboardLayoutFile("before.json");
    Manager->LoadSettings();
    EXPECT_EQ(Manager->LangTag(), "it");
    EXPECT_EQ(Manager->KeyboardLayoutFile(), "before.json");
}

// A non-object root, "ui" as a string, "keyboard" as an array, invalid JSON and a language nested
// 100000 brackets deep each throw, and state is checked after every single document. Only the
// first 40 characters label a failure, to keep the deep document out of the output.
TEST_F(I18nManagerTest, MalformedSettingsAreReportedAndChangeNothing) {
    Manager->SetLanguage("it");
    Manager->SetKeyboardLayoutFile("before.json");
    const std::string deepLanguage = R"({"ui": {"language": )" + std::string(100000, '[') + "]}}";
    for (const std::string& document : {std::string(R"([1, 2])"), std::string(R"({"ui": "de"})"),
                                        std::string(R"({"keyboard": ["x"]})"), std::string("{ui: "), deepLanguage}) {
        WriteFile(Dir.File("settings.json"), document);
        EXPECT_THROW(Manager->LoadSettings(Path(Dir.File("settings.json"))), EDataFileError) << document.substr(0, 40);
        EXPECT_EQ(Manager->LangTag(), "it");
        EXPECT_EQ(Manager->KeyboardLayoutFile(), "before.json");
    }
}

// The first apply loads the shipped catalogue, which serves as the baseline size. A missing file,
// or a document without "consumer_keys", neither replaces the categories nor fires the callback.
// Messages are matched by prefix, because the parse error goes on with more detail. Element and
// key indices count from zero.
TEST_F(I18nManagerTest, ConsumerCatalogueProblems) {
    Manager->SetLanguage("de");
    Manager->ApplyConsumerLabels();
    const auto shipped = Manager->Categories();
    int changes = 0;
    Manager->SetOnCategoriesChanged([&] { ++changes; });
    Manager->SetConsumerKeysFile(Path(Dir.File("consumer.json")));

    Manager->ApplyConsumerLabels();  // missing
    WriteFile(Dir.File("consumer.json"), R"({"other": []})");
    Manager->ApplyConsumerLabels();
    EXPECT_EQ(changes, 0);

    const std::pair<const char*, const char*> failures[] = {
        {"not json", "not valid JSON (parse error at line 1, column 2"},
        {R"([])", "Consumer key catalogue is not a JSON object."},
        {R"({"consumer_keys": {}})", "\"consumer_keys\" is not a JSON array."},
        {R"({"consumer_keys": [{"category_id": "a", "keys": []}, 5]})", "Element 1 is not a JSON object."},
        {R"({"consumer_keys": [{"category_id": "media"}]})", "Category \"media\" does not contain any keys."},
        {R"({"consumer_keys": [{"category_id": "media", "keys": null}]})",
         "Category \"media\" does not contain any keys."},
        {R"({"consumer_keys": [{"category_id": "vol", "keys": [3]}]})",
         "Key 0 in category \"vol\" is not a JSON object."},
        {R"({"consumer_keys": [{"category_id": "vol", "labels": []}]})", "A labels member is not a JSON object."},
    };
    for (const auto& [document, message] : failures) {
        WriteFile(Dir.File("consumer.json"), document);
        try {
            Manager->ApplyConsumerLabels();
            ADD_FAILURE() << "accepted " << document;
        } catch (const EDataFileError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(message)) << error.what();
        }
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Manager->Categories().size(), shipped.size());
}

// Missing labels fall back to the category id and to "page:code". Page 300 is clamped to 255 and
// code -5 to 0, and the string page "12" becomes 0. The key labelled only in French falls through
// German and English to its first member "Muet". The empty category still takes its English label
// and German description.
TEST_F(I18nManagerTest, ConsumerCategoryDefaults) {
    WriteFile(Dir.File("consumer.json"), R"({"consumer_keys": [
        {"category_id": "media", "keys": [
            {"usage_page": 12, "usage_code": 233},
            {"usage_page": 300, "usage_code": -5, "labels": {"fr": "Muet"}},
            {"usage_page": "12", "labels": {"en": "Mute", "de": "Stumm"}}]},
        {"category_id": "empty", "labels": {"en": "Empty"}, "description": {"de": "Leer"}, "keys": []}]})");
    Manager->SetConsumerKeysFile(Path(Dir.File("consumer.json")));
    Manager->SetLanguage("de");
    Manager->ApplyConsumerLabels();
    const auto& categories = Manager->Categories();
    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(categories[0].LabelText, "media");
    EXPECT_EQ(categories[0].Description, "");
    ASSERT_EQ(categories[0].Keys.size(), 3u);
    EXPECT_EQ(categories[0].Keys[0].LabelText, "12:233");
    EXPECT_EQ(categories[0].Keys[1].UsagePage, 255);
    EXPECT_EQ(categories[0].Keys[1].UsageCode, 0);
    EXPECT_EQ(categories[0].Keys[1].LabelText, "Muet");
    EXPECT_EQ(categories[0].Keys[2].UsagePage, 0);
    EXPECT_EQ(categories[0].Keys[2].LabelText, "Stumm");
    EXPECT_EQ(categories[1].LabelText, "Empty");
    EXPECT_EQ(categories[1].Description, "Leer");
    EXPECT_TRUE(categories[1].Keys.empty());
}

// Every shipped category must have a translated label that differs from its id, a description and
// at least one key. Keys lie on page 0x0C or on page 0x01 with codes 0x81 to 0x83. No label may
// contain ':', the mark of the "page:code" fallback.
TEST_F(I18nManagerTest, ShippedConsumerCatalogueIsCompleteInEveryLanguage) {
    for (const char* language : {"en", "de", "fr", "es", "it"}) {
        Manager->SetLanguage(language);
        Manager->ApplyConsumerLabels();
        ASSERT_EQ(Manager->Categories().size(), 5u);
        for (const TConsumerCategory& category : Manager->Categories()) {
            EXPECT_NE(category.LabelText, category.CategoryID) << language;
            EXPECT_FALSE(category.Description.isEmpty());
            ASSERT_FALSE(category.Keys.empty());
            for (const TConsumerSysKey& key : category.Keys) {
                EXPECT_TRUE(key.UsagePage == 0x0C ||
                            (key.UsagePage == 0x01 && key.UsageCode >= 0x81 && key.UsageCode <= 0x83))
                    << key.UsagePage << ":" << key.UsageCode;
                EXPECT_FALSE(key.LabelText.contains(':')) << language << " " << key.UsageCode;
            }
        }
    }
    Manager->SetLanguage("en");
    Manager->ApplyConsumerLabels();
    const auto& volume = Manager->Categories()[1];
    EXPECT_EQ(volume.CategoryID, "volume");
    EXPECT_EQ(volume.Keys[0].UsageCode, 0xE9);
    EXPECT_EQ(volume.Keys[0].LabelText, "Volume up");
}

// In the German layout 'Z' maps to HID 0x1C, 0x7C has no mapping, and only the modifier HID 0xE6
// carries a mask. A HID absent from every entry has an empty label.
TEST_F(I18nManagerTest, DictionariesFromLayoutFile) {
    Manager->SetLanguage("en");
    Manager->LoadVKToHIDAndLabelsFromJSON("keyboard_layout_de_windows.json");
    std::uint8_t hid = 0;
    ASSERT_TRUE(Manager->TryMapVKToHID('Z', hid));
    EXPECT_EQ(hid, 0x1C);
    EXPECT_FALSE(Manager->TryMapVKToHID(0x7C, hid));
    EXPECT_EQ(Manager->LabelForHID(0x2A), "Backspace");
    EXPECT_EQ(Manager->ModifierMaskForHID(0xE6), 0x40);
    EXPECT_EQ(Manager->ModifierMaskForHID(0x04), 0);
    EXPECT_EQ(Manager->LabelForHID(0x03), "");

    // A null "key_mapping" falls back to "mapping". vk 70000 is clamped to 65535, and hid 300 and
    // modifier_bit 999 are clamped to 255. The string-vk entry and the bare number add nothing,
    // leaving two entries. A mapped HID without a label reads "HID 0x1E".
    WriteFile(Dir.File("map.json"), R"({"key_mapping": null, "mapping": [
        {"vk": 70000, "hid": 300, "modifier_bit": 999}, {"vk": 65, "hid": 30}, {"vk": "1", "hid": 2}, 4]})");
    Manager->LoadVKToHIDAndLabelsFromJSON(Path(Dir.File("map.json")));
    ASSERT_TRUE(Manager->TryMapVKToHID(65535, hid));
    EXPECT_EQ(hid, 255);
    EXPECT_EQ(Manager->ModifierMaskForHID(255), 255);
    EXPECT_EQ(Manager->LabelForHID(30), "HID 0x1E");
    EXPECT_EQ(Manager->VKToHIDMap().size(), 2u);

    // A missing file clears the map, while a "key_mapping" that is an object throws.
    Manager->LoadVKToHIDAndLabelsFromJSON(Path(Dir.File("missing.json")));
    EXPECT_TRUE(Manager->VKToHIDMap().empty());
    WriteFile(Dir.File("map.json"), R"({"key_mapping": {"vk": 1}})");
    EXPECT_THROW(Manager->LoadVKToHIDAndLabelsFromJSON(Path(Dir.File("map.json"))), EDataFileError);
}

// In the plain array form, vk 70000 adds no mapping, yet its label "B" for HID 5 is still kept.
// hid 256 leaves vk 66 unmapped, and modifier 300 gives HID 6 no mask.
TEST_F(I18nManagerTest, PlainKeyMaps) {
    WriteFile(Dir.File("map.json"), R"([
        {"vk": 65, "hid": 4, "label": "A", "modifier": 0},
        {"vk": 70000, "hid": 5, "label": "B"},
        {"vk": 66, "hid": 256, "label": "C", "modifier": 2},
        {"vk": 65, "hid": 6, "modifier": 300},
        "skipped"])");
    Manager->LoadKeyMapsFromJSON(Path(Dir.File("map.json")));
    std::uint8_t hid = 0;
    ASSERT_TRUE(Manager->TryMapVKToHID(65, hid));
    EXPECT_EQ(hid, 6);  // a later element overwrites
    EXPECT_FALSE(Manager->TryMapVKToHID(66, hid));
    EXPECT_EQ(Manager->LabelForHID(5), "B");
    EXPECT_EQ(Manager->ModifierMaskForHID(6), 0);
    EXPECT_EQ(Manager->VKToHIDMap().size(), 1u);

    // An object with "mapping" is also read. A non-array "mapping" and invalid JSON both throw,
    // and after the invalid document the map is empty.
    WriteFile(Dir.File("map.json"), R"({"mapping": [{"vk": 1, "hid": 2}]})");
    Manager->LoadKeyMapsFromJSON(Path(Dir.File("map.json")));
    EXPECT_EQ(Manager->VKToHIDMap().size(), 1u);
    WriteFile(Dir.File("map.json"), R"({"mapping": 3})");
    EXPECT_THROW(Manager->LoadKeyMapsFromJSON(Path(Dir.File("map.json"))), EDataFileError);
    WriteFile(Dir.File("map.json"), "no json");
    EXPECT_THROW(Manager->LoadKeyMapsFromJSON(Path(Dir.File("map.json"))), EDataFileError);
    EXPECT_TRUE(Manager->VKToHIDMap().empty());
}

}  // namespace
