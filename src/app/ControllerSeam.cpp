/*
 * Relays the connection controller's connection, profile, error and log signals one to one onto
 * the matching TDeviceSeam signals. Unlike TControllerConnection, it carries no write result.
 */
#include "app/ControllerSeam.h"

#include "device/DiagnosticsLog.h"

namespace veltramx {

TControllerSeam::TControllerSeam(TConnectionController& controller, QObject* parent)
    : TDeviceSeam(parent), FController(controller) {
    connect(&controller, &TConnectionController::connectedChanged, this, &TDeviceSeam::ConnectedChanged);
    connect(&controller, &TConnectionController::profileSetLoaded, this, &TDeviceSeam::ProfilesLoaded);
    connect(&controller, &TConnectionController::profileSetEmpty, this, &TDeviceSeam::SetupNeeded);
    connect(&controller, &TConnectionController::errorMessage, this, &TDeviceSeam::ErrorText);
    connect(&controller.Log(), &TDiagnosticsLog::lineAdded, this, &TDeviceSeam::LogLine);
}

}  // namespace veltramx
