// A device controller double for window tests: records what the window asked for and
// lets the test play the device's answers.
#pragma once

#include <vector>

#include "editor/DeviceConnection.h"

namespace veltramx::test {

class TFakeDeviceConnection : public IDeviceConnection {
public:
    bool Connected = true;
    // Writes are answered at once as verified, unless a test answers them itself (FinishWrite).
    bool AnswerWrites = true;
    int ReadRequests = 0;
    std::vector<TProfileSet> Written;
    std::vector<std::pair<int, int>> SwitchTests;
    std::vector<int> FrontButtons;

    bool IsConnected() const override { return Connected; }
    void ReadProfileSet() override { ++ReadRequests; }
    void WriteProfileSet(const TProfileSet& set) override {
        Written.push_back(set);
        if (AnswerWrites) FinishWrite(true);
    }
    void FinishWrite(bool verified) {
        if (verified)
            emit profilesWritten(TSaveToDeviceOutcome::sdVerified, QStringLiteral("written, read back and verified"));
        else
            emit profilesWritten(TSaveToDeviceOutcome::sdNotReadBack,
                                 QStringLiteral("the set was sent but could not be read back"));
    }
    // The adapter goes away or comes back.
    void SetConnected(bool connected) {
        Connected = connected;
        emit connectedChanged(connected);
    }
    void TestSwitch(int profileIndex, int switchIndex) override { SwitchTests.emplace_back(profileIndex, switchIndex); }
    void PressFrontButton(int button) override { FrontButtons.push_back(button); }
};

}  // namespace veltramx::test
