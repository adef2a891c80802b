/*
 * Tests the binary images. EncodeBehavior and DecodeBehavior turn a switch behaviour into a type
 * byte followed by that type's fields. ToV2Blob and FromV2Blob write and read a profile as a
 * header (format 2, switch count, little-endian LCID, name length) plus the name, followed by
 * tagged records, each with a two-byte little-endian length. ToBlob and FromBlob wrap up to
 * MaxProfiles such images, each behind its own length, after a set header and name. The tests
 * cover round trips, rejected short or inconsistent input, and records that the decoder skips
 * without failing.
 */
#include "ByteHelpers.h"
#include "profile/ProfileTypes.h"
#include "support/ProfileBuilders.h"

#include <gtest/gtest.h>

#include <functional>

using namespace veltramx;
using namespace veltramx::test;

struct BehaviorCase {
    const char* name;
    TSwitchBehavior behavior;
    TBytes bytes;
};

TEST(BehaviorEncoding, EncodesAndDecodesEachType) {
    // A key sequence is written as its step count, then every modifier, then every key code. Here
    // that is 3, then 02 00 01, then 04 05 06.
    TSwitchBehavior seq3 = Behavior(TSwitchType::stKeySequence);
    seq3.KeySequence.Modifiers[0] = 0x02;
    seq3.KeySequence.KeyCodes[0] = 0x04;
    seq3.KeySequence.KeyCodes[1] = 0x05;
    seq3.KeySequence.Modifiers[2] = 0x01;
    seq3.KeySequence.KeyCodes[2] = 0x06;
    const BehaviorCase cases[] = {
        {"none", Behavior(TSwitchType::stNone), B({0x00})},
        {"key combination", Behavior(TSwitchType::stKeyCombination, {0x03, 0x04, 0x05, 0, 0, 0, 0, 0x01}),
         B({0x01, 0x01, 0x03, 0x04, 0x05, 0, 0, 0, 0})},
        {"sequence of 3", seq3, B({0x02, 0x03, 0x02, 0x00, 0x01, 0x04, 0x05, 0x06})},
        {"consumer control", Behavior(TSwitchType::stConsumerControl, {0x0C, 0xE9, 0x00}), B({0x03, 0x0C, 0xE9, 0x00})},
        {"mouse move down", Behavior(TSwitchType::stMouseMove, {3}), B({0x04, 0x03})},
        {"mouse button right double", Behavior(TSwitchType::stMouseButton, {1, 1}), B({0x05, 0x01, 0x01})},
        {"wheel down", Behavior(TSwitchType::stMouseWheel, {1}), B({0x06, 0x01})},
        {"joystick move up", Behavior(TSwitchType::stJoystickMove, {2}), B({0x07, 0x02})},
        {"joystick button 7 toggle", Behavior(TSwitchType::stJoystickButton, {7, 2}), B({0x08, 0x07, 0x02})},
        {"hat centre", Behavior(TSwitchType::stJoystickHatSwitch, {8}), B({0x09, 0x08})},
        {"profile 4", Behavior(TSwitchType::stChangeProfile, {2, 4}), B({0x0A, 0x02, 0x04})},
        {"tremor toggle", Behavior(TSwitchType::stTremorFilter, {2}), B({0x0B, 0x02})},
        {"unknown type", Behavior(static_cast<TSwitchType>(200)), B({200})},
    };
    // Decoding into 0xEE-filled memory matches only if the decoder writes every byte, unused
    // payload included, because records compare byte by byte. An unknown type such as 200 encodes
    // as its type byte alone and still decodes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EncodeBehavior(c.behavior), c.bytes);
        TSwitchBehavior decoded;
        std::memset(&decoded, 0xEE, sizeof decoded);
        ASSERT_TRUE(DecodeBehavior(c.bytes.data(), c.bytes.size(), decoded));
        EXPECT_EQ(decoded, c.behavior);
    }
}

TEST(BehaviorEncoding, SequenceStopsAtFirstEmptyStep) {
    TSwitchBehavior b = Behavior(TSwitchType::stKeySequence);
    b.KeySequence.KeyCodes[0] = 0x04;
    b.KeySequence.KeyCodes[2] = 0x06;  // after the empty step 2
    // Only one step is written, as count 1, modifier 0 and key 4.
    EXPECT_EQ(EncodeBehavior(b), B({0x02, 0x01, 0x00, 0x04}));
}

TEST(BehaviorEncoding, DecoderRejectsTooFewBytesAndIgnoresSurplus) {
    const TBytes failing[] = {
        {},
        B({0x01, 0, 0, 0, 0, 0, 0, 0}),
        B({0x02}),
        B({0x02, 0x21}) + Zeros(66),  // 33 steps
        B({0x02, 0x02, 0x01, 0x01, 0x04}),
        B({0x03, 0x0C, 0xE9}),
        B({0x04}),
        B({0x06}),
        B({0x07}),
        B({0x09}),
        B({0x0B}),
        B({0x05, 0x01}),
        B({0x08, 0x01}),
        B({0x0A, 0x02}),
    };
    // Each image lacks a field that its type needs. Examples are a missing step count, 33 steps
    // where at most 32 fit, two steps with only three bytes behind them, and two-field types given
    // a single field.
    for (const auto& bytes : failing) {
        TSwitchBehavior b;
        EXPECT_FALSE(DecodeBehavior(bytes.data(), bytes.size(), b)) << bytes.size() << " bytes";
    }
    // Bytes after the fields that a type needs are ignored, so only 0x04 0x01 is read.
    const TBytes surplus = B({0x04, 0x01, 0xFF, 0xFF});
    TSwitchBehavior b;
    ASSERT_TRUE(DecodeBehavior(surplus.data(), surplus.size(), b));
    EXPECT_EQ(b, Behavior(TSwitchType::stMouseMove, {1}));
}

TEST(ProfileImage, SmallestImageIsTheHandWrittenOne) {
    TProfile p = ClearedProfile();
    p.LCID = 1031;
    p.ProfileVersion = 7;
    const TBytes expected = MinimalProfileImage();
    // The five-byte header plus the input record (27), output record (6) and motion speed record
    // (7) make 45 bytes, which leaves 48 for the eight switch records.
    ASSERT_EQ(expected.size(), 93u);
    EXPECT_EQ(p.ToV2Blob(), expected);

    TProfile decoded;
    std::memset(&decoded, 0xEE, sizeof decoded);
    ASSERT_TRUE(decoded.FromV2Blob(expected));
    // ProfileVersion 7 is not part of the image, and reading always yields version 2.
    p.ProfileVersion = 2;
    EXPECT_EQ(decoded, p);
}

TEST(ProfileImage, EncodesNameSettingsAndBothPresses) {
    TProfile p = ClearedProfile();
    p.LCID = 0x0409;
    std::memcpy(p.ProfileName, "Hi", 2);
    p.HIDInput.EnabledUSB = 1;
    p.HIDInput.KeyboardJoystickControlKey.Keys[5] = 0x2C;
    p.HIDOutput.BT_HostSlot = 3;
    p.SwitchMotionSpeed.ScrollSpeed = 9;
    p.SwitchConfigs[0].ShortPress = Behavior(TSwitchType::stMouseMove, {0});
    p.SwitchConfigs[0].UseLongPress = 1;
    p.SwitchConfigs[0].LongPress = Behavior(TSwitchType::stMouseWheel, {1});
    p.SwitchConfigs[1].LongPress = Behavior(TSwitchType::stMouseWheel, {1});  // not used: not written

    TBytes input = Zeros(24);
    input[0] = 1;
    input[23] = 0x2C;
    // The header carries LCID 0x0409 as 09 04 and the name length 2. The switch 1 record is flag
    // 1, then a one-byte length before each part: 04 00 for the short press and 06 01 for the long
    // press.
    TBytes expected = B({0x02, 0x08, 0x09, 0x04, 0x02, 'H', 'i'}) + B({0x01, 24, 0}) + input +
                      B({0x02, 3, 0, 0, 3, 0}) + B({0x03, 4, 0, 0, 0, 0, 9}) +
                      B({0x10, 7, 0, 0x01, 0x02, 0x04, 0x00, 0x02, 0x06, 0x01});
    for (int i = 1; i < SwitchCount; ++i) expected = expected + NoneSwitchRecord(i);
    EXPECT_EQ(p.ToV2Blob(), expected);

    TProfile decoded;
    ASSERT_TRUE(decoded.FromV2Blob(expected));
    p.ProfileVersion = 2;
    // The long press of switch 2 is not written, so it decodes cleared.
    p.SwitchConfigs[1].LongPress.Clear();
    EXPECT_EQ(decoded, p);
}

struct ProfileDecodeCase {
    const char* name;
    TBytes image;
    bool ok;
    std::function<void(const TProfile&)> check;
};

TEST(ProfileImage, DecoderRules) {
    // In both headers the LCID bytes 07 04 read as 1031. The second header declares only four
    // switches.
    const TBytes header = B({0x02, 0x08, 0x07, 0x04, 0x00});
    const TBytes header4 = B({0x02, 0x04, 0x07, 0x04, 0x00});
    // The raw record of 131 bytes is 65 bytes for the short press (type 0x04 and 64 field bytes),
    // the flag byte taken as is, and 65 bytes for the long press.
    TBytes raw = B({0x10, 131, 0, 0x04, 0x02}) + Zeros(63) + B({0x05}) + B({0x06, 0x01}) + Zeros(63);
    const auto sw = [](const TProfile& p, int i) { return p.SwitchConfigs[i]; };
    // Once the header is accepted, a record whose length runs past the end fails the whole image.
    // Trailing bytes too few for a record header, records of the wrong length, and unknown tags
    // are skipped. Inside a compact switch record, a part that fails or overruns the record stays
    // stNone while the rest is kept, and a short-part length of 0 drops the record.
    const ProfileDecodeCase cases[] = {
        {"too short", B({0x02, 0x08, 0x07, 0x04}), false, nullptr},
        {"wrong format", B({0x01, 0x08, 0x07, 0x04, 0x00}), false, nullptr},
        {"name length 17", B({0x02, 0x08, 0x07, 0x04, 17}) + Zeros(17), false, nullptr},
        {"name past the end", B({0x02, 0x08, 0x07, 0x04, 3, 'a', 'b'}), false, nullptr},
        {"header only", header, true,
         [](const TProfile& p) {
             // These values come from the header alone; the 0xEE fill is gone, so the profile
             // starts cleared once the header passes.
             EXPECT_EQ(int(p.ProfileVersion), 2);
             EXPECT_EQ(int(p.LCID), 1031);
         }},
        {"full 16-byte name", B({0x02, 0x08, 0, 0, 16}) + TBytes(16, 'x'), true,
         [](const TProfile& p) { EXPECT_EQ(NameByteLength(p.ProfileName), 16); }},
        {"last record claims too much", header + B({0x01, 24, 0}) + Zeros(23), false, nullptr},
        {"two stray bytes", header + NoneSwitchRecord(0) + B({0x10, 0x05}), true, nullptr},
        {"input record of 23 bytes skipped", header + B({0x01, 23, 0}) + TBytes(23, 1), true,
         [](const TProfile& p) { EXPECT_EQ(p.HIDInput.EnabledUSB, 0); }},
        {"unknown tag skipped", header + B({0x30, 2, 0, 9, 9}) + B({0x03, 4, 0, 1, 2, 3, 4}), true,
         [](const TProfile& p) { EXPECT_EQ(p.SwitchMotionSpeed.ScrollSpeed, 4); }},
        {"long flag without long part", header + B({0x12, 4, 0, 0x01, 0x02, 0x04, 0x00}), true,
         [&](const TProfile& p) {
             // The record ends before a long-part length, so the flag is set and the long press
             // stays stNone.
             EXPECT_EQ(sw(p, 2).UseLongPress, 1);
             EXPECT_EQ(sw(p, 2).LongPress.SwitchType, TSwitchType::stNone);
             EXPECT_EQ(sw(p, 2).ShortPress.SwitchType, TSwitchType::stMouseMove);
         }},
        {"flag 2 reads as 1", header + B({0x10, 5, 0, 0x02, 0x01, 0x00, 0x01, 0x00}), true,
         [&](const TProfile& p) { EXPECT_EQ(sw(p, 0).UseLongPress, 1); }},
        {"a = 0 skips the record", header + B({0x10, 4, 0, 0x01, 0x00, 0x04, 0x01}), true,
         [&](const TProfile& p) { EXPECT_EQ(sw(p, 0).UseLongPress, 0); }},
        {"short part past the record", header + B({0x10, 3, 0, 0x00, 0x02, 0x04}), true,
         [&](const TProfile& p) { EXPECT_EQ(sw(p, 0).ShortPress.SwitchType, TSwitchType::stNone); }},
        {"failing short press keeps stNone", header + B({0x10, 4, 0, 0x01, 0x02, 0x05, 0x01}), true,
         [&](const TProfile& p) {
             // The short part 05 01 is a mouse button with a field missing, so it fails, but the
             // flag before it is already taken.
             EXPECT_EQ(sw(p, 0).ShortPress.SwitchType, TSwitchType::stNone);
             EXPECT_EQ(sw(p, 0).UseLongPress, 1);
         }},
        {"long part past the record", header + B({0x10, 5, 0, 0x01, 0x01, 0x00, 0x02, 0x06}), true,
         [&](const TProfile& p) { EXPECT_EQ(sw(p, 0).LongPress.SwitchType, TSwitchType::stNone); }},
        {"switch count 4 ignores SW5", header4 + B({0x14, 4, 0, 0x00, 0x02, 0x04, 0x01}), true,
         [&](const TProfile& p) { EXPECT_EQ(sw(p, 4).ShortPress.SwitchType, TSwitchType::stNone); }},
        {"tag 24 is no switch", B({0x02, 0x09, 0, 0, 0}) + B({0x18, 4, 0, 0x00, 0x02, 0x04, 0x01}), true, nullptr},
        {"raw switch record", header + raw, true,
         [&](const TProfile& p) {
             // The raw form keeps the flag byte 5, whereas the compact form turns 2 into 1.
             EXPECT_EQ(sw(p, 0).ShortPress, Behavior(TSwitchType::stMouseMove, {2}));
             EXPECT_EQ(sw(p, 0).UseLongPress, 5);
             EXPECT_EQ(sw(p, 0).LongPress, Behavior(TSwitchType::stMouseWheel, {1}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TProfile p;
        // The 0xEE fill lets the test show that a header failure writes nothing.
        std::memset(&p, 0xEE, sizeof p);
        const TProfile before = p;
        EXPECT_EQ(p.FromV2Blob(c.image), c.ok);
        // These are the header rules: at least five bytes, format 2, a name of at most 16 bytes,
        // and the whole name present.
        const bool headerFails =
            c.image.size() < 5 || c.image[0] != 2 || c.image[4] > 16 || 5u + c.image[4] > c.image.size();
        if (headerFails) {
            EXPECT_EQ(p, before) << "a header failure leaves the profile untouched";
        }
        if (c.check) c.check(p);
    }
}

TEST(SetImage, EmptySetIsHeaderAndName) {
    TProfileSet set;
    set.Clear();
    set.ID = 7;
    std::memcpy(set.Name, "AB", 2);
    set.ActiveProfileIndex = 0;  // equal to the count: written as 0
    // The set header is format 1, ID, profile count, active index and name length, followed by the
    // name. No profiles follow.
    const TBytes expected = B({0x01, 0x07, 0x00, 0x00, 0x02, 'A', 'B'});
    EXPECT_EQ(set.ToBlob(), expected);

    TProfileSet decoded;
    std::memset(&decoded, 0xEE, sizeof decoded);
    ASSERT_TRUE(decoded.FromBlob(expected));
    EXPECT_EQ(decoded, set);
}

TEST(SetImage, ActiveIndexOutsideTheProfilesBecomesZero) {
    TProfileSet set;
    set.Clear();
    set.ProfileCount = 1;
    set.ActiveProfileIndex = 1;
    set.Profiles[0].LCID = 1031;
    // Each profile follows as a two-byte length (93, 0) and then its image.
    const TBytes expected = B({0x01, 0x00, 0x01, 0x00, 0x00, 93, 0}) + MinimalProfileImage();
    EXPECT_EQ(set.ToBlob(), expected);

    // On reading, an active index of 1 with one profile becomes 0, and the 0xAA after the last
    // profile is ignored.
    const TBytes activeTooHigh = B({0x01, 0x05, 0x01, 0x01, 0x00, 93, 0}) + MinimalProfileImage() + B({0xAA});
    TProfileSet decoded;
    ASSERT_TRUE(decoded.FromBlob(activeTooHigh));
    EXPECT_EQ(decoded.ID, 5);
    EXPECT_EQ(decoded.ProfileCount, 1);
    EXPECT_EQ(decoded.ActiveProfileIndex, 0);
    EXPECT_EQ(int(decoded.Profiles[0].ProfileVersion), 2);
}

TEST(SetImage, DecoderFailures) {
    const TBytes profile = MinimalProfileImage();
    const TBytes headerFailures[] = {
        B({0x01, 0, 0, 0}),         B({0x02, 0, 0, 0, 0}), B({0x01, 0, 11, 0, 0}), B({0x01, 0, 0, 0, 17}) + Zeros(17),
        B({0x01, 0, 0, 0, 2, 'A'}),
    };
    // The header failures are a short header, format 2, 11 profiles (more than MaxProfiles), a
    // name of 17 bytes, and a name cut short. Each leaves the set untouched.
    for (const auto& image : headerFailures) {
        TProfileSet set;
        std::memset(&set, 0xEE, sizeof set);
        const TProfileSet before = set;
        EXPECT_FALSE(set.FromBlob(image));
        EXPECT_EQ(set, before);
    }
    TBytes truncatedProfile = profile;
    truncatedProfile.pop_back();  // SW8's record now claims one byte more than remains
    // These failures come after the header: a length cut in half, a length of 94 with only 93
    // bytes left, a second profile missing, a profile image that fails inside, and a profile image
    // with format 1.
    const TBytes laterFailures[] = {
        B({0x01, 0, 1, 0, 0, 93}),
        B({0x01, 0, 1, 0, 0, 94, 0}) + profile,
        B({0x01, 0, 2, 0, 0, 93, 0}) + profile,
        B({0x01, 0, 1, 0, 0, 92, 0}) + truncatedProfile,
        B({0x01, 0, 1, 0, 0, 3, 0, 0x01, 0x08, 0x00}),
    };
    for (const auto& image : laterFailures) {
        TProfileSet set;
        EXPECT_FALSE(set.FromBlob(image));
    }
}

TEST(SetImage, LargestSetHasTheDocumentedSizes) {
    TProfileSet set;
    set.Clear();
    std::memcpy(set.Name, "ABCDEFGHIJKLMNOP", 16);
    set.ProfileCount = MaxProfiles;
    for (auto& p : set.Profiles) {
        std::memcpy(p.ProfileName, "ABCDEFGHIJKLMNOP", 16);
        for (auto& sw : p.SwitchConfigs) {
            sw.ShortPress = KeySequenceBehavior(32, 4);
            sw.UseLongPress = 1;
            sw.LongPress = KeySequenceBehavior(32, 40);
        }
    }
    // A 32-step sequence takes 66 bytes (type, count, 32 modifiers and 32 key codes). Each switch
    // record is therefore 3 + 1 + 1 + 66 + 1 + 66 = 138 bytes, and 8 of them plus 61 bytes of
    // header, name and fixed records give 1165.
    EXPECT_EQ(set.Profiles[0].ToV2Blob().size(), 1165u);
    const TBytes image = set.ToBlob();
    EXPECT_EQ(image.size(), 5u + 16 + 10 * (2 + 1165));
    TProfileSet decoded;
    ASSERT_TRUE(decoded.FromBlob(image));
    for (auto& p : set.Profiles) p.ProfileVersion = 2;
    EXPECT_EQ(decoded, set);
}

// A compact record of 131 bytes could not be told from the raw form; the switch must
// still come back exactly as it was.
TEST(SetImage, SwitchWhoseCompactFormWouldBe131BytesRoundTrips) {
    // Switch 4 has parts of 66 and 62 bytes and switch 5 has two of 64. Both compact bodies come
    // to 131 bytes, yet decoding must give back p with only the version changed.
    TProfile p = ClearedProfile();
    p.SwitchConfigs[3].ShortPress = KeySequenceBehavior(32, 4);
    p.SwitchConfigs[3].UseLongPress = 1;
    p.SwitchConfigs[3].LongPress = KeySequenceBehavior(30, 50);
    p.SwitchConfigs[4].ShortPress = KeySequenceBehavior(31, 4);  // 2 + 64 + 1 + 64 = 131 as well
    p.SwitchConfigs[4].UseLongPress = 1;
    p.SwitchConfigs[4].LongPress = KeySequenceBehavior(31, 60);

    TProfileSet set;
    set.Clear();
    set.ProfileCount = 1;
    set.Profiles[0] = p;
    TProfileSet decoded;
    ASSERT_TRUE(decoded.FromBlob(set.ToBlob()));
    p.ProfileVersion = 2;
    EXPECT_EQ(decoded.Profiles[0], p);
}
