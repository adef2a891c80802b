/*
 * Tests the JSON form of profiles. FromJSON reads a parsed TJson document into a TProfile, takes
 * defaults for absent or ill-typed members, and throws EJsonReadError on the inputs in
 * ReadFailures. ToJSON writes every member in a fixed order and turns names from the code page
 * into UTF-8. Most reading cases pair input text with a check on the profile read; the writer is
 * checked against exact dumps, and one round trip goes through both.
 */
#include "ByteHelpers.h"
#include "profile/ProfileDocument.h"
#include "profile/TextEncoding.h"

#include <gtest/gtest.h>

#include <functional>

using namespace veltramx;
using veltramx::test::Cleared;

namespace {

// The profile is not cleared here, so the empty-object case shows what FromJSON fills in by
// itself.
TProfile ReadProfile(const std::string& text) {
    TProfile p;
    p.FromJSON(TJson::parse(text));
    return p;
}

// Puts one behaviour as the short press of the first switch, the only entry in switch_configs.
std::string Switch1(const std::string& shortPress) {
    return R"({"switch_configs":[{"short_press":)" + shortPress + "}]}";
}

}  // namespace

struct ReadCase {
    const char* name;
    std::string json;
    std::function<void(const TProfile&)> check;
};

TEST(ProfileJson, ReaderDefaultsAndTolerance) {
    const auto sw1 = [](const TProfile& p) { return p.SwitchConfigs[0].ShortPress; };
    // Each case reads its JSON and runs its check. Switch type 12 leaves the behaviour cleared,
    // while the string "3" is accepted as a type, unlike strings given for motion speed.
    const ReadCase cases[] = {
        {"empty object", "{}",
         [](const TProfile& p) {
             // An empty object yields a cleared profile, except for version 2 and LCID 1031.
             TProfile expected;
             expected.Clear();
             expected.ProfileVersion = 2;
             expected.LCID = 1031;
             EXPECT_EQ(p, expected);
         }},
        {"motion speed without members", R"({"switch_motion_speed":{}})",
         [](const TProfile& p) {
             // Absent members default to ramp up 5, ramp down 0, pointer 5 and scroll 5. In the
             // next case the string "3" is not read, so pointer speed keeps 5.
             const TSwitchMotionSpeed s = p.SwitchMotionSpeed;
             EXPECT_EQ(s.RampUpLevel, 5);
             EXPECT_EQ(s.RampDownLevel, 0);
             EXPECT_EQ(s.PointerSpeed, 5);
             EXPECT_EQ(s.ScrollSpeed, 5);
         }},
        {"motion speed as strings is not a number", R"({"switch_motion_speed":{"pointer_speed":"3"}})",
         [](const TProfile& p) { EXPECT_EQ(p.SwitchMotionSpeed.PointerSpeed, 5); }},
        {"output without members", R"({"hid_output":{}})",
         [](const TProfile& p) {
             // The defaults are BT host on, slot 0, and the combined mouse and keyboard device.
             EXPECT_EQ(p.HIDOutput.BT_HostEnabled, 1);
             EXPECT_EQ(p.HIDOutput.BT_HostSlot, 0);
             EXPECT_EQ(p.HIDOutput.HID_DeviceType, THID_DeviceType::HIDMouseKeyboardCombo);
         }},
        {"output members of the wrong kind",
         R"({"hid_output":{"bt_host_enabled":0,"bt_host_slot":"2","hid_device_type":1}})",
         [](const TProfile& p) {
             // The number 0 for the BT flag and the string slot are ignored, while device type 1
             // is read as the joystick.
             EXPECT_EQ(p.HIDOutput.BT_HostEnabled, 1);
             EXPECT_EQ(p.HIDOutput.BT_HostSlot, 0);
             EXPECT_EQ(p.HIDOutput.HID_DeviceType, THID_DeviceType::HIDJoystick);
         }},
        {"switch type 12", Switch1(R"({"switch_type":12,"direction":1})"),
         [&](const TProfile& p) { EXPECT_EQ(sw1(p), Cleared<TSwitchBehavior>()); }},
        {"switch type as string", Switch1(R"({"switch_type":"3"})"),
         [&](const TProfile& p) { EXPECT_EQ(sw1(p).SwitchType, TSwitchType::stConsumerControl); }},
        {"consumer control without members", Switch1(R"({"switch_type":3,"consumer_control":{}})"),
         [&](const TProfile& p) {
             // An empty consumer_control object gives usage page 12 and code 0. An array in its
             // place is not read, so the page stays 0.
             const THIDConsumerSysConfig c = sw1(p).ConsumerControl;
             EXPECT_EQ(c.UsagePage, 12);
             EXPECT_EQ(int(c.UsageCode), 0);
         }},
        {"consumer control of the wrong kind", Switch1(R"({"switch_type":3,"consumer_control":[1]})"),
         [&](const TProfile& p) { EXPECT_EQ(sw1(p).ConsumerControl.UsagePage, 0); }},
        {"profile change kind 7", Switch1(R"({"switch_type":10,"profile_change":{"kind":7,"target_profile_index":3}})"),
         [&](const TProfile& p) {
             // Kind 7 reads as pcNext, and the target index is still taken.
             EXPECT_EQ(sw1(p).ProfileChange.Kind, TProfileChangeKind::pcNext);
             EXPECT_EQ(sw1(p).ProfileChange.TargetProfileIndex, 3);
         }},
        {"ten switches", R"({"switch_configs":[{},{},{},{},{},{},{},{"use_long_press":true},{},{"use_long_press":1}]})",
         [](const TProfile& p) { EXPECT_EQ(p.SwitchConfigs[7].UseLongPress, 1); }},
        {"three switches", R"({"switch_configs":[{},{},{"short_press":{"switch_type":4,"direction":2}}]})",
         [](const TProfile& p) {
             // Only three switches are given, so switch 4 stays cleared. Direction 2 reads as
             // dirUp.
             EXPECT_EQ(p.SwitchConfigs[2].ShortPress.Direction, TDirection::dirUp);
             EXPECT_EQ(p.SwitchConfigs[3], Cleared<TSwitchConfig>());
         }},
        {"name of 20 characters", R"({"profile_name":"ABCDEFGHIJKLMNOPQRST"})",
         [](const TProfile& p) { EXPECT_EQ(std::string(p.ProfileName, 16), "ABCDEFGHIJKLMNOP"); }},
        {"tremor 260", R"({"hid_input":{"tremor_filter_strength_mouse":260}})",
         [](const TProfile& p) { EXPECT_EQ(p.HIDInput.TremorFilterStrengthMouseMovement, 4); }},
        {"enabled_usb TRUE", R"({"hid_input":{"enabled_usb":"TRUE","enabled_bt":"yes"}})",
         [](const TProfile& p) {
             // The string "TRUE" counts as true and "yes" does not.
             EXPECT_EQ(p.HIDInput.EnabledUSB, 1);
             EXPECT_EQ(p.HIDInput.EnabledBT, 0);
         }},
        {"key sequence of 40 steps and odd elements",
         [] {
             // The bare 7 gives step 2 no key. Steps 4 to 40 repeat modifier 1 and key 6, but only
             // 32 steps are stored.
             std::string steps = R"({"modifier":2,"keycode":4},7,{"keycode":5})";
             for (int i = 3; i < 40; ++i) steps += R"(,{"modifier":1,"keycode":6})";
             return Switch1(R"({"switch_type":2,"key_sequence":[)" + steps + "]}");
         }(),
         [&](const TProfile& p) {
             // StepCount stops at the empty step 2 even though later steps hold keys.
             const TKeySequence s = sw1(p).KeySequence;
             EXPECT_EQ(s.Modifiers[0], 2);
             EXPECT_EQ(s.KeyCodes[1], 0);
             EXPECT_EQ(s.KeyCodes[2], 5);
             EXPECT_EQ(s.KeyCodes[31], 6);
             EXPECT_EQ(s.StepCount(), 1);
         }},
        {"key object with short keys array",
         Switch1(R"({"switch_type":1,"key_combination":{"hid_key_config":{"modifiers":"2","keys":[4,5]},"mode":1}})"),
         [&](const TProfile& p) {
             // The modifiers string "2" is read. The two-entry keys array fills two keys and zeros
             // the rest, and mode 1 is kaToggle.
             const TKeyCombination kc = sw1(p).KeyCombination;
             EXPECT_EQ(kc.HIDKeyConfig.Modifiers, 2);
             EXPECT_EQ(kc.HIDKeyConfig.Keys[1], 5);
             EXPECT_EQ(kc.HIDKeyConfig.Keys[2], 0);
             EXPECT_EQ(kc.KeyCombiMode, TKeyCombiMode::kaToggle);
         }},
        {"ill-typed objects take defaults",
         R"({"profile_version":"x","hid_input":5,"switch_configs":{},"keyboard_layout_lcid":true})",
         [](const TProfile& p) {
             // Ill-typed members take their defaults, yet LCID true reads as 1.
             EXPECT_EQ(int(p.ProfileVersion), 2);
             EXPECT_EQ(int(p.LCID), 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(ReadProfile(c.json));
    }
}

TEST(ProfileJson, ReadFailures) {
    // Each input must throw: a switch config that is not an object, a key that is a string, a key
    // above 255, a negative key, a fraction, exponent notation even for 1e0, and a switch type
    // beyond 32 bits.
    const std::pair<const char*, std::string> cases[] = {
        {"switch config not an object", R"({"switch_configs":[{},5]})"},
        {"key not a number", Switch1(R"({"switch_type":1,"key_combination":{"hid_key_config":{"keys":[4,"5"]}}})")},
        {"key above 255", Switch1(R"({"switch_type":1,"key_combination":{"hid_key_config":{"keys":[256]}}})")},
        {"negative key", R"({"hid_input":{"keyboard_motion_control_key":{"keys":[-1]}}})"},
        {"fraction", R"({"profile_version":2.5})"},
        {"exponent", R"({"hid_input":{"enabled_usb":1e0}})"},
        {"beyond 32 bits", Switch1(R"({"switch_type":4294967297})")},
    };
    for (const auto& [name, json] : cases) EXPECT_THROW(ReadProfile(json), EJsonReadError) << name;
    // Beyond the sixth, keys are not looked at.
    EXPECT_NO_THROW(ReadProfile(R"({"hid_input":{"keyboard_motion_control_key":{"keys":[0,0,0,0,0,0,"x"]}}})"));
}

TEST(ProfileJson, WritesEveryMemberInOrder) {
    TSwitchConfig sw;
    sw.Clear();
    sw.ShortPress.SwitchType = TSwitchType::stKeyCombination;
    sw.ShortPress.KeyCombination.HIDKeyConfig.Modifiers = 0x05;
    sw.ShortPress.KeyCombination.HIDKeyConfig.Keys[0] = 0x06;
    sw.LongPress.SwitchType = TSwitchType::stChangeProfile;
    sw.LongPress.ProfileChange.Kind = TProfileChangeKind::pcSpecific;
    sw.LongPress.ProfileChange.TargetProfileIndex = 2;
    // use_long_press is written as false, yet the set long press is still written in full, and all
    // six keys appear.
    EXPECT_EQ(
        sw.ToJSON().dump(),
        R"({"short_press":{"switch_type":1,"key_combination":{"hid_key_config":{"modifiers":5,"keys":[6,0,0,0,0,0]},"mode":0}},)"
        R"("use_long_press":false,"long_press":{"switch_type":10,"profile_change":{"kind":2,"target_profile_index":2}}})");

    TSwitchBehavior b;
    b.Clear();
    b.SwitchType = TSwitchType::stChangeProfile;
    b.ProfileChange.TargetProfileIndex = 3;
    // For kind 0 no target index is written, although one is set.
    EXPECT_EQ(b.ToJSON().dump(), R"({"switch_type":10,"profile_change":{"kind":0}})");
    b.Clear();
    b.SwitchType = TSwitchType::stKeySequence;
    b.KeySequence.KeyCodes[0] = 4;
    b.KeySequence.Modifiers[1] = 2;
    b.KeySequence.KeyCodes[1] = 5;
    b.KeySequence.KeyCodes[3] = 6;
    // Writing stops at the empty step at index 2, so the key at index 3 is left out.
    EXPECT_EQ(b.ToJSON().dump(),
              R"({"switch_type":2,"key_sequence":[{"modifier":0,"keycode":4},{"modifier":2,"keycode":5}]})");

    THIDInputConfig in;
    in.Clear();
    in.EnabledUSB = 7;
    // An EnabledUSB of 7 writes as true, and each key block lists all six keys.
    EXPECT_EQ(
        in.ToJSON().dump(),
        R"({"enabled_usb":true,"enabled_bt":false,"tremor_filter_strength_mouse":0,"tremor_filter_strength_button":0,)"
        R"("tremor_filter_strength_keyboard":0,"mouse_buttons_disabled_mask":0,"keyboard_motion_control_enabled":false,)"
        R"("keyboard_motion_control_toggle":false,"keyboard_motion_control_key":{"modifiers":0,"keys":[0,0,0,0,0,0]},)"
        R"("keyboard_joystick_mode_enabled":false,"keyboard_joystick_control_toggle":false,)"
        R"("keyboard_joystick_control_key":{"modifiers":0,"keys":[0,0,0,0,0,0]}})");

    TProfile p;
    p.Clear();
    p.ProfileVersion = 2;
    p.LCID = 1031;
    std::memcpy(p.ProfileName,
                "B\xFC"
                "ro",
                4);
    // The name holds code page bytes and must come out as UTF-8.
    const TJson json = p.ToJSON();
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"profile_version", "keyboard_layout_lcid", "profile_name", "hid_input",
                                              "hid_output", "switch_motion_speed", "switch_configs"}));
    EXPECT_EQ(json["profile_name"], "B\u00fcro");
    EXPECT_EQ(json["hid_output"].dump(), R"({"bt_host_enabled":false,"bt_host_slot":0,"hid_device_type":0})");
    EXPECT_EQ(json["switch_motion_speed"].dump(),
              R"({"ramp_up_level":0,"ramp_down_level":0,"pointer_speed":0,"scroll_speed":0})");
    // All eight switch configs are written, cleared ones as switch_type 0 alone.
    ASSERT_EQ(json["switch_configs"].size(), 8u);
    EXPECT_EQ(json["switch_configs"][1].dump(),
              R"({"short_press":{"switch_type":0},"use_long_press":false,"long_press":{"switch_type":0}})");
}

TEST(ProfileJson, ProfileRoundTripsThroughItsDocument) {
    TProfile p;
    p.Clear();
    p.ProfileVersion = 2;
    p.LCID = 2057;
    std::memcpy(p.ProfileName, "Caf\xE9 \x80", 6);
    p.HIDInput.KeyboardJoystickControlKey.Keys[5] = 0xE7;
    p.HIDOutput.BT_HostSlot = 3;
    p.SwitchMotionSpeed.PointerSpeed = 10;
    p.SwitchConfigs[7].ShortPress.SwitchType = TSwitchType::stConsumerControl;
    p.SwitchConfigs[7].ShortPress.ConsumerControl.UsagePage = 12;
    p.SwitchConfigs[7].ShortPress.ConsumerControl.UsageCode = 0x0223;
    p.SwitchConfigs[7].UseLongPress = 1;
    p.SwitchConfigs[7].LongPress.SwitchType = TSwitchType::stJoystickHatSwitch;
    p.SwitchConfigs[7].LongPress.HatSwitchDirection = THatSwitchDirection::hsUpLeft;
    // The round trip covers a code page name with the euro byte, a high key, and both presses of
    // switch 8.
    EXPECT_EQ(ReadProfile(p.ToJSON().dump()), p);
}
