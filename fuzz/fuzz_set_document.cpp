// Any bytes read as a profile-set document (".json") end in a set or a clean read error;
// a set that was read writes a document that reads back to the same set.
#include "FuzzSupport.h"
#include "profile/ProfileDocument.h"
#include "profile/TextEncoding.h"

using namespace veltramx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TProfileSet set;
    try {
        set = ProfileSetFromText(DecodeTextFile(fuzz::Bytes(data, size)));
    } catch (const EJsonReadError&) {
        return 0;
    }
    if (!(ProfileSetFromText(ProfileSetToText(set)) == set)) std::abort();
    return 0;
}
