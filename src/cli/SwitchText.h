// Plain-text descriptions of switch actions for the command line.
#pragma once

#include "profile/ProfileTypes.h"

#include <string>

namespace veltramx::cli {

// The name of a HID keyboard usage as on a US keyboard, or its number in hex.
std::string KeyName(std::uint8_t usage);
// "Ctrl+Shift+A": the modifiers of the mask, then the given keys.
std::string ChordText(std::uint8_t modifiers, const std::uint8_t* keys, int keyCount);
// The action's type and its parameters, e.g. "Mouse move: left".
std::string BehaviorText(const TSwitchBehavior& behavior);

}  // namespace veltramx::cli
