// Any bytes as a firmware package's manifest.json end in an image found, none, or a clean
// refusal; an image found always lies inside the package's folder.
#include "FuzzSupport.h"
#include "maintenance/FirmwarePackage.h"
#include "maintenance/MaintenanceError.h"

#include <QDir>

using namespace veltramx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartQt();
    const fuzz::TScratchFolder scratch;
    scratch.Write("manifest.json", fuzz::Bytes(data, size));
    scratch.Write("app.bin", "image");
    const QString folder = QString::fromStdString(scratch.Path().string());
    QString image, version;
    try {
        if (FindPackageImage(folder, image, version) &&
            !QDir::cleanPath(image).startsWith(QDir::cleanPath(folder) + QLatin1Char('/')))
            std::abort();
    } catch (const EMaintenanceError&) {}
    return 0;
}
