/*
 * Adapts the connection controller to the window's IDeviceConnection. Requests go straight to the
 * controller through the header's inline overrides, and the constructor relays the controller's
 * signals and its log's signals as the interface's own, translating only the write result.
 */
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
    // The write result is split into the window's outcome value and a text built by
    // ProfileSetWriteText.
    connect(&controller, &TConnectionController::profileSetWritten, this, [this](const TProfileSetWriteResult& result) {
        emit profilesWritten(SaveToDeviceOutcome(result.Outcome), ProfileSetWriteText(result));
    });
}

TSaveToDeviceOutcome SaveToDeviceOutcome(TProfileSetWriteOutcome outcome) {
    switch (outcome) {
    case TProfileSetWriteOutcome::woVerified: return TSaveToDeviceOutcome::sdVerified;
    case TProfileSetWriteOutcome::woNotSent: return TSaveToDeviceOutcome::sdNotSent;
    case TProfileSetWriteOutcome::woNotReadBack: return TSaveToDeviceOutcome::sdNotReadBack;
    case TProfileSetWriteOutcome::woCutShort: return TSaveToDeviceOutcome::sdCutShort;
    case TProfileSetWriteOutcome::woMismatch: return TSaveToDeviceOutcome::sdMismatch;
    }
    // Reached only for a value outside the listed enumerators, which is reported as not sent.
    return TSaveToDeviceOutcome::sdNotSent;
}

}  // namespace veltramx
