/*
 * Test builders that start each record from Clear() and set only the fields asked for.
 */
#include "support/ProfileBuilders.h"

namespace veltramx::test {

TSwitchBehavior Behavior(TSwitchType type, std::initializer_list<int> payload) {
    TSwitchBehavior b;
    b.Clear();
    b.SwitchType = type;
    int i = 0;
    // Each value is cut to a byte, so 260 is stored as 4. The list must not be longer than
    // Payload.
    for (int v : payload) b.Payload[i++] = static_cast<std::uint8_t>(v);
    return b;
}

TSwitchBehavior KeySequenceBehavior(int steps, int firstKey) {
    TSwitchBehavior b = Behavior(TSwitchType::stKeySequence);
    for (int i = 0; i < steps; ++i) {
        // With steps 4 and firstKey 4, the key codes are 4, 5, 6, 7 and the modifiers are 0, 1, 2,
        // 0.
        b.KeySequence.Modifiers[i] = static_cast<std::uint8_t>(i % 3);
        b.KeySequence.KeyCodes[i] = static_cast<std::uint8_t>(firstKey + i);
    }
    return b;
}

TProfile ClearedProfile() {
    TProfile p;
    p.Clear();
    return p;
}

}  // namespace veltramx::test
