/*
 * Decides whether the firmware folder holds a package newer than the device, and where the badge
 * for it sits. Tick and IsLocalFirmwareNewer both take the newest package from
 * FindNewestLocalFirmware and compare its stamp with the parsed device build time.
 */
#include "update/WebUpdateFirmwareWatch.h"

#include "device/DeviceSysInfo.h"
#include "update/WebUpdateLocalFirmware.h"

namespace veltramx {

TFirmwareBadge TFirmwareWatch::Tick(const QString& deviceBuildTime) {
    QDateTime deviceTime;
    const bool deviceTimeKnown = TryParseBuildTime(deviceBuildTime, deviceTime);
    QString path;
    QString version;
    QDateTime stamp;
    if (!FindNewestLocalFirmware(FFirmwareFolder, path, version, stamp)) return {};
    // Set only when a package is found; with none, the earlier path and stamp stay as they were.
    FLastFwPath = path;
    FLastFwStamp = stamp;
    // An unreadable or empty device time still shows the badge here, whereas IsLocalFirmwareNewer
    // then answers false.
    if (!deviceTimeKnown || stamp > deviceTime) return {true, 1};
    return {};
}

bool IsLocalFirmwareNewer(const QString& firmwareFolder, const QString& deviceBuildTime) {
    QDateTime deviceTime;
    if (!TryParseBuildTime(deviceBuildTime, deviceTime)) return false;
    QString path;
    QString version;
    QDateTime stamp;
    return FindNewestLocalFirmware(firmwareFolder, path, version, stamp) && stamp > deviceTime;
}

QString FirmwareBadgeText(int count) {
    if (count <= 0) return {};
    return count > 9 ? QStringLiteral("9+") : QString::number(count);
}

QRect FirmwareBadgeGeometry(const QSize& button, const QString& text) {
    if (button.width() <= 0 || button.height() <= 0) return {};
    // Two or more characters widen it: on a 100 by 30 button, "9+" gives x 76, y 2, 22 wide and 18
    // high.
    const int width = text.size() >= 2 ? 22 : 18;
    return QRect(button.width() - width - 2, 2, width, 18);
}

}  // namespace veltramx
