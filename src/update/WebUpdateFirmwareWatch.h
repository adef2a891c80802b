// The firmware folder watch and its badge on the system information button, and the
// system information window's "update available" button. Decisions only; the windows draw.
#pragma once

#include <QDateTime>
#include <QRect>
#include <QSize>
#include <QString>

namespace veltramx {

struct TFirmwareBadge {
    bool Visible = false;
    int Count = 0;
};

// Remembers the newest package seen in the firmware folder. The window calls Tick every
// IntervalMs with the device's build time text (empty when no device was read).
class TFirmwareWatch {
public:
    static constexpr int IntervalMs = 10000;

    explicit TFirmwareWatch(QString firmwareFolder) : FFirmwareFolder(std::move(firmwareFolder)) {}

    TFirmwareBadge Tick(const QString& deviceBuildTime);

    QString LastFwPath() const { return FLastFwPath; }
    QDateTime LastFwStamp() const { return FLastFwStamp; }

private:
    QString FFirmwareFolder;
    QString FLastFwPath;
    QDateTime FLastFwStamp;
};

// Whether a local package is newer than the device's firmware; false when the device's build
// time cannot be read or no package is found.
bool IsLocalFirmwareNewer(const QString& firmwareFolder, const QString& deviceBuildTime);

// "" for 0 or less, "1".."9", and "9+" above.
QString FirmwareBadgeText(int count);

// Where the badge sits on a button of the given size: top right, 2 px in, 18 high, 18 wide or
// 22 for two characters. A null rectangle when the button has no size yet.
QRect FirmwareBadgeGeometry(const QSize& button, const QString& text);

}  // namespace veltramx
