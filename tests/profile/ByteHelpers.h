// Small helpers for writing expected device bytes by hand in tests.
#pragma once

#include "profile/ProfileTypes.h"

#include <initializer_list>

namespace veltramx::test {

inline TBytes B(std::initializer_list<int> values) {
    TBytes out;
    for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

// A record with every byte zero (brace-initialising a record with a union need not
// zero the bytes beyond the union's first member).
template <typename T>
T Cleared() {
    T record;
    record.Clear();
    return record;
}

inline TBytes Zeros(std::size_t n) { return TBytes(n, 0); }

inline TBytes operator+(TBytes a, const TBytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The three settings records of a profile image, all zero.
inline TBytes ZeroSettingsRecords() {
    return B({0x01, 24, 0}) + Zeros(24) + B({0x02, 3, 0}) + Zeros(3) + B({0x03, 4, 0}) + Zeros(4);
}

// Switch record of SW(i+1) with flag 0 and a stNone short press.
inline TBytes NoneSwitchRecord(int i) { return B({0x10 + i, 3, 0, 0x00, 0x01, 0x00}); }

// The smallest profile image: LCID 1031, no name, every switch stNone.
inline TBytes MinimalProfileImage() {
    TBytes out = B({0x02, 0x08, 0x07, 0x04, 0x00}) + ZeroSettingsRecords();
    for (int i = 0; i < SwitchCount; ++i) out = out + NoneSwitchRecord(i);
    return out;
}

}  // namespace veltramx::test
