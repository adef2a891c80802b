// The window's device connection over the connection controller: the window asks, the
// controller runs the exchange on its device thread, and the outcome comes back here.
#pragma once

#include "device/ConnectionController.h"
#include "editor/DeviceConnection.h"

namespace veltramx {

// The window's word for the device's write outcome.
TSaveToDeviceOutcome SaveToDeviceOutcome(TProfileSetWriteOutcome outcome);

class TControllerConnection : public IDeviceConnection {
    Q_OBJECT
public:
    TControllerConnection(TConnectionController& controller, QObject* parent = nullptr);

    bool IsConnected() const override { return FController.Connected(); }
    void ReadProfileSet() override { FController.ReloadProfilesFromVeltra(); }
    void WriteProfileSet(const TProfileSet& set) override { FController.SendProfileSetToDevice(set); }
    void TestSwitch(int profileIndex, int switchIndex) override { FController.TestSwitch(profileIndex, switchIndex); }
    void PressFrontButton(int button) override { FController.PressFrontButton(button); }

private:
    TConnectionController& FController;
};

}  // namespace veltramx
