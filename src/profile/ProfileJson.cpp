// JSON forms of the profile records. Writers write every member in a fixed order;
// readers take defaults for missing or ill-typed members and fail only where a
// document cannot be trusted at all.
#include "profile/JsonSafe.h"
#include "profile/ProfileTypes.h"
#include "profile/TextEncoding.h"

#include <cmath>

namespace veltramx {
namespace {

// Keeps only the low 8 bits, with no range check: 300 becomes 44 and -1 becomes 255.
std::uint8_t Low8(std::int64_t v) { return static_cast<std::uint8_t>(v); }
// Likewise keeps the low 16 bits: 70000 becomes 4464.
std::uint16_t Low16(std::int64_t v) { return static_cast<std::uint16_t>(v); }

// A member read as a JSON number only: the default when it is missing, null, of another
// kind, or a number that is not a whole value.
std::int64_t NumberOr(const TJson& json, std::string_view name, std::int64_t defaultValue) {
    // Whole values stored as floats count too, so 3.0 gives 3 while 3.5 gives the default. The
    // 9e18 bound keeps the float within what int64 can hold before it is cast.
    const auto it = json.find(name);
    if (it == json.end()) return defaultValue;
    if (it->is_number_unsigned()) return static_cast<std::int64_t>(it->get<std::uint64_t>());
    if (it->is_number_integer()) return it->get<std::int64_t>();
    if (it->is_number_float()) {
        const double d = it->get<double>();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e18) return static_cast<std::int64_t>(d);
    }
    return defaultValue;
}

// Only a real JSON boolean counts; a number such as 0 or 1 gives the default.
bool BoolValueOr(const TJson& json, std::string_view name, bool defaultValue) {
    const auto it = json.find(name);
    return it != json.end() && it->is_boolean() ? it->get<bool>() : defaultValue;
}

// Whatever JsonSafeInt gives is cut to its low 8 bits, so an out-of-range number wraps instead of
// being clamped.
std::uint8_t ByteFrom(const TJson& json, std::string_view name, int defaultValue = 0) {
    return Low8(JsonSafeInt(json, name, defaultValue));
}

std::uint8_t FlagFrom(const TJson& json, std::string_view name, bool defaultValue = false) {
    return JsonSafeBool(json, name, defaultValue) ? 1 : 0;
}

// Clearing first means a missing member, or one that is not an object, leaves the record cleared
// instead of holding earlier values.
template <typename T>
void ReadObjectOrClear(const TJson& json, std::string_view name, T& record) {
    record.Clear();
    if (const TJson* obj = JsonSafeObject(&json, name)) record.FromJSON(*obj);
}

}  // namespace

// ---- Key chord --------------------------------------------------------------------

TJson THIDKeyConfig::ToJSON() const {
    // Every one of the ChordKeys slots is written, unused zeros included.
    TJson keys = TJson::array();
    for (std::uint8_t k : Keys) keys.push_back(k);
    return TJson{{"modifiers", Modifiers}, {"keys", std::move(keys)}};
}

void THIDKeyConfig::FromJSON(const TJson& json) {
    Modifiers = ByteFrom(json, "modifiers");
    // Slots beyond a short array stay zero, and elements beyond ChordKeys are ignored without
    // being checked.
    std::memset(Keys, 0, sizeof Keys);
    const TJson* keys = JsonSafeArray(&json, "keys");
    if (keys == nullptr) return;
    const std::size_t n = std::min<std::size_t>(keys->size(), ChordKeys);
    for (std::size_t i = 0; i < n; ++i) {
        const TJson& key = (*keys)[i];
        // A key usage outside one byte is no key at all: refuse rather than send another key.
        if (!key.is_number_integer() || key.get<std::int64_t>() < 0 || key.get<std::int64_t>() > 255)
            throw EJsonReadError("\"keys\": element " + std::to_string(i) + " (" + key.dump() +
                                 ") is not a key usage 0..255");
        Keys[i] = Low8(key.get<std::int64_t>());
    }
}

TJson TKeyCombination::ToJSON() const {
    return TJson{{"hid_key_config", HIDKeyConfig.ToJSON()}, {"mode", static_cast<int>(KeyCombiMode)}};
}

void TKeyCombination::FromJSON(const TJson& json) {
    // When hid_key_config is absent or not an object, HIDKeyConfig keeps what it held before this
    // call.
    if (const TJson* key = JsonSafeObject(&json, "hid_key_config")) HIDKeyConfig.FromJSON(*key);
    // The mode goes through NumberOr, so a string or fractional value gives mode 0.
    KeyCombiMode = static_cast<TKeyCombiMode>(Low8(NumberOr(json, "mode", 0)));
}

// The sequence is written as a bare array of StepCount steps, not as an object. TSwitchBehavior
// reads it back only when the member has that array kind.
TJson TKeySequence::ToJSON() const {
    TJson steps = TJson::array();
    const int n = StepCount();
    for (int i = 0; i < n; ++i) steps.push_back(TJson{{"modifier", Modifiers[i]}, {"keycode", KeyCodes[i]}});
    return steps;
}

void TKeySequence::FromJSON(const TJson& json) {
    Clear();
    // A non-array leaves the sequence cleared, and at most KeySequenceSteps steps are read.
    if (!json.is_array()) return;
    const std::size_t n = std::min<std::size_t>(json.size(), KeySequenceSteps);
    for (std::size_t i = 0; i < n; ++i) {
        const TJson& step = json[i];
        // A step that is not an object leaves its slot zero, but later steps keep their own
        // indices, so a gap of zeros can sit between steps.
        if (!step.is_object()) continue;
        Modifiers[i] = Low8(NumberOr(step, "modifier", 0));
        KeyCodes[i] = Low8(NumberOr(step, "keycode", 0));
    }
}

// ---- Behaviour payloads -----------------------------------------------------------

TJson THIDConsumerSysConfig::ToJSON() const {
    // UsageCode is written as an unsigned 16-bit number.
    return TJson{{"usage_page", UsagePage}, {"usage_code", static_cast<std::uint16_t>(UsageCode)}};
}

void THIDConsumerSysConfig::FromJSON(const TJson& json) {
    // When missing, the usage page defaults to 12 and the usage code to 0.
    UsagePage = ByteFrom(json, "usage_page", 12);
    UsageCode = Low16(JsonSafeInt(json, "usage_code", 0));
}

TJson TButtonBehavior::ToJSON() const {
    return TJson{{"button_index", ButtonIndex}, {"behavior", static_cast<int>(Behavior)}};
}

void TButtonBehavior::FromJSON(const TJson& json) {
    ButtonIndex = ByteFrom(json, "button_index");
    Behavior = static_cast<TButtonBehaviorKind>(ByteFrom(json, "behavior"));
}

TJson TChangeProfileBehavior::ToJSON() const {
    TJson out{{"kind", static_cast<int>(Kind)}};
    // The target index is written only for pcSpecific. The reader takes it regardless and gets 0
    // when it is absent.
    if (Kind == TProfileChangeKind::pcSpecific) out["target_profile_index"] = TargetProfileIndex;
    return out;
}

void TChangeProfileBehavior::FromJSON(const TJson& json) {
    const int kind = JsonSafeInt(json, "kind", 0);
    // Kinds outside 0..2 fall back to 0; for example, 7 reads as 0.
    Kind = static_cast<TProfileChangeKind>(kind >= 0 && kind <= 2 ? kind : 0);
    TargetProfileIndex = ByteFrom(json, "target_profile_index");
}

TJson TSwitchBehavior::ToJSON() const {
    // Only the payload member that matches SwitchType is written.
    TJson out{{"switch_type", static_cast<int>(SwitchType)}};
    switch (SwitchType) {
    case TSwitchType::stKeyCombination: out["key_combination"] = KeyCombination.ToJSON(); break;
    case TSwitchType::stKeySequence: out["key_sequence"] = KeySequence.ToJSON(); break;
    case TSwitchType::stConsumerControl: out["consumer_control"] = ConsumerControl.ToJSON(); break;
    case TSwitchType::stMouseMove:
    case TSwitchType::stJoystickMove: out["direction"] = static_cast<int>(Direction); break;
    case TSwitchType::stMouseButton:
    case TSwitchType::stJoystickButton: out["button_behavior"] = ButtonBehavior.ToJSON(); break;
    case TSwitchType::stMouseWheel: out["wheel_direction"] = static_cast<int>(WheelDirection); break;
    case TSwitchType::stJoystickHatSwitch: out["hat_switch_direction"] = static_cast<int>(HatSwitchDirection); break;
    case TSwitchType::stChangeProfile: out["profile_change"] = ProfileChange.ToJSON(); break;
    case TSwitchType::stTremorFilter: out["tremor_action"] = static_cast<int>(TremorAction); break;
    default: break;
    }
    return out;
}

void TSwitchBehavior::FromJSON(const TJson& json) {
    const int type = JsonSafeInt(json, "switch_type", 0);
    // Out-of-range types, such as -1 or SwitchTypeCount itself, become type 0.
    SwitchType = static_cast<TSwitchType>(type >= 0 && type < SwitchTypeCount ? type : 0);
    // Payload members of object or array kind are read only when present with that kind.
    const auto readObject = [&](std::string_view name, auto& payload) {
        if (const TJson* obj = JsonSafeObject(&json, name)) payload.FromJSON(*obj);
    };
    switch (SwitchType) {
    case TSwitchType::stKeyCombination: readObject("key_combination", KeyCombination); break;
    case TSwitchType::stKeySequence:
        // This requires the array form that TKeySequence::ToJSON writes.
        if (const TJson* steps = JsonSafeArray(&json, "key_sequence")) KeySequence.FromJSON(*steps);
        break;
    case TSwitchType::stConsumerControl: readObject("consumer_control", ConsumerControl); break;
    case TSwitchType::stMouseMove:
    case TSwitchType::stJoystickMove: Direction = static_cast<TDirection>(ByteFrom(json, "direction")); break;
    case TSwitchType::stMouseButton:
    case TSwitchType::stJoystickButton: readObject("button_behavior", ButtonBehavior); break;
    case TSwitchType::stMouseWheel:
        WheelDirection = static_cast<TWheelDirection>(ByteFrom(json, "wheel_direction"));
        break;
    case TSwitchType::stJoystickHatSwitch:
        HatSwitchDirection = static_cast<THatSwitchDirection>(ByteFrom(json, "hat_switch_direction"));
        break;
    case TSwitchType::stChangeProfile: readObject("profile_change", ProfileChange); break;
    case TSwitchType::stTremorFilter: TremorAction = static_cast<TTremorAction>(ByteFrom(json, "tremor_action")); break;
    default: break;
    }
}

TJson TSwitchConfig::ToJSON() const {
    // long_press is written even when use_long_press is false, so a disabled long press keeps its
    // settings through a write and read.
    return TJson{{"short_press", ShortPress.ToJSON()},
                 {"use_long_press", UseLongPress != 0},
                 {"long_press", LongPress.ToJSON()}};
}

void TSwitchConfig::FromJSON(const TJson& json) {
    // Both behaviours are cleared before reading, so a missing short_press or long_press member
    // gives a cleared behaviour.
    ReadObjectOrClear(json, "short_press", ShortPress);
    UseLongPress = FlagFrom(json, "use_long_press");
    ReadObjectOrClear(json, "long_press", LongPress);
}

// ---- Profile settings -------------------------------------------------------------

TJson THIDInputConfig::ToJSON() const {
    // Byte flags are written as JSON booleans; FlagFrom turns them back into 0 or 1.
    return TJson{{"enabled_usb", EnabledUSB != 0},
                 {"enabled_bt", EnabledBT != 0},
                 {"tremor_filter_strength_mouse", TremorFilterStrengthMouseMovement},
                 {"tremor_filter_strength_button", TremorFilterStrengthMouseClicks},
                 {"tremor_filter_strength_keyboard", TremorFilterStrengthKeyboard},
                 {"mouse_buttons_disabled_mask", MouseButtonsDisabledMask},
                 {"keyboard_motion_control_enabled", KeyboardMotionControlEnabled != 0},
                 {"keyboard_motion_control_toggle", KeyboardMotionControlToggleMode != 0},
                 {"keyboard_motion_control_key", KeyboardMotionControlKey.ToJSON()},
                 {"keyboard_joystick_mode_enabled", KeyboardJoystickModeEnabled != 0},
                 {"keyboard_joystick_control_toggle", KeyboardJoystickControlToggleMode != 0},
                 {"keyboard_joystick_control_key", KeyboardJoystickControlKey.ToJSON()}};
}

void THIDInputConfig::FromJSON(const TJson& json) {
    EnabledUSB = FlagFrom(json, "enabled_usb");
    EnabledBT = FlagFrom(json, "enabled_bt");
    TremorFilterStrengthMouseMovement = ByteFrom(json, "tremor_filter_strength_mouse");
    TremorFilterStrengthMouseClicks = ByteFrom(json, "tremor_filter_strength_button");
    TremorFilterStrengthKeyboard = ByteFrom(json, "tremor_filter_strength_keyboard");
    MouseButtonsDisabledMask = ByteFrom(json, "mouse_buttons_disabled_mask");
    KeyboardMotionControlEnabled = FlagFrom(json, "keyboard_motion_control_enabled");
    KeyboardMotionControlToggleMode = FlagFrom(json, "keyboard_motion_control_toggle");
    ReadObjectOrClear(json, "keyboard_motion_control_key", KeyboardMotionControlKey);
    KeyboardJoystickModeEnabled = FlagFrom(json, "keyboard_joystick_mode_enabled");
    KeyboardJoystickControlToggleMode = FlagFrom(json, "keyboard_joystick_control_toggle");
    ReadObjectOrClear(json, "keyboard_joystick_control_key", KeyboardJoystickControlKey);
}

TJson THID_OutputConfig::ToJSON() const {
    return TJson{{"bt_host_enabled", BT_HostEnabled != 0},
                 {"bt_host_slot", BT_HostSlot},
                 {"hid_device_type", static_cast<int>(HID_DeviceType)}};
}

void THID_OutputConfig::FromJSON(const TJson& json) {
    // Only a real boolean is taken. A missing member, or a number such as 0, leaves the host
    // enabled.
    BT_HostEnabled = BoolValueOr(json, "bt_host_enabled", true) ? 1 : 0;
    // These go through NumberOr, so a string or fractional value reads as 0.
    BT_HostSlot = Low8(NumberOr(json, "bt_host_slot", 0));
    HID_DeviceType = static_cast<THID_DeviceType>(Low8(NumberOr(json, "hid_device_type", 0)));
}

TJson TSwitchMotionSpeed::ToJSON() const {
    return TJson{{"ramp_up_level", RampUpLevel},
                 {"ramp_down_level", RampDownLevel},
                 {"pointer_speed", PointerSpeed},
                 {"scroll_speed", ScrollSpeed}};
}

void TSwitchMotionSpeed::FromJSON(const TJson& json) {
    // Missing speeds default to 5 and the ramp-down level to 0. Values are cut to 8 bits, so 261
    // reads as 5.
    RampUpLevel = Low8(NumberOr(json, "ramp_up_level", 5));
    RampDownLevel = Low8(NumberOr(json, "ramp_down_level", 0));
    PointerSpeed = Low8(NumberOr(json, "pointer_speed", 5));
    ScrollSpeed = Low8(NumberOr(json, "scroll_speed", 5));
}

// ---- Profile and set ----------------------------------------------------------------

TJson TProfile::ToJSON() const {
    TJson switches = TJson::array();
    for (const auto& sw : SwitchConfigs) switches.push_back(sw.ToJSON());
    // The version and layout code are written as unsigned 16-bit numbers, and the stored name
    // passes through NameToUtf8.
    return TJson{{"profile_version", static_cast<std::uint16_t>(ProfileVersion)},
                 {"keyboard_layout_lcid", static_cast<std::uint16_t>(LCID)},
                 {"profile_name", NameToUtf8(ProfileName)},
                 {"hid_input", HIDInput.ToJSON()},
                 {"hid_output", HIDOutput.ToJSON()},
                 {"switch_motion_speed", SwitchMotionSpeed.ToJSON()},
                 {"switch_configs", std::move(switches)}};
}

void TProfile::FromJSON(const TJson& json) {
    // Start from zero so nothing of an earlier profile read into this record survives.
    Clear();
    // A missing version defaults to 2 and a missing layout code to 1031; each is cut to 16 bits.
    ProfileVersion = Low16(JsonSafeInt(json, "profile_version", 2));
    NameFromUtf8(ProfileName, JsonSafeStr(json, "profile_name", ""));
    LCID = Low16(JsonSafeInt(json, "keyboard_layout_lcid", 1031));
    ReadObjectOrClear(json, "hid_input", HIDInput);
    ReadObjectOrClear(json, "hid_output", HIDOutput);
    ReadObjectOrClear(json, "switch_motion_speed", SwitchMotionSpeed);
    // Without a switch_configs array, every switch stays as Clear left it.
    const TJson* switches = JsonSafeArray(&json, "switch_configs");
    if (switches == nullptr) return;
    // Elements past SwitchCount are ignored, and a shorter array leaves the remaining switches
    // cleared.
    const std::size_t n = std::min<std::size_t>(switches->size(), SwitchCount);
    for (std::size_t i = 0; i < n; ++i) {
        const TJson& sw = (*switches)[i];
        // A non-object element fails the whole profile with a 0-based element index.
        // ProfileListFromText prefixes the message with the 1-based profile position.
        if (!sw.is_object())
            throw EJsonReadError("\"switch_configs\": element " + std::to_string(i) + " is not an object");
        SwitchConfigs[i].FromJSON(sw);
    }
}

TJson TProfileSet::ToJSON() const {
    TJson profiles = TJson::array();
    // At most MaxProfiles profiles are written even when ProfileCount is larger, and set_version
    // is always 1.
    const int n = std::min<int>(ProfileCount, MaxProfiles);
    for (int i = 0; i < n; ++i) profiles.push_back(Profiles[i].ToJSON());
    return TJson{{"set_version", 1},
                 {"id", ID},
                 {"name", NameToUtf8(Name)},
                 {"active_profile_idx", ActiveProfileIndex},
                 {"profiles", std::move(profiles)}};
}

void TProfileSet::FromJSON(const TJson& json) {
    Clear();
    ID = ByteFrom(json, "id");
    // This is read before the profiles and checked against their count at the end.
    ActiveProfileIndex = ByteFrom(json, "active_profile_idx");
    NameFromUtf8(Name, JsonSafeStr(json, "name", ""));
    // Elements that are not objects are skipped and the profiles read stay together, so
    // none is pushed beyond the count and lost and no empty slot appears among them.
    if (const TJson* profiles = JsonSafeArray(&json, "profiles")) {
        for (const TJson& element : *profiles) {
            // Profiles beyond MaxProfiles are dropped without an error.
            if (ProfileCount == MaxProfiles) break;
            if (!element.is_object()) continue;
            TProfile profile;
            // A profile that fails to read throws and ends the whole set read. Because it is read
            // into a local first, the failed profile never reaches a slot.
            profile.FromJSON(element);
            Profiles[ProfileCount++] = profile;
        }
    }
    // An index beyond the profiles read becomes 0; for example, 3 profiles with index 5. With no
    // profiles, the index stays as read.
    if (ProfileCount > 0 && ActiveProfileIndex >= ProfileCount) ActiveProfileIndex = 0;
}

}  // namespace veltramx
