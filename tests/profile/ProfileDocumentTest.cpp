#include "profile/ProfileDocument.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace veltramx;
using veltramx::test::ReadFile;
using veltramx::test::TempDir;
using veltramx::test::WriteFile;

namespace fs = std::filesystem;

namespace {

// Clear zeroes the record first, so memcpy needs no terminator and profiles made here differ only
// in the fields set.
TProfile NamedProfile(const char* name) {
    TProfile p;
    p.Clear();
    p.ProfileVersion = 2;
    p.LCID = 1031;
    std::memcpy(p.ProfileName, name, std::strlen(name));
    return p;
}

// Writes each code unit low byte first; a character outside the BMP would have to be given as its
// two surrogate units.
std::string Utf16Le(std::u16string_view text) {
    std::string bytes;
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

}  // namespace

TEST(ProfileList, FileIsCompactAsciiWithCrLf) {
    TempDir dir;
    const auto file = dir.File("list.profj");
    TProfile a = NamedProfile(
        "B\xFC"
        "ro\x01");
    WriteProfileListFile(file, {a, NamedProfile("Spiel\t\"1\"\\")});
    const std::string text = ReadFile(file);
    ASSERT_TRUE(text.ends_with("]\r\n"));
    EXPECT_TRUE(
        text.starts_with(R"([{"profile_version":2,"keyboard_layout_lcid":1031,"profile_name":"B\u00fcro\u0001",)"))
        << text.substr(0, 100);
    // Nothing in the output may be a space or a byte above 127, and the file must read back to
    // equal records.
    EXPECT_EQ(text.find(' '), std::string::npos);
    for (char c : text) EXPECT_TRUE(static_cast<unsigned char>(c) < 128);

    const TProfileList back = ReadProfileListFile(file);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], a);
    EXPECT_EQ(std::string(back[1].ProfileName), "Spiel\t\"1\"\\");
    EXPECT_NE(text.find(R"("profile_name":"Spiel\u0009\"1\"\\")"), std::string::npos);
}

TEST(ProfileList, ReadsByteOrderMarksAndTheAnsiCodePage) {
    TempDir dir;
    const std::pair<const char*, std::string> files[] = {
        {"utf8 bom", "\xEF\xBB\xBF[{\"profile_name\":\"\xC3\xBC\"}]"},
        {"utf16le bom", Utf16Le(u"\uFEFF[{\"profile_name\":\"\u00fc\"}]")},
        {"cp1252", "[{\"profile_name\":\"\xFC\"}]"},
        {"utf8 without bom", "[{\"profile_name\":\"\xC3\xBC\"}]"},
    };
    // All four encodings must yield the single cp1252 byte 0xFC for ü.
    for (const auto& [name, bytes] : files) {
        WriteFile(dir.File("x.profj"), bytes);
        const TProfileList list = ReadProfileListFile(dir.File("x.profj"));
        ASSERT_EQ(list.size(), 1u) << name;
        EXPECT_EQ(std::string(list[0].ProfileName), "\xFC") << name;
    }
}

TEST(ProfileList, ProfilesAreReadIntoClearedRecords) {
    const TProfileList list = ProfileListFromText(
        R"([{"switch_configs":[{"short_press":{"switch_type":1,"key_combination":{"hid_key_config":{"keys":[4]}}}}]},)"
        R"({"switch_configs":[{"short_press":{"switch_type":1}}]}])");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].SwitchConfigs[0].ShortPress.KeyCombination.HIDKeyConfig.Keys[0], 4);
    // The second profile has no key, and its slot is 0 rather than the 4 from the first profile,
    // so each profile starts from a cleared record.
    EXPECT_EQ(list[1].SwitchConfigs[0].ShortPress.KeyCombination.HIDKeyConfig.Keys[0], 0);
}

TEST(ProfileList, RejectedDocuments) {
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "[{"},
        {"empty", ""},
        {"object", "{}"},
        {"trailing garbage", "[] x"},
        {"too deep", std::string(100, '[') + std::string(100, ']')},
        {"bad switch", R"([{},{"switch_configs":[1]}])"},
    };
    for (const auto& [name, text] : cases) EXPECT_THROW(ProfileListFromText(text), EJsonReadError) << name;
    try {
        ProfileListFromText(R"([{},{"switch_configs":[1]}])");
    } catch (const EJsonReadError& e) {
        // Profiles are counted from 1 and switch elements from 0 in the message.
        EXPECT_STREQ(e.what(), "profile 2: \"switch_configs\": element 0 is not an object");
    }
}

TEST(ProfileList, HostileDocumentsAreRefusedBeforeProfilesAreMade) {
    std::string zeros = "[";
    for (int i = 0; i < 1000000; ++i) zeros += i ? ",0" : "0";
    std::string emptyObjects = "[";
    for (int i = 0; i < 10001; ++i) emptyObjects += i ? ",{}" : "{}";
    const std::pair<const char*, std::string> cases[] = {
        {"a million numbers", zeros + "]"},
        {"one profile more than the limit", emptyObjects + "]"},
        {"a deep name", R"([{"profile_name":)" + std::string(300000, '[') + std::string(300000, ']') + "}]"},
        {"a zero byte and junk", std::string("[{}]\0{junk", 10)},
    };
    for (const auto& [name, text] : cases) EXPECT_THROW(ProfileListFromText(text), EJsonReadError) << name;
    // Cutting the trailing ",{}" leaves exactly 10000 empty objects, which is accepted, while
    // 10001 is refused.
    EXPECT_EQ(ProfileListFromText(emptyObjects.substr(0, emptyObjects.size() - 3) + "]").size(), 10000u);
}

TEST(ProfileList, NamesTheCodePageCannotHoldAreNoted) {
    std::vector<TNameLoss> losses;
    const TProfileList list =
        ProfileListFromText(R"([{"profile_name":"Müller"},{"profile_name":"Łódź"},{},{"profile_name":"中"}])", &losses);
    ASSERT_EQ(list.size(), 4u);
    // Ł and ź are outside cp1252 and become '?', while ó becomes 0xF3.
    EXPECT_EQ(std::string(list[1].ProfileName),
              "?\xF3"
              "d?");
    // Losses name the profile by its position from 1 (here 2 and 4) and keep the original name as
    // UTF-8; "Müller" fits and is not reported.
    ASSERT_EQ(losses.size(), 2u);
    EXPECT_EQ(losses[0].Profile, 2);
    EXPECT_EQ(losses[0].Name, "\u0141\u00f3d\u017a");
    EXPECT_EQ(losses[1].Profile, 4);

    losses.clear();
    ProfileSetFromText(R"({"name":"Δ","profiles":[1,{"profile_name":"A"},{"profile_name":"Ω"}]})", &losses);
    ASSERT_EQ(losses.size(), 2u);
    // For a set, 0 stands for the set's own name; Ω is reported as profile 2 because the
    // non-object entry 1 is skipped, so it is the second profile read.
    EXPECT_EQ(losses[0].Profile, 0);
    EXPECT_EQ(losses[1].Profile, 2);
}

TEST(ProfileList, FileErrors) {
    TempDir dir;
    EXPECT_THROW(ReadProfileListFile(dir.File("missing.profj")), EFileError);
    EXPECT_THROW(ReadProfileListFile("/dev/zero"), EFileError);
    ASSERT_EQ(::mkfifo(dir.File("pipe.profj").c_str(), 0600), 0);
    EXPECT_THROW(ReadProfileListFile(dir.File("pipe.profj")), EFileError);
    fs::remove(dir.File("pipe.profj"));
    EXPECT_THROW(WriteProfileListFile(dir.File("no/such/folder/x.profj"), {}), EFileError);

    // A failed write leaves the old file as it was and no temporary file behind.
    std::filesystem::create_directory(dir.File("taken"));
    WriteFile(dir.File("taken/keep"), "x");
    EXPECT_THROW(WriteProfileListFile(dir.File("taken"), {NamedProfile("A")}), EFileError);
    // The failed write over a folder leaves only "taken" in the directory, with nothing beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(ProfileSetDocument, WritesAndReads) {
    TProfileSet set;
    set.Clear();
    set.ID = 3;
    std::memcpy(set.Name, "Schule", 6);
    set.ProfileCount = 2;
    set.ActiveProfileIndex = 1;
    set.Profiles[0] = NamedProfile("A");
    set.Profiles[1] = NamedProfile("B");
    const std::string text = ProfileSetToText(set);
    // Keys are written in this fixed order, and the text reads back to a set equal to the one
    // written.
    EXPECT_TRUE(text.starts_with(R"({"set_version":1,"id":3,"name":"Schule","active_profile_idx":1,"profiles":[{)"));
    EXPECT_EQ(ProfileSetFromText(text), set);
    EXPECT_THROW(ProfileSetFromText("[]"), EJsonReadError);
}

TEST(ProfileSetDocument, NonObjectProfilesAreSkippedAndActiveIndexChecked) {
    const TProfileSet set = ProfileSetFromText(
        R"({"id":"9","name":"S","active_profile_idx":5,"profiles":[1,{"profile_name":"A"},null,{"profile_name":"B"}]})");
    // An id given as the string "9" is still read, and the two non-object entries are skipped.
    EXPECT_EQ(set.ID, 9);
    EXPECT_EQ(set.ProfileCount, 2);
    EXPECT_EQ(std::string(set.Profiles[0].ProfileName), "A");
    EXPECT_EQ(std::string(set.Profiles[1].ProfileName), "B");
    // An active index of 5 is out of range for two profiles and becomes 0.
    EXPECT_EQ(set.ActiveProfileIndex, 0);

    std::string many = R"({"profiles":[)";
    for (int i = 0; i < 12; ++i) many += std::string(i ? "," : "") + "{}";
    // Twelve profiles in the text yield 10, so extra profiles are dropped.
    EXPECT_EQ(ProfileSetFromText(many + "]}").ProfileCount, 10);
}
