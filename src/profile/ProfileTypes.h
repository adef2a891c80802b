// The adapter's profile records: packed, fixed-size value types whose bytes are
// what the device image carries. A cleared record is all zero bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "profile/JsonFwd.h"

namespace veltramx {

enum class TSwitchType : std::uint8_t {
    stNone,
    stKeyCombination,
    stKeySequence,
    stConsumerControl,
    stMouseMove,
    stMouseButton,
    stMouseWheel,
    stJoystickMove,
    stJoystickButton,
    stJoystickHatSwitch,
    stChangeProfile,
    stTremorFilter,
};
constexpr std::uint8_t SwitchTypeCount = 12;

enum class TKeyCombiMode : std::uint8_t { kaSingle, kaToggle };
enum class TDirection : std::uint8_t { dirLeft, dirRight, dirUp, dirDown };
enum class TWheelDirection : std::uint8_t { wdirUp, wdirDown };
enum class THatSwitchDirection : std::uint8_t {
    hsUp,
    hsRight,
    hsDown,
    hsLeft,
    hsUpRight,
    hsDownRight,
    hsDownLeft,
    hsUpLeft,
    hsCenter
};
enum class TButtonBehaviorKind : std::uint8_t { mbSingle, mbDouble, mbToggle };
enum class TProfileChangeKind : std::uint8_t { pcNext, pcPrevious, pcSpecific };
enum class TTremorAction : std::uint8_t { tfIncreaseAll, tfDecreaseAll, tfToggleAll, tfEnableAll, tfDisableAll };
enum class THID_DeviceType : std::uint8_t { HIDMouseKeyboardCombo, HIDJoystick };

constexpr int SwitchCount = 8;
constexpr int MaxProfiles = 10;
constexpr int NameLength = 16;
constexpr int KeySequenceSteps = 32;
constexpr int ChordKeys = 6;

using TBytes = std::vector<std::uint8_t>;

#pragma pack(push, 1)

// Byte-wise value semantics shared by every record: clear to zero, compare by bytes.
// Records with a JSON form have ToJSON and FromJSON. FromJSON assigns what the object
// holds and takes defaults for what it lacks; it expects a cleared record, except for
// TProfile and TProfileSet, which clear themselves first. It raises EJsonReadError
// where a document cannot be read at all.
template <typename T>
struct TPackedRecord {
    void Clear() { std::memset(static_cast<T*>(this), 0, sizeof(T)); }
    friend bool operator==(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }
    friend bool operator!=(const T& a, const T& b) { return !(a == b); }
};

struct THIDKeyConfig : TPackedRecord<THIDKeyConfig> {
    std::uint8_t Modifiers;
    std::uint8_t Keys[ChordKeys];

    TJson ToJSON() const;
    void FromJSON(const TJson& json);
};

struct TKeyCombination : TPackedRecord<TKeyCombination> {
    THIDKeyConfig HIDKeyConfig;
    TKeyCombiMode KeyCombiMode;

    TJson ToJSON() const;
    void FromJSON(const TJson& json);
};

struct TKeySequence : TPackedRecord<TKeySequence> {
    std::uint8_t Modifiers[KeySequenceSteps];
    std::uint8_t KeyCodes[KeySequenceSteps];

    // Steps before the first (0, 0) step.
    int StepCount() const;
    bool IsEmpty() const;

    // A JSON array of step objects, up to the first empty step.
    TJson ToJSON() const;
    void FromJSON(const TJson& json);
};

struct THIDConsumerSysConfig : TPackedRecord<THIDConsumerSysConfig> {
    std::uint8_t UsagePage;
    std::uint16_t UsageCode;

    TJson ToJSON() const;
    void FromJSON(const TJson& json);
};

struct TButtonBehavior : TPackedRecord<TButtonBehavior> {
    std::uint8_t ButtonIndex;
    TButtonBehaviorKind Behavior;

    TJson ToJSON() const;
    void FromJSON(const TJson& json);
};

struct TChangeProfileBehavior : TPackedRecord<TChangeProfileBehavior> {
    TProfileChangeKind Kind;
    std::uint8_t TargetProfileIndex;

    TJson ToJSON() const;
    void FromJSON(const TJson& json);
};

constexpr int BehaviorPayloadSize = 64;

struct TSwitchBehavior : TPackedRecord<TSwitchBehavior> {
    TSwitchType SwitchType;
    // Tagged by SwitchType: only the view it selects is meaningful.
    union {
        TKeyCombination KeyCombination;
        TKeySequence KeySequence;
        THIDConsumerSysConfig ConsumerControl;
        TDirection Direction;
        TButtonBehavior ButtonBehavior;
        TWheelDirection WheelDirection;
        THatSwitchDirection HatSwitchDirection;
        TChangeProfileBehavior ProfileChange;
        TTremorAction TremorAction;
        std::uint8_t Payload[BehaviorPayloadSize];
    };

    TJson ToJSON() const;
    void FromJSON(const TJson& json);
};

struct TSwitchConfig : TPackedRecord<TSwitchConfig> {
    TSwitchBehavior ShortPress;
    std::uint8_t UseLongPress;  // boolean byte; any non-zero value is true
    TSwitchBehavior LongPress;

    TJson ToJSON() const;
    void FromJSON(const TJson& json);
};

struct THIDInputConfig : TPackedRecord<THIDInputConfig> {
    std::uint8_t EnabledUSB;
    std::uint8_t EnabledBT;
    std::uint8_t TremorFilterStrengthMouseMovement;
    std::uint8_t TremorFilterStrengthMouseClicks;
    std::uint8_t TremorFilterStrengthKeyboard;
    std::uint8_t MouseButtonsDisabledMask;
    std::uint8_t KeyboardMotionControlEnabled;
    std::uint8_t KeyboardMotionControlToggleMode;
    THIDKeyConfig KeyboardMotionControlKey;
    std::uint8_t KeyboardJoystickModeEnabled;
    std::uint8_t KeyboardJoystickControlToggleMode;
    THIDKeyConfig KeyboardJoystickControlKey;

    TJson ToJSON() const;
    void FromJSON(const TJson& json);
};

struct THID_OutputConfig : TPackedRecord<THID_OutputConfig> {
    std::uint8_t BT_HostEnabled;
    std::uint8_t BT_HostSlot;
    THID_DeviceType HID_DeviceType;

    TJson ToJSON() const;
    void FromJSON(const TJson& json);
};

struct TSwitchMotionSpeed : TPackedRecord<TSwitchMotionSpeed> {
    std::uint8_t RampUpLevel;
    std::uint8_t RampDownLevel;
    std::uint8_t PointerSpeed;
    std::uint8_t ScrollSpeed;

    TJson ToJSON() const;
    void FromJSON(const TJson& json);
};

struct TProfile : TPackedRecord<TProfile> {
    std::uint16_t ProfileVersion;
    std::uint16_t LCID;
    char ProfileName[NameLength];  // Windows-1252 bytes, zero-padded, no terminator at 16
    THIDInputConfig HIDInput;
    THID_OutputConfig HIDOutput;
    TSwitchConfig SwitchConfigs[SwitchCount];
    TSwitchMotionSpeed SwitchMotionSpeed;

    TJson ToJSON() const;
    void FromJSON(const TJson& json);

    // The profile image (format 2) of the device image.
    TBytes ToV2Blob() const;
    // Fills the profile from a profile image; false when it is not a valid one.
    bool FromV2Blob(const std::uint8_t* data, std::size_t size);
    bool FromV2Blob(const TBytes& bytes) { return FromV2Blob(bytes.data(), bytes.size()); }
};

struct TProfileSet : TPackedRecord<TProfileSet> {
    std::uint8_t ID;
    char Name[NameLength];
    std::uint8_t ActiveProfileIndex;
    std::uint8_t ProfileCount;
    TProfile Profiles[MaxProfiles];

    // The set document.
    TJson ToJSON() const;
    void FromJSON(const TJson& json);

    // The set image (format 1) exchanged with the device; empty if a profile image
    // would not fit its 16-bit length.
    TBytes ToBlob() const;
    // Fills the set from a set image; false when it is not a valid one. A failure in
    // the header leaves the set untouched; a later one leaves it partly filled.
    bool FromBlob(const std::uint8_t* data, std::size_t size);
    bool FromBlob(const TBytes& bytes) { return FromBlob(bytes.data(), bytes.size()); }
};

#pragma pack(pop)

static_assert(sizeof(TSwitchType) == 1);
static_assert(sizeof(THIDKeyConfig) == 7);
static_assert(sizeof(TKeyCombination) == 8);
static_assert(sizeof(TKeySequence) == 64);
static_assert(sizeof(THIDConsumerSysConfig) == 3);
static_assert(sizeof(TButtonBehavior) == 2);
static_assert(sizeof(TChangeProfileBehavior) == 2);
static_assert(sizeof(TSwitchBehavior) == 65);
static_assert(sizeof(TSwitchConfig) == 131);
static_assert(sizeof(THIDInputConfig) == 24);
static_assert(sizeof(THID_OutputConfig) == 3);
static_assert(sizeof(TSwitchMotionSpeed) == 4);
static_assert(sizeof(TProfile) == 1099);
static_assert(sizeof(TProfileSet) == 11009);
static_assert(std::is_trivially_copyable_v<TProfileSet>);

// Text of a 16-byte name field: the bytes before the first zero, at most 16.
int NameByteLength(const char (&name)[NameLength]);

// Behaviour bytes of the device image: the type byte and the payload fields it uses.
TBytes EncodeBehavior(const TSwitchBehavior& behavior);
// Clears the output and fills it; false on too few bytes (surplus bytes are ignored).
bool DecodeBehavior(const std::uint8_t* data, std::size_t size, TSwitchBehavior& behavior);

}  // namespace veltramx
