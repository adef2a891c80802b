// Any bytes read as a profile list file end in a list or a clean read error; a list
// that was read writes a document that reads back to the same text.
#include "profile/ProfileDocument.h"
#include "profile/TextEncoding.h"

#include <cstdlib>

using namespace veltramx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TProfileList list;
    try {
        list = ProfileListFromText(DecodeTextFile(std::string_view(reinterpret_cast<const char*>(data), size)));
    } catch (const EJsonReadError&) {
        return 0;
    }
    const std::string written = ProfileListToText(list);
    if (ProfileListToText(ProfileListFromText(written)) != written) std::abort();
    return 0;
}
