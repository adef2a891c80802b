/*
 * Measures the used prefix of the fixed-size key sequence and name arrays.
 */
#include "profile/ProfileTypes.h"

namespace veltramx {

int TKeySequence::StepCount() const {
    int n = 0;
    while (n < KeySequenceSteps && (Modifiers[n] != 0 || KeyCodes[n] != 0)) ++n;
    return n;
}

// Scans all 32 steps: steps after a (0, 0) step make it non-empty even when StepCount is 0.
bool TKeySequence::IsEmpty() const {
    for (int i = 0; i < KeySequenceSteps; ++i)
        if (Modifiers[i] != 0 || KeyCodes[i] != 0) return false;
    return true;
}

int NameByteLength(const char (&name)[NameLength]) {
    int n = 0;
    while (n < NameLength && name[n] != 0) ++n;
    return n;
}

}  // namespace veltramx
