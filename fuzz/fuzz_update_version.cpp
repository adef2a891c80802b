// Any text as a version file of the update server (the INI form of app.ver or the JSON
// manifest) ends in a record, usable or not; comparing it never fails.
#include "FuzzSupport.h"
#include "update/WebUpdateVersion.h"

using namespace veltramx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(fuzz::Bytes(data, size).data(), static_cast<qsizetype>(size));
    TVerInfo info;
    const bool usable = ParseVerInfo(text, info);
    if (usable != info.IsUsable()) std::abort();
    IsRemoteNewer(info, info);
    CompareVersions(info.Version, text);
    return 0;
}
