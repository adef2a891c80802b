#include "app/ControllerConnection.h"

#include "device/DiagnosticsLog.h"

namespace veltramx {

TControllerConnection::TControllerConnection(TConnectionController& controller, QObject* parent)
    : IDeviceConnection(parent), FController(controller) {
    connect(&controller, &TConnectionController::connectedChanged, this, &IDeviceConnection::connectedChanged);
    connect(&controller, &TConnectionController::profileSetLoaded, this, &IDeviceConnection::profilesLoaded);
    connect(&controller, &TConnectionController::profileSetEmpty, this, &IDeviceConnection::setupNeeded);
    // Until the write is read back, a write without an error is the best word there is.
    connect(&controller, &TConnectionController::profileSetWritten, this, &IDeviceConnection::profileSetWritten);
    connect(&controller, &TConnectionController::errorMessage, this, &IDeviceConnection::errorText);
    connect(&controller.Log(), &TDiagnosticsLog::lineAdded, this, &IDeviceConnection::logLine);
}

}  // namespace veltramx
