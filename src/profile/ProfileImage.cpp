// The device image of a profile set: a set header, then one compact profile image per
// profile, each a header followed by tagged records. Decoders never throw; they
// answer false on malformed bytes and never read outside the given range.
#include "profile/ProfileTypes.h"

#include <algorithm>
#include <bit>

namespace veltramx {
namespace {

// Raw records are the records' own bytes, which the image defines as little-endian.
static_assert(std::endian::native == std::endian::little);

constexpr std::uint8_t SetImageFormat = 1;
constexpr std::uint8_t ProfileImageFormat = 2;
constexpr std::uint8_t TagHIDInput = 1;
constexpr std::uint8_t TagHIDOutput = 2;
constexpr std::uint8_t TagMotionSpeed = 3;
constexpr std::uint8_t TagFirstSwitch = 16;
constexpr std::size_t HeaderSize = 5;
constexpr std::size_t RecordHeaderSize = 3;
constexpr std::size_t RawSwitchSize = sizeof(TSwitchConfig);

class TWriter {
public:
    explicit TWriter(TBytes& out) : FOut(out) {}
    TBytes& Out() { return FOut; }
    std::size_t Size() const { return FOut.size(); }
    void U8(std::uint8_t v) { FOut.push_back(v); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v & 0xFF));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void Bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        FOut.insert(FOut.end(), p, p + n);
    }
    void Name(const char (&name)[NameLength]) {
        const int n = NameByteLength(name);
        U8(static_cast<std::uint8_t>(n));
        Bytes(name, static_cast<std::size_t>(n));
    }
    // Reserves a u16 length, filled in by EndLength once what it counts is written.
    std::size_t BeginLength() {
        const std::size_t at = Size();
        U16(0);
        return at;
    }
    // False when the length does not fit 16 bits.
    bool EndLength(std::size_t at) {
        const std::size_t n = Size() - at - 2;
        if (n > 0xFFFF) return false;
        FOut[at] = static_cast<std::uint8_t>(n & 0xFF);
        FOut[at + 1] = static_cast<std::uint8_t>(n >> 8);
        return true;
    }

private:
    TBytes& FOut;
};

// Copies up to a few dozen bytes in word-sized steps; for such short copies of unknown
// length the compiler's inlined "rep movs" costs several times more.
void CopyShort(std::uint8_t* dst, const std::uint8_t* src, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) std::memcpy(dst + i, src + i, 8);
    for (; i < n; ++i) dst[i] = src[i];
}

std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

template <typename T>
void CopyRaw(T& record, const std::uint8_t* data) {
    std::memcpy(static_cast<void*>(&record), data, sizeof(T));
}

// Whether the bytes hold everything their type needs (surplus bytes are allowed).
bool BehaviorIsComplete(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return false;
    const std::size_t rest = size - 1;
    switch (static_cast<TSwitchType>(data[0])) {
    case TSwitchType::stKeyCombination: return rest >= 8;
    case TSwitchType::stKeySequence: return rest >= 1 && data[1] <= KeySequenceSteps && rest >= 1 + 2u * data[1];
    case TSwitchType::stConsumerControl: return rest >= 3;
    case TSwitchType::stMouseMove:
    case TSwitchType::stJoystickMove:
    case TSwitchType::stMouseWheel:
    case TSwitchType::stJoystickHatSwitch:
    case TSwitchType::stTremorFilter: return rest >= 1;
    case TSwitchType::stMouseButton:
    case TSwitchType::stJoystickButton:
    case TSwitchType::stChangeProfile: return rest >= 2;
    default: return true;
    }
}

// A behaviour that does not decode leaves the one in place as it was.
void DecodeOrKeep(const std::uint8_t* data, std::size_t size, TSwitchBehavior& behavior) {
    if (BehaviorIsComplete(data, size)) DecodeBehavior(data, size, behavior);
}

// Reads the compact form into the switch; a record that makes no sense is skipped
// and leaves the switch as it was.
void DecodeCompactSwitch(const std::uint8_t* data, std::size_t d, TSwitchConfig& config) {
    if (d < 2) return;
    const std::uint8_t flag = data[0];
    const std::size_t a = data[1];
    if (a == 0 || 2 + a > d) return;

    DecodeOrKeep(data + 2, a, config.ShortPress);
    config.UseLongPress = flag != 0 ? 1 : 0;
    config.LongPress.Clear();
    std::size_t pos = 2 + a;
    if (flag == 0 || pos >= d) return;
    const std::size_t b = data[pos++];
    if (b == 0 || pos + b > d) return;
    DecodeOrKeep(data + pos, b, config.LongPress);
}

void AppendBehavior(TWriter& w, const TSwitchBehavior& behavior) {
    w.U8(static_cast<std::uint8_t>(behavior.SwitchType));
    switch (behavior.SwitchType) {
    case TSwitchType::stKeyCombination: {
        const TKeyCombination kc = behavior.KeyCombination;
        w.U8(static_cast<std::uint8_t>(kc.KeyCombiMode));
        w.U8(kc.HIDKeyConfig.Modifiers);
        w.Bytes(kc.HIDKeyConfig.Keys, ChordKeys);
        break;
    }
    case TSwitchType::stKeySequence: {
        const TKeySequence& seq = behavior.KeySequence;
        const int n = seq.StepCount();
        w.U8(static_cast<std::uint8_t>(n));
        w.Bytes(seq.Modifiers, static_cast<std::size_t>(n));
        w.Bytes(seq.KeyCodes, static_cast<std::size_t>(n));
        break;
    }
    case TSwitchType::stConsumerControl: {
        const THIDConsumerSysConfig cc = behavior.ConsumerControl;
        w.U8(cc.UsagePage);
        w.U16(cc.UsageCode);
        break;
    }
    case TSwitchType::stMouseMove:
    case TSwitchType::stJoystickMove:
    case TSwitchType::stMouseWheel:
    case TSwitchType::stJoystickHatSwitch:
    case TSwitchType::stTremorFilter:
        // Direction, wheel direction, hat direction and tremor action share the first byte.
        w.U8(behavior.Payload[0]);
        break;
    case TSwitchType::stMouseButton:
    case TSwitchType::stJoystickButton:
    case TSwitchType::stChangeProfile:
        // Button index and kind, or change kind and target: the first two bytes.
        w.Bytes(behavior.Payload, 2);
        break;
    default: break;
    }
}

// A behaviour preceded by its length byte (at most 66, so it always fits).
void AppendSizedBehavior(TWriter& w, const TSwitchBehavior& behavior) {
    const std::size_t at = w.Size();
    w.U8(0);
    AppendBehavior(w, behavior);
    w.Out()[at] = static_cast<std::uint8_t>(w.Size() - at - 1);
}

// The data of a switch record. A compact record of exactly 131 bytes would be read
// back as the raw form, so such a switch is written in the raw form instead, holding
// exactly what the compact form would have given: the decoder sees the same switch
// either way and nothing is changed on the way through.
void AppendSwitchData(TWriter& w, const TSwitchConfig& config) {
    const std::size_t start = w.Size();
    w.U8(config.UseLongPress);
    AppendSizedBehavior(w, config.ShortPress);
    if (config.UseLongPress != 0) AppendSizedBehavior(w, config.LongPress);
    if (w.Size() - start != RawSwitchSize) return;
    TSwitchConfig normalized;
    normalized.Clear();
    DecodeCompactSwitch(w.Out().data() + start, RawSwitchSize, normalized);
    w.Out().resize(start);
    w.Bytes(&normalized, sizeof normalized);
}

template <typename T>
void AppendRawRecord(TWriter& w, std::uint8_t tag, const T& record) {
    w.U8(tag);
    w.U16(sizeof(T));
    w.Bytes(&record, sizeof(T));
}

void AppendProfileImage(TWriter& w, const TProfile& profile) {
    w.U8(ProfileImageFormat);
    w.U8(SwitchCount);
    w.U16(profile.LCID);
    w.Name(profile.ProfileName);
    AppendRawRecord(w, TagHIDInput, profile.HIDInput);
    AppendRawRecord(w, TagHIDOutput, profile.HIDOutput);
    AppendRawRecord(w, TagMotionSpeed, profile.SwitchMotionSpeed);
    for (int i = 0; i < SwitchCount; ++i) {
        w.U8(static_cast<std::uint8_t>(TagFirstSwitch + i));
        const std::size_t length = w.BeginLength();
        AppendSwitchData(w, profile.SwitchConfigs[i]);
        w.EndLength(length);  // a switch record holds at most 135 bytes
    }
}

// Room for the largest profile image, so encoding does not reallocate.
constexpr std::size_t LargestProfileImage = 1165;

}  // namespace

TBytes EncodeBehavior(const TSwitchBehavior& behavior) {
    TBytes out;
    TWriter w(out);
    AppendBehavior(w, behavior);
    return out;
}

bool DecodeBehavior(const std::uint8_t* data, std::size_t size, TSwitchBehavior& behavior) {
    behavior.Clear();
    if (size == 0) return false;
    behavior.SwitchType = static_cast<TSwitchType>(data[0]);
    if (!BehaviorIsComplete(data, size)) return false;
    const std::uint8_t* p = data + 1;
    switch (behavior.SwitchType) {
    case TSwitchType::stKeyCombination: {
        TKeyCombination kc;
        kc.KeyCombiMode = static_cast<TKeyCombiMode>(p[0]);
        kc.HIDKeyConfig.Modifiers = p[1];
        std::memcpy(kc.HIDKeyConfig.Keys, p + 2, ChordKeys);
        behavior.KeyCombination = kc;
        break;
    }
    case TSwitchType::stKeySequence: {
        const std::size_t n = p[0];
        CopyShort(behavior.KeySequence.Modifiers, p + 1, n);
        CopyShort(behavior.KeySequence.KeyCodes, p + 1 + n, n);
        break;
    }
    case TSwitchType::stConsumerControl: {
        THIDConsumerSysConfig cc;
        cc.UsagePage = p[0];
        cc.UsageCode = ReadU16(p + 1);
        behavior.ConsumerControl = cc;
        break;
    }
    case TSwitchType::stMouseMove:
    case TSwitchType::stJoystickMove:
    case TSwitchType::stMouseWheel:
    case TSwitchType::stJoystickHatSwitch:
    case TSwitchType::stTremorFilter: behavior.Payload[0] = p[0]; break;
    case TSwitchType::stMouseButton:
    case TSwitchType::stJoystickButton:
    case TSwitchType::stChangeProfile: std::memcpy(behavior.Payload, p, 2); break;
    default: break;
    }
    return true;
}

TBytes TProfile::ToV2Blob() const {
    TBytes out;
    out.reserve(LargestProfileImage);
    TWriter w(out);
    AppendProfileImage(w, *this);
    return out;
}

bool TProfile::FromV2Blob(const std::uint8_t* data, std::size_t size) {
    if (size < HeaderSize || data[0] != ProfileImageFormat) return false;
    const std::size_t switchCount = data[1];
    const std::uint16_t lcid = ReadU16(data + 2);
    const std::size_t nameLength = data[4];
    if (nameLength > NameLength || HeaderSize + nameLength > size) return false;

    Clear();
    ProfileVersion = 2;
    LCID = lcid;
    std::memcpy(ProfileName, data + HeaderSize, nameLength);

    std::size_t pos = HeaderSize + nameLength;
    while (size - pos >= RecordHeaderSize) {
        const std::uint8_t tag = data[pos];
        const std::size_t d = ReadU16(data + pos + 1);
        pos += RecordHeaderSize;
        if (size - pos < d) return false;
        const std::uint8_t* record = data + pos;
        if (tag == TagHIDInput && d == sizeof(THIDInputConfig)) {
            CopyRaw(HIDInput, record);
        } else if (tag == TagHIDOutput && d == sizeof(THID_OutputConfig)) {
            CopyRaw(HIDOutput, record);
        } else if (tag == TagMotionSpeed && d == sizeof(TSwitchMotionSpeed)) {
            CopyRaw(SwitchMotionSpeed, record);
        } else if (tag >= TagFirstSwitch && tag < TagFirstSwitch + switchCount && tag < TagFirstSwitch + SwitchCount) {
            TSwitchConfig& config = SwitchConfigs[tag - TagFirstSwitch];
            if (d == RawSwitchSize)
                CopyRaw(config, record);
            else
                DecodeCompactSwitch(record, d, config);
        }
        pos += d;
    }
    return true;
}

TBytes TProfileSet::ToBlob() const {
    const std::uint8_t n = std::min<std::uint8_t>(ProfileCount, MaxProfiles);
    const std::uint8_t active = (n == 0 || ActiveProfileIndex >= n) ? 0 : ActiveProfileIndex;
    TBytes out;
    out.reserve(HeaderSize + NameLength + n * (2 + LargestProfileImage));
    TWriter w(out);
    w.U8(SetImageFormat);
    w.U8(ID);
    w.U8(n);
    w.U8(active);
    w.Name(Name);
    for (int i = 0; i < n; ++i) {
        const std::size_t length = w.BeginLength();
        AppendProfileImage(w, Profiles[i]);
        if (!w.EndLength(length)) return {};
    }
    return out;
}

bool TProfileSet::FromBlob(const std::uint8_t* data, std::size_t size) {
    if (size < HeaderSize || data[0] != SetImageFormat) return false;
    const std::uint8_t id = data[1];
    const std::uint8_t n = data[2];
    const std::uint8_t active = data[3];
    const std::size_t nameLength = data[4];
    if (n > MaxProfiles || nameLength > NameLength || HeaderSize + nameLength > size) return false;

    Clear();
    ID = id;
    std::memcpy(Name, data + HeaderSize, nameLength);
    ProfileCount = 0;

    std::size_t pos = HeaderSize + nameLength;
    for (int i = 0; i < n; ++i) {
        if (size - pos < 2) return false;
        const std::size_t m = ReadU16(data + pos);
        pos += 2;
        if (size - pos < m) return false;
        if (!Profiles[i].FromV2Blob(data + pos, m)) return false;
        pos += m;
        ++ProfileCount;
    }
    ActiveProfileIndex = (ProfileCount > 0 && active < ProfileCount) ? active : 0;
    return true;
}

}  // namespace veltramx
