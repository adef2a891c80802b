// Small builders of profile records for tests: a behaviour of one type with its payload
// bytes, a key sequence, a cleared profile.
#pragma once

#include "profile/ProfileTypes.h"

#include <initializer_list>

namespace veltramx::test {

// A cleared behaviour of `type` whose payload starts with `payload`.
TSwitchBehavior Behavior(TSwitchType type, std::initializer_list<int> payload = {});

// A key sequence of `steps` keys from usage `firstKey` on, with changing modifiers.
TSwitchBehavior KeySequenceBehavior(int steps, int firstKey);

TProfile ClearedProfile();

}  // namespace veltramx::test
