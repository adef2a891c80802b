// Any bytes as the adapter's system information, storage information or profile-set list
// reply (the first byte chooses) end in a parsed record or a clean failure.
#include "FuzzSupport.h"
#include "device/DeviceSysInfo.h"
#include "device/ProfileSetList.h"

#include <stdexcept>

using namespace veltramx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const QString text = QString::fromUtf8(bytes);
    switch (data[0] % 3) {
    case 0:
        try {
            const TDeviceSysInfo info = ParseSysInfoJson(text);
            QDateTime built;
            TryParseBuildTime(info.NRFCpu.BuildTime, built);
        } catch (const std::runtime_error&) {}
        break;
    case 1: {
        TNvsInfo nvs;
        if (ParseNvsInfoLine(text, nvs) && (nvs.Used > nvs.Total || NvsUsedPercent(nvs) > 100)) std::abort();
        break;
    }
    case 2: ParseProfileSetList(bytes); break;
    }
    return 0;
}
