#pragma once

#include "profile/ProfileTypes.h"

namespace veltramx::test {

// The largest set the adapter can give back (an image of at most 4096 bytes): ten profiles
// whose key sequences are lengthened step by step while the image fits.
TProfileSet LargestReadableSet();

}  // namespace veltramx::test
