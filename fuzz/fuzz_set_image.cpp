// Any bytes given to the set-image decoder end in success or a clean false. What it
// accepts is encoded and decoded twice: after the first pass (which drops bytes that
// carry no meaning) a round trip must give exactly the same set.
#include "profile/ProfileTypes.h"

#include <cstdlib>

using namespace veltramx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TProfileSet decoded, normalized, again;
    if (!decoded.FromBlob(data, size)) return 0;
    if (!normalized.FromBlob(decoded.ToBlob())) std::abort();
    if (!again.FromBlob(normalized.ToBlob()) || !(again == normalized)) std::abort();
    return 0;
}
