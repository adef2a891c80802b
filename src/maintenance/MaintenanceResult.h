// How a maintenance operation ended. The window shows it (as a notification, or as a
// message the user acknowledges when Alert is set) and the command-line tool turns it into
// its output and exit code; neither looks at the texts to find out whether it worked.
#pragma once

#include <QMetaType>
#include <QString>

namespace veltramx {

enum class TOperationOutcome {
    ooSucceeded,
    ooFailed,        // the adapter or a tool did not do its part
    ooInvalidInput,  // the chosen file cannot be used; nothing was sent to the adapter
    ooCancelled,     // stopped by the user; Text says where the adapter is now
};

struct TMaintenanceResult {
    TOperationOutcome Outcome = TOperationOutcome::ooFailed;
    QString Name;   // the notification's name, e.g. "device_restarted"
    QString Title;  // the notification's title, e.g. "Veltra MX"
    QString Text;   // what the user is told
    bool Alert = false;
    // The application update: the firmware version before and after (empty when unknown).
    QString VersionBefore;
    QString VersionAfter;

    bool Succeeded() const { return Outcome == TOperationOutcome::ooSucceeded; }
};

}  // namespace veltramx

Q_DECLARE_METATYPE(veltramx::TMaintenanceResult)
