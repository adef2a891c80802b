// Text forms of a key sequence through the key table of a keyboard layout.
#pragma once

#include "i18n/KeyMapping.h"
#include "profile/ProfileTypes.h"

namespace veltramx {

// What the steps type, up to the first step without a key. A dead key's character joins
// the step after it as the layout would: a Space makes it appear alone, an accentable
// letter becomes the accented letter, any other key types both.
QString ToString(const TKeySequence& sequence, const TKeyMappingList& mapping);

// The steps that type the text (by code point), as many as fit. A character of a dead key
// gets a Space after it so that it appears; an accented letter the layout has no key for
// is typed as its dead key and the letter. A character the layout cannot type leaves its
// step empty, which ends the sequence there.
void FromString(TKeySequence& sequence, const QString& text, const TKeyMappingList& mapping);

}  // namespace veltramx
