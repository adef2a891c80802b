// A profile set with one switch of most action types, for window tests and screenshots,
// and a plain second set, for tests where another set replaces the first.
#pragma once

#include "editor/ProfileListEditor.h"

namespace veltramx::test {

inline TProfileSet DemoProfileSet() {
    TProfileSet set{};
    set.Clear();
    const char* names[] = {"Office", "Gaming", "Reading"};
    // ProfileCount also serves as the next free slot, so after the loop it is 3.
    for (const char* name : names) set.Profiles[set.ProfileCount++] = TProfileListEditor::NewProfile(name);
    TProfile& p = set.Profiles[0];
    // sw(i) is the short press of switch i of profile 0. It returns a reference, so each
    // assignment changes the set that is returned.
    auto sw = [&p](int i) -> TSwitchBehavior& { return p.SwitchConfigs[i].ShortPress; };
    sw(0).SwitchType = TSwitchType::stKeyCombination;
    sw(0).KeyCombination.HIDKeyConfig.Modifiers = 0x01;
    sw(0).KeyCombination.HIDKeyConfig.Keys[0] = 0x06;  // C
    sw(1).SwitchType = TSwitchType::stMouseButton;
    sw(2).SwitchType = TSwitchType::stMouseMove;
    sw(2).Direction = TDirection::dirLeft;
    sw(3).SwitchType = TSwitchType::stMouseWheel;
    sw(3).WheelDirection = TWheelDirection::wdirDown;
    sw(4).SwitchType = TSwitchType::stChangeProfile;
    sw(4).ProfileChange.Kind = TProfileChangeKind::pcSpecific;
    // Target index 1 exists because three profiles were added above.
    sw(4).ProfileChange.TargetProfileIndex = 1;
    sw(5).SwitchType = TSwitchType::stTremorFilter;
    sw(5).TremorAction = TTremorAction::tfToggleAll;
    sw(6).SwitchType = TSwitchType::stJoystickButton;
    sw(6).ButtonBehavior.ButtonIndex = 2;
    sw(6).ButtonBehavior.Behavior = TButtonBehaviorKind::mbToggle;
    // Switch 7 keeps the short press that NewProfile gave it. It gets a long press as well, which
    // UseLongPress turns on.
    p.SwitchConfigs[7].UseLongPress = 1;
    p.SwitchConfigs[7].LongPress.SwitchType = TSwitchType::stMouseButton;
    p.HIDInput.EnabledBT = 0;
    p.HIDInput.TremorFilterStrengthMouseMovement = 3;
    p.HIDInput.TremorFilterStrengthMouseClicks = 2;
    p.HIDOutput.BT_HostEnabled = 1;
    p.HIDOutput.BT_HostSlot = 1;
    p.SwitchMotionSpeed.PointerSpeed = 6;
    p.SwitchMotionSpeed.RampUpLevel = 4;
    return set;
}

// Two profiles, each passed through NormaliseMotion and otherwise left as NewProfile made them.
// They differ from the demo set in names, count and configured switches.
inline TProfileSet OtherProfileSet() {
    TProfileSet set{};
    set.Clear();
    for (const char* name : {"Other A", "Other B"}) {
        // The profile is normalised as a local copy and then copied into the set.
        TProfile p = TProfileListEditor::NewProfile(name);
        TProfileListEditor::NormaliseMotion(p);
        set.Profiles[set.ProfileCount++] = p;
    }
    return set;
}

}  // namespace veltramx::test
