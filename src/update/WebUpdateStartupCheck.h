// The update questions asked once after start-up.
#pragma once

#include "update/WebUpdateChecker.h"

#include <QMetaType>
#include <QString>

namespace veltramx {

// What to ask the user, in this order; an empty text means "do not ask".
// The window asks AppQuestion first: Yes runs ExecuteAppOnly and ends the check. Otherwise it
// asks FirmwareQuestion, and Yes runs ExecuteFirmwareOnly.
struct TStartupUpdateOffer {
    QString AppQuestion;
    QString FirmwareQuestion;
};

// Runs the checks (blocking; call off the GUI thread). `checker.CurrentFwFileStamp` should hold
// the device's build time when it is known; `deviceTimeKnown` says whether it is.
TStartupUpdateOffer CheckForUpdatesAtStartup(const TUpdateChecker& checker, bool deviceTimeKnown);

// Whether the package behind a download address already lies in the firmware folder.
bool IsFirmwareDownloaded(const QString& downloadUrl, const QString& firmwareFolder);

}  // namespace veltramx

Q_DECLARE_METATYPE(veltramx::TStartupUpdateOffer)
