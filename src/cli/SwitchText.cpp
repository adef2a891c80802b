/*
 * Turns switch actions from a profile into short English text for the command line. BehaviorText
 * picks a wording for each switch type and hands the details to helpers: ChordText joins modifier
 * names with key names from KeyName, and SequenceText chains chords step by step. Pick and the
 * name lookups fall back to a numbered text when a stored value lies outside their tables, so
 * out-of-range profile bytes still print something readable.
 */
#include "cli/SwitchText.h"

#include <array>
#include <cstdio>

namespace veltramx::cli {
namespace {

// Formats value in upper-case hex, zero-padded to at least `digits` digits: Hex(10, 4) gives
// "0x000A". snprintf truncates rather than writing past the 16-byte buffer.
std::string Hex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

// Picks the name of an enumeration value, or says which number it is.
template <std::size_t N>
std::string Pick(const std::array<const char*, N>& names, std::uint8_t value, const char* what) {
    // The bound check keeps an out-of-range byte from indexing past the array: Pick(Directions, 5,
    // "direction") gives "direction 5".
    return value < N ? names[value] : std::string(what) + " " + std::to_string(value);
}

// Shared by mouse and joystick moves; the stored direction value is the index into this list.
const std::array<const char*, 4> Directions = {"left", "right", "up", "down"};

std::string MouseButtonName(std::uint8_t index) {
    static const std::array<const char*, 3> names = {"left button", "right button", "middle button"};
    // Unnamed buttons are shown one-based, so index 3 prints "button 4".
    return index < names.size() ? names[index] : "button " + std::to_string(index + 1);
}

std::string ButtonBehaviorText(TButtonBehaviorKind kind) {
    static const std::array<const char*, 3> names = {"single click", "double click", "toggle"};
    return Pick(names, static_cast<std::uint8_t>(kind), "behaviour");
}

// Each step holds one modifier mask and at most one key. A zero key is passed with count 0, so a
// modifier-only step prints just its modifiers, such as "Shift", and a step with neither prints
// "(no key)".
std::string SequenceText(const TKeySequence& seq) {
    const int n = seq.StepCount();
    if (n == 0) return "(empty)";
    std::string text;
    for (int i = 0; i < n; ++i) {
        if (i > 0) text += ", ";
        const std::uint8_t key = seq.KeyCodes[i];
        text += ChordText(seq.Modifiers[i], &key, key != 0 ? 1 : 0);
    }
    return text;
}

std::string ProfileChangeText(const TChangeProfileBehavior& change) {
    switch (change.Kind) {
    case TProfileChangeKind::pcNext: return "next profile";
    case TProfileChangeKind::pcPrevious: return "previous profile";
    case TProfileChangeKind::pcSpecific: return "profile " + std::to_string(change.TargetProfileIndex + 1);
    }
    // Reached only for a kind outside the three cases above, none of which falls through.
    return "kind " + std::to_string(static_cast<int>(change.Kind));
}

}  // namespace

std::string KeyName(std::uint8_t usage) {
    static const char* const punctuation[] = {"Enter", "Esc", "Backspace", "Tab", "Space", "-", "=", "[", "]", "\\",
                                              "#", ";", "'", "`", ",", ".", "/", "CapsLock"};
    static const char* const navigation[] = {"PrintScreen", "ScrollLock", "Pause", "Insert", "Home", "PageUp",
                                             "Delete", "End", "PageDown", "Right", "Left", "Down", "Up", "NumLock"};
    static const char* const keypad[] = {"Num/", "Num*", "Num-", "Num+", "NumEnter", "Num1", "Num2", "Num3",
                                         "Num4", "Num5", "Num6", "Num7", "Num8", "Num9", "Num0", "Num."};
    static const char* const modifierKeys[] = {"LeftCtrl", "LeftShift", "LeftAlt", "LeftGUI",
                                               "RightCtrl", "RightShift", "AltGr", "RightGUI"};
    // Letters and digits are contiguous usage ranges: 0x05 gives 'A' + 1 = "B" and 0x1E gives "1".
    // 0x27 is handled on its own because "0" comes after "9" in the usage order.
    if (usage >= 0x04 && usage <= 0x1D) return std::string(1, static_cast<char>('A' + usage - 0x04));
    if (usage >= 0x1E && usage <= 0x26) return std::string(1, static_cast<char>('1' + usage - 0x1E));
    if (usage == 0x27) return "0";
    if (usage >= 0x28 && usage <= 0x39) return punctuation[usage - 0x28];
    // F1 to F12 count up from 0x3A, so 0x3A gives "F1"; F13 to F24 count up from 0x68 further
    // down.
    if (usage >= 0x3A && usage <= 0x45) return "F" + std::to_string(usage - 0x3A + 1);
    if (usage >= 0x46 && usage <= 0x53) return navigation[usage - 0x46];
    if (usage >= 0x54 && usage <= 0x63) return keypad[usage - 0x54];
    if (usage == 0x64) return "\\|";
    if (usage == 0x65) return "Menu";
    if (usage >= 0x68 && usage <= 0x73) return "F" + std::to_string(usage - 0x68 + 13);
    if (usage >= 0xE0 && usage <= 0xE7) return modifierKeys[usage - 0xE0];
    // Gaps between the ranges, and every value above 0xE7, fall through to a two-digit hex name.
    return "key " + Hex(usage, 2);
}

std::string ChordText(std::uint8_t modifiers, const std::uint8_t* keys, int keyCount) {
    // Bit n of the mask names entry n, so mask 0x03 with key 0x04 yields "Ctrl+Shift+A"; modifiers
    // always come before keys.
    static const char* const names[] = {"Ctrl", "Shift", "Alt", "GUI", "RightCtrl", "RightShift", "AltGr", "RightGUI"};
    std::string text;
    const auto add = [&](const std::string& part) { text += (text.empty() ? "" : "+") + part; };
    for (int bit = 0; bit < 8; ++bit)
        if (modifiers & (1u << bit)) add(names[bit]);
    for (int i = 0; i < keyCount; ++i)
        if (keys[i] != 0) add(KeyName(keys[i]));
    return text.empty() ? "(no key)" : text;
}

std::string BehaviorText(const TSwitchBehavior& b) {
    switch (b.SwitchType) {
    case TSwitchType::stNone: return "None";
    case TSwitchType::stKeyCombination: {
        // Each case reads only the member that matches SwitchType. A combination passes all
        // ChordKeys slots and lets ChordText skip the zero ones.
        const TKeyCombination kc = b.KeyCombination;
        return "Key combination: " + ChordText(kc.HIDKeyConfig.Modifiers, kc.HIDKeyConfig.Keys, ChordKeys) +
               (kc.KeyCombiMode == TKeyCombiMode::kaToggle ? " (toggle)" : "");
    }
    case TSwitchType::stKeySequence: return "Key sequence: " + SequenceText(b.KeySequence);
    case TSwitchType::stConsumerControl: {
        const THIDConsumerSysConfig cc = b.ConsumerControl;
        return "Consumer control: usage " + Hex(cc.UsageCode, 4) + " on page " + std::to_string(cc.UsagePage);
    }
    case TSwitchType::stMouseMove:
        return "Mouse move: " + Pick(Directions, static_cast<std::uint8_t>(b.Direction), "direction");
    case TSwitchType::stMouseButton:
        return "Mouse button: " + MouseButtonName(b.ButtonBehavior.ButtonIndex) + ", " +
               ButtonBehaviorText(b.ButtonBehavior.Behavior);
    case TSwitchType::stMouseWheel: {
        static const std::array<const char*, 2> names = {"up", "down"};
        return "Mouse wheel: " + Pick(names, static_cast<std::uint8_t>(b.WheelDirection), "direction");
    }
    case TSwitchType::stJoystickMove:
        return "Joystick move: " + Pick(Directions, static_cast<std::uint8_t>(b.Direction), "direction");
    case TSwitchType::stJoystickButton:
        // Joystick buttons are always numbered one-based, unlike mouse buttons, where the first
        // three have names.
        return "Joystick button: button " + std::to_string(b.ButtonBehavior.ButtonIndex + 1) + ", " +
               ButtonBehaviorText(b.ButtonBehavior.Behavior);
    case TSwitchType::stJoystickHatSwitch: {
        static const std::array<const char*, 9> names = {"up", "right", "down", "left", "up-right",
                                                         "down-right", "down-left", "up-left", "centre"};
        return "Hat switch: " + Pick(names, static_cast<std::uint8_t>(b.HatSwitchDirection), "direction");
    }
    case TSwitchType::stChangeProfile: return "Change profile: " + ProfileChangeText(b.ProfileChange);
    case TSwitchType::stTremorFilter: {
        static const std::array<const char*, 5> names = {"raise all", "lower all", "toggle all", "enable all",
                                                         "disable all"};
        return "Tremor filter: " + Pick(names, static_cast<std::uint8_t>(b.TremorAction), "action");
    }
    }
    // A type byte outside the enumeration ends up here and is shown with its number.
    return "Unknown type " + std::to_string(static_cast<int>(b.SwitchType));
}

}  // namespace veltramx::cli
