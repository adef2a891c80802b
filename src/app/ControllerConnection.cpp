#include "app/ControllerConnection.h"

#include "device/DiagnosticsLog.h"

namespace veltramx {

TControllerConnection::TControllerConnection(TConnectionController& controller, QObject* parent)
    : IDeviceConnection(parent), FController(controller) {
    connect(&controller, &TConnectionController::connectedChanged, this, &IDeviceConnection::connectedChanged);
    connect(&controller, &TConnectionController::profileSetLoaded, this, &IDeviceConnection::profilesLoaded);
    connect(&controller, &TConnectionController::profileSetEmpty, this, &IDeviceConnection::setupNeeded);
    connect(&controller, &TConnectionController::errorMessage, this, &IDeviceConnection::errorText);
    connect(&controller.Log(), &TDiagnosticsLog::lineAdded, this, &IDeviceConnection::logLine);
}

}  // namespace veltramx
