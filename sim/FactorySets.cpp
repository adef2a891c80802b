/*
 * Builds the adapter's three built-in profile sets, which *SETPROFSET stores and *GETPROFSETLIST
 * lists. Each small builder returns one value-initialized TSwitchBehavior with only the fields its
 * type uses filled in. MakeProfile gives every profile the same input, tremor and speed settings
 * and places the switch specs in order. MakeSet numbers and names a TProfileSet and appends its
 * profiles. FactorySets builds the list once on first use, and FindFactorySet hands out pointers
 * into it.
 */
#include "FactorySets.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace veltramx::sim {
namespace {

// HID keyboard usages and modifier bits; usages name key positions, so the
// same letter sits on different usages in German and French layouts.
namespace key {
constexpr std::uint8_t C = 0x06, F = 0x09, Q = 0x14, S = 0x16, V = 0x19, W = 0x1A, Y = 0x1C, Z = 0x1D;
constexpr std::uint8_t E = 0x08, H = 0x0B, L = 0x0F, O = 0x12;
constexpr std::uint8_t Enter = 0x28, Escape = 0x29, Tab = 0x2B, Space = 0x2C, F5 = 0x3E;
constexpr std::uint8_t PageUp = 0x4B, PageDown = 0x4E, Right = 0x4F, Left = 0x50;
}  // namespace key
// Modifier bits are ORed together, so Ctrl | Shift is 0x03.
constexpr std::uint8_t Ctrl = 0x01, Shift = 0x02, Alt = 0x04;

// Consumer page usages.
constexpr std::uint16_t PlayPause = 0xCD, NextTrack = 0xB5, PreviousTrack = 0xB6;
constexpr std::uint16_t VolumeUp = 0xE9, VolumeDown = 0xEA, Mute = 0xE2;

// Language identifiers written to each profile's LCID field.
constexpr std::uint16_t English = 0x0409, German = 0x0407, French = 0x040C;

// The field is zeroed first, then up to NameLength bytes are copied; a name of exactly NameLength
// bytes fills the field with no zero after it.
void SetName(char (&field)[NameLength], const char* text) {
    std::memset(field, 0, NameLength);
    std::memcpy(field, text, std::min<size_t>(std::strlen(text), NameLength));
}

// Only the first key slot is set; the other key slots keep zero from the value-initialized
// behavior.
TSwitchBehavior KeyCombo(std::uint8_t modifiers, std::uint8_t keyCode, TKeyCombiMode mode = TKeyCombiMode::kaSingle) {
    TSwitchBehavior b{};
    b.SwitchType = TSwitchType::stKeyCombination;
    b.KeyCombination.HIDKeyConfig.Modifiers = modifiers;
    b.KeyCombination.HIDKeyConfig.Keys[0] = keyCode;
    b.KeyCombination.KeyCombiMode = mode;
    return b;
}

// Step i goes to slot i in order, so the five-step sequence in the Media profile uses slots 0 to
// 4.
TSwitchBehavior KeySequence(std::initializer_list<std::pair<std::uint8_t, std::uint8_t>> steps) {
    TSwitchBehavior b{};
    b.SwitchType = TSwitchType::stKeySequence;
    int i = 0;
    for (const auto& [modifiers, keyCode] : steps) {
        b.KeySequence.Modifiers[i] = modifiers;
        b.KeySequence.KeyCodes[i] = keyCode;
        ++i;
    }
    return b;
}

TSwitchBehavior Consumer(std::uint16_t usage) {
    TSwitchBehavior b{};
    b.SwitchType = TSwitchType::stConsumerControl;
    // 12 is the HID consumer usage page, which the usages above belong to.
    b.ConsumerControl.UsagePage = 12;
    b.ConsumerControl.UsageCode = usage;
    return b;
}

// Serves both mouse and joystick movement, chosen by type.
TSwitchBehavior Move(TSwitchType type, TDirection direction) {
    TSwitchBehavior b{};
    b.SwitchType = type;
    b.Direction = direction;
    return b;
}

// Serves both mouse and joystick buttons, chosen by type.
TSwitchBehavior Button(TSwitchType type, std::uint8_t index, TButtonBehaviorKind kind = TButtonBehaviorKind::mbSingle) {
    TSwitchBehavior b{};
    b.SwitchType = type;
    b.ButtonBehavior.ButtonIndex = index;
    b.ButtonBehavior.Behavior = kind;
    return b;
}

TSwitchBehavior Wheel(TWheelDirection direction) {
    TSwitchBehavior b{};
    b.SwitchType = TSwitchType::stMouseWheel;
    b.WheelDirection = direction;
    return b;
}

TSwitchBehavior Hat(THatSwitchDirection direction) {
    TSwitchBehavior b{};
    b.SwitchType = TSwitchType::stJoystickHatSwitch;
    b.HatSwitchDirection = direction;
    return b;
}

// The target is stored for every kind; it defaults to profile 0.
TSwitchBehavior ProfileChange(TProfileChangeKind kind, std::uint8_t target = 0) {
    TSwitchBehavior b{};
    b.SwitchType = TSwitchType::stChangeProfile;
    b.ProfileChange.Kind = kind;
    b.ProfileChange.TargetProfileIndex = target;
    return b;
}

TSwitchBehavior Tremor(TTremorAction action) {
    TSwitchBehavior b{};
    b.SwitchType = TSwitchType::stTremorFilter;
    b.TremorAction = action;
    return b;
}

struct TSwitchSpec {
    TSwitchBehavior Short;
    // A spec that gives only a short press leaves Long value-initialized, and MakeProfile reads a
    // long press of type stNone as none.
    TSwitchBehavior Long{};  // stNone: no long press
};

// Specs fill SwitchConfigs from index 0 in order; every profile built here lists eight switches,
// and any configs left over stay zeroed.
TProfile MakeProfile(const char* name, std::uint16_t lcid, std::initializer_list<TSwitchSpec> switches,
                     THID_DeviceType output = THID_DeviceType::HIDMouseKeyboardCombo) {
    TProfile p{};
    p.ProfileVersion = 1;
    p.LCID = lcid;
    SetName(p.ProfileName, name);
    p.HIDInput.EnabledUSB = 1;
    p.HIDInput.EnabledBT = 1;
    p.HIDInput.TremorFilterStrengthMouseMovement = 4;
    p.HIDInput.TremorFilterStrengthMouseClicks = 3;
    p.HIDInput.TremorFilterStrengthKeyboard = 2;
    p.HIDOutput.HID_DeviceType = output;
    // The speed block is zeroed before its four levels are set, so its other fields are 0.
    p.SwitchMotionSpeed = {};
    p.SwitchMotionSpeed.RampUpLevel = 5;
    p.SwitchMotionSpeed.RampDownLevel = 5;
    p.SwitchMotionSpeed.PointerSpeed = 6;
    p.SwitchMotionSpeed.ScrollSpeed = 3;
    int i = 0;
    for (const TSwitchSpec& spec : switches) {
        TSwitchConfig& config = p.SwitchConfigs[i++];
        config.ShortPress = spec.Short;
        // Long press is turned on exactly when the spec gives it a type other than stNone.
        config.UseLongPress = spec.Long.SwitchType != TSwitchType::stNone;
        config.LongPress = spec.Long;
    }
    return p;
}

TFactorySet MakeSet(int id, const char* listName, const char* setName, int languageId,
                    std::initializer_list<TProfile> profiles) {
    // listName is the text for the set list, setName the name stored inside the set, and
    // languageId goes into the factory entry.
    TFactorySet result{id, listName, languageId, {}};
    TProfileSet& set = result.Set;
    set.ID = static_cast<std::uint8_t>(id);
    SetName(set.Name, setName);
    set.ActiveProfileIndex = 0;
    // ProfileCount starts at zero in the value-initialized set and counts the profiles as they are
    // appended.
    for (const TProfile& profile : profiles) set.Profiles[set.ProfileCount++] = profile;
    return result;
}

using enum TSwitchType;
using enum TDirection;

// Shared by all three sets under different names and languages: four directions, left click with a
// double click on long press, right click, a toggled left button, and next profile with previous
// on long press.
TProfile MouseProfile(const char* name, std::uint16_t lcid) {
    return MakeProfile(name, lcid,
                       {{Move(stMouseMove, dirLeft)},
                        {Move(stMouseMove, dirRight)},
                        {Move(stMouseMove, dirUp)},
                        {Move(stMouseMove, dirDown)},
                        {Button(stMouseButton, 0), Button(stMouseButton, 0, TButtonBehaviorKind::mbDouble)},
                        {Button(stMouseButton, 1)},
                        {Button(stMouseButton, 0, TButtonBehaviorKind::mbToggle)},
                        {ProfileChange(TProfileChangeKind::pcNext), ProfileChange(TProfileChangeKind::pcPrevious)}});
}

std::vector<TFactorySet> BuildFactorySets() {
    // The third set's list name is split into two literals because a hex escape takes every hex
    // digit that follows it, and "a" would otherwise join the escape.
    return {
        MakeSet(1, "Office (English)", "Office", 0,
                {
                    MakeProfile("Office", English,
                                {{KeyCombo(Ctrl, key::C)},
                                 {KeyCombo(Ctrl, key::V)},
                                 {KeyCombo(Ctrl, key::Z), KeyCombo(Ctrl, key::Y)},
                                 {KeyCombo(0, key::Enter), KeyCombo(0, key::Escape)},
                                 {Button(stMouseButton, 0)},
                                 {Button(stMouseButton, 1)},
                                 {Wheel(TWheelDirection::wdirDown), Wheel(TWheelDirection::wdirUp)},
                                 {ProfileChange(TProfileChangeKind::pcNext)}}),
                    MouseProfile("Mouse", English),
                    MakeProfile("Media", English,
                                {{Consumer(PlayPause)},
                                 {Consumer(NextTrack)},
                                 {Consumer(PreviousTrack)},
                                 {Consumer(VolumeUp)},
                                 {Consumer(VolumeDown)},
                                 {Consumer(Mute)},
                                 {KeySequence({{Shift, key::H}, {0, key::E}, {0, key::L}, {0, key::L}, {0, key::O}}),
                                  Tremor(TTremorAction::tfToggleAll)},
                                 {ProfileChange(TProfileChangeKind::pcSpecific, 0)}}),
                }),
        // German layout: Z and Y swap places, so undo is Ctrl + the usage of Y.
        MakeSet(2, "B\xFCro (Deutsch)", "B\xFCro", 1,
                {
                    MakeProfile("B\xFCro", German,
                                {{KeyCombo(Ctrl, key::C)},
                                 {KeyCombo(Ctrl, key::V)},
                                 {KeyCombo(Ctrl, key::Y), KeyCombo(Ctrl, key::Z)},
                                 {KeyCombo(Ctrl, key::S)},
                                 {Button(stMouseButton, 0)},
                                 {Button(stMouseButton, 1)},
                                 {KeyCombo(Alt, key::Tab), KeyCombo(Ctrl | Alt, key::Tab, TKeyCombiMode::kaToggle)},
                                 {ProfileChange(TProfileChangeKind::pcNext)}}),
                    MouseProfile("Maus", German),
                    MakeProfile("Spiel", German,
                                {{Move(stJoystickMove, dirLeft)},
                                 {Move(stJoystickMove, dirRight)},
                                 {Move(stJoystickMove, dirUp)},
                                 {Move(stJoystickMove, dirDown)},
                                 {Button(stJoystickButton, 0)},
                                 {Button(stJoystickButton, 1), Button(stJoystickButton, 2)},
                                 {Hat(THatSwitchDirection::hsUp), Hat(THatSwitchDirection::hsDown)},
                                 {ProfileChange(TProfileChangeKind::pcSpecific, 0)}},
                                THID_DeviceType::HIDJoystick),
                }),
        // French layout (AZERTY): A sits on the usage of Q, Z on that of W.
        MakeSet(3,
                "Bureau (Fran\xE7"
                "ais)",
                "Bureau", 2,
                {
                    MakeProfile("Bureau", French,
                                {{KeyCombo(Ctrl, key::C)},
                                 {KeyCombo(Ctrl, key::V)},
                                 {KeyCombo(Ctrl, key::W)},
                                 {KeyCombo(Ctrl, key::Q)},
                                 {Button(stMouseButton, 0)},
                                 {Button(stMouseButton, 1)},
                                 {KeyCombo(0, key::Space), KeyCombo(0, key::Enter)},
                                 {ProfileChange(TProfileChangeKind::pcNext)}}),
                    MakeProfile(
                        "Navigation", French,
                        {{KeyCombo(Alt, key::Left)},
                         {KeyCombo(Alt, key::Right)},
                         {KeyCombo(0, key::PageUp)},
                         {KeyCombo(0, key::PageDown)},
                         {KeyCombo(Ctrl, key::Tab), KeyCombo(Ctrl | Shift, key::Tab)},
                         {KeyCombo(0, key::F5)},
                         {KeyCombo(Ctrl, key::F), KeyCombo(0, key::Escape)},
                         {ProfileChange(TProfileChangeKind::pcNext), ProfileChange(TProfileChangeKind::pcPrevious)}}),
                    MouseProfile("Souris", French),
                }),
    };
}

}  // namespace

const std::vector<TFactorySet>& FactorySets() {
    // Built on the first call and kept for the program's lifetime, so the same vector is returned
    // every time.
    static const std::vector<TFactorySet> sets = BuildFactorySets();
    return sets;
}

// A linear search by Id; an unknown id, such as -1 from a failed parse, gives nullptr, and a found
// pointer stays valid because the vector never changes.
const TFactorySet* FindFactorySet(int id) {
    for (const TFactorySet& set : FactorySets())
        if (set.Id == id) return &set;
    return nullptr;
}

}  // namespace veltramx::sim
