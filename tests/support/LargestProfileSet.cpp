/*
 * Builds a ten-profile set as large as the adapter can return. Every switch's short press becomes
 * a key sequence, then keys are added one step at a time and the set is re-serialised after each
 * key. The key that first pushes the image past MaxProfileSetImageSize is removed again.
 */
#include "support/LargestProfileSet.h"

#include "device/DeviceProtocol.h"

#include <cstring>

namespace veltramx::test {

TProfileSet LargestReadableSet() {
    TProfileSet set{};
    set.ProfileCount = 10;
    std::memcpy(set.Name, "Largest readable", 16);
    for (auto& profile : set.Profiles) {
        std::memcpy(profile.ProfileName, "Sixteen chars ok", 16);
        for (auto& config : profile.SwitchConfigs) config.ShortPress.SwitchType = TSwitchType::stKeySequence;
    }
    // Steps grow breadth-first: step 0 goes into every switch of every profile before step 1 goes
    // into any. Sequences therefore differ by at most one key.
    for (int step = 0; step < KeySequenceSteps; ++step)
        for (auto& profile : set.Profiles)
            for (auto& config : profile.SwitchConfigs) {
                config.ShortPress.KeySequence.KeyCodes[step] = 4;
                if (set.ToBlob().size() > static_cast<std::size_t>(MaxProfileSetImageSize)) {
                    // Undoing the last key leaves the last set whose image still fit.
                    config.ShortPress.KeySequence.KeyCodes[step] = 0;
                    return set;
                }
            }
    return set;
}

}  // namespace veltramx::test
