/*
 * Checks the helpers that turn a switch behavior into a button caption, a summary line and a
 * parameter string, along with the name tables and the consumer-key lookup. The fixture builds a
 * context whose callbacks return a key mapping loaded from the German Windows layout file, two
 * consumer categories that both hold usage 12:0xE9, and a fixed list of two profile names. The
 * helpers read this data through those callbacks when they are called. The table test runs every
 * case through all three helpers and labels each failure with the case name.
 */
#include <gtest/gtest.h>

#include "editor/SwitchTexts.h"
#include "support/ProfileBuilders.h"

namespace veltramx {
namespace {

// One table row holds the behavior under test and the texts expected from the caption, summary and
// parameter helpers; Name only labels failure output.
struct TextCase {
    const char* Name;
    TSwitchBehavior Behavior;
    QString Caption;
    QString Summary;
    QString Param;
};

class SwitchTextsTest : public ::testing::Test {
protected:
    // The callbacks capture this, so Context is valid only while the fixture lives. The categories
    // callback returns a reference to the fixture's vector, so each call sees the vector as it
    // stands then.
    SwitchTextsTest() {
        Mapping->LoadFromJSON("keyboard_layout_de_windows.json");
        // Both categories list page 12 code 0xE9 under different labels. The caption case still
        // shows "Volume Up" from the first category, while FindConsumerKey reports the second.
        TConsumerCategory media{"media", "Media", "", {{12, 0xCD, "Play/Pause"}, {12, 0xE9, "Volume Up"}}};
        TConsumerCategory more{"more", "More", "", {{12, 0xE9, "Louder"}}};
        Categories = {media, more};
        Context.KeyMapping = [this] { return Mapping; };
        Context.Categories = [this]() -> const std::vector<TConsumerCategory>& { return Categories; };
        // Change-profile cases index this list from zero: parameters {2, 1} pick "Gaming" and
        // summarize as "#2". {2, 7} lies past both names, so it shows the invalid-profile text and
        // "#8".
        Context.ProfileEntries = [] { return QStringList{"Office", "Gaming"}; };
    }
    std::shared_ptr<TKeyMappingList> Mapping = std::make_shared<TKeyMappingList>();
    std::vector<TConsumerCategory> Categories;
    TSwitchTextContext Context;
};

TEST_F(SwitchTextsTest, EveryTypeHasItsCaptionSummaryAndParameter) {
    using T = TSwitchType;
    // Worked values: {12, 0x34, 0x12} combines the two code bytes low first into 0x1234 = 4660,
    // and shows "0x0C:0x1234" when no category holds it. Mouse button {5, 1} summarizes as "6
    // (Double)" but its parameter keeps the raw 5. Hat value 8 captions as "Up (0°)" with empty
    // summary and parameter. TSwitchType(12) falls past the named types and reads "Unknown".
    const std::vector<TextCase> cases = {
        {"none", test::Behavior(T::stNone), "None", "None", ""},
        {"key combination", test::Behavior(T::stKeyCombination, {0x03, 0x04}), "Key Combi\r\n[Shift+Ctrl+A]",
         "Key Combi", "Shift+Ctrl+A"},
        {"key sequence", test::Behavior(T::stKeySequence, {}), "Key Sequence\r\nSequence", "Key Sequence", ""},
        {"consumer known", test::Behavior(T::stConsumerControl, {12, 0xE9, 0x00}), "Consumer Control\r\nVolume Up",
         "Consumer Control: 233", "Volume Up"},
        {"consumer unknown", test::Behavior(T::stConsumerControl, {12, 0x34, 0x12}), "Consumer Control\r\n0x0C:0x1234",
         "Consumer Control: 4660", "0x0C:0x1234"},
        {"mouse move", test::Behavior(T::stMouseMove, {3}), "Mouse Move\r\nDown", "Down", "Down"},
        {"mouse button", test::Behavior(T::stMouseButton, {0, 0}), "Mouse Button\r\nLeft Single", "1 (Single)",
         "Single 0"},
        {"mouse button 5", test::Behavior(T::stMouseButton, {5, 1}), "Mouse Button\r\nBtn 5 Double", "6 (Double)",
         "Double 5"},
        {"wheel", test::Behavior(T::stMouseWheel, {1}), "Mouse Wheel\r\nScroll Down", "Scroll Down", "Scroll Down"},
        {"gamepad move", test::Behavior(T::stJoystickMove, {2}), "Gamepad Move\r\nUp", "Up", "Up"},
        {"gamepad button", test::Behavior(T::stJoystickButton, {2, 2}), "Gamepad Button\r\nButton 3 Toggle",
         "3 (Toggle)", "Toggle 2"},
        {"hat", test::Behavior(T::stJoystickHatSwitch, {5}),
         QString::fromUtf8("Gamepad Hat Switch\r\nDown-Right (135°)"), QString::fromUtf8("Down-Right (135°)"),
         QString::fromUtf8("Down-Right (135°)")},
        {"hat centre", test::Behavior(T::stJoystickHatSwitch, {8}), QString::fromUtf8("Gamepad Hat Switch\r\nUp (0°)"),
         "", ""},
        {"next profile", test::Behavior(T::stChangeProfile, {0}), QString::fromUtf8("Change Profile\r\n→ Next Profile"),
         QString::fromUtf8("→ Next Profile"), "Next"},
        {"specific profile", test::Behavior(T::stChangeProfile, {2, 1}),
         QString::fromUtf8("Change Profile\r\n→ Gaming"), "Target Profile: #2", "Profile 2"},
        {"invalid profile", test::Behavior(T::stChangeProfile, {2, 7}),
         QString::fromUtf8("Change Profile\r\n→ (Invalid Profile)"), "Target Profile: #8", "Profile 8"},
        {"tremor", test::Behavior(T::stTremorFilter, {2}), "Tremor Filter\r\nToggle filter", "Toggle filter",
         "Toggle filter"},
        {"beyond the types", test::Behavior(TSwitchType(12)), "Unknown\r\n", "Unknown", ""},
    };
    // Each helper is checked on its own, so one wrong text does not hide the others.
    for (const TextCase& c : cases) {
        EXPECT_EQ(SwitchButtonCaption(c.Behavior, Context), c.Caption) << c.Name;
        EXPECT_EQ(SwitchSummaryText(c.Behavior), c.Summary) << c.Name;
        EXPECT_EQ(SwitchParamToString(c.Behavior, Context), c.Param) << c.Name;
    }
}

// The out-of-range type and direction values fall back to "Unknown". For 12:0xE9 the lookup
// reports category 1, key 0, so a later category overrides an earlier one. Code 1 is in neither
// category, so Found stays false.
TEST_F(SwitchTextsTest, NameTablesAndTheirEdges) {
    EXPECT_EQ(ReportSwitchTypeName(TSwitchType::stJoystickHatSwitch), "Gamepad Hat Switch");
    EXPECT_EQ(ReportSwitchTypeName(TSwitchType(12)), "Unknown");
    EXPECT_EQ(DirectionName(TDirection(4)), "Unknown");
    EXPECT_EQ(OutputModeName(THID_DeviceType::HIDJoystick), "Gamepad USB");
    EXPECT_EQ(OutputModeName(THID_DeviceType::HIDMouseKeyboardCombo), "Standard USB/BT");
    const TConsumerKeyPosition found = FindConsumerKey(Categories, 12, 0xE9);
    EXPECT_EQ(found.Category, 1) << "the last category holding the usage wins";
    EXPECT_EQ(found.Key, 0);
    EXPECT_FALSE(FindConsumerKey(Categories, 12, 1).Found);
}

}  // namespace
}  // namespace veltramx
