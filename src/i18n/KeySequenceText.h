// Text forms of a key sequence through the key table of a keyboard layout.
#pragma once

#include "i18n/KeyMapping.h"
#include "profile/ProfileTypes.h"

namespace veltramx {

// The characters of the steps up to the first step without a key.
QString ToString(const TKeySequence& sequence, const TKeyMappingList& mapping);

// One step per character (by code point) of the first 32; a character the layout
// cannot type leaves its step empty.
void FromString(TKeySequence& sequence, const QString& text, const TKeyMappingList& mapping);

}  // namespace veltramx
