// The virtual adapter, a connection controller and a maintenance flow with the stand-in
// flashing tools, for the tests of the flows and of the window that shows them. Header
// only, like the fixture it extends.
#pragma once

#include "maintenance/MaintenanceFlow.h"
#include "support/SimAdapterFixture.h"

#include <QStringList>

#include <memory>

namespace veltramx::test {

class TMaintenanceFlowFixture : public TSimAdapterFixture {
protected:
    static constexpr int FlowTimeoutMs = 20000;

    void TearDown() override {
        FFlow.reset();
        TSimAdapterFixture::TearDown();
    }

    // A new flow whose tools are looked for in `programFolder`; counts its finished flows.
    TMaintenanceFlow& CreateFlow(const QString& programFolder) {
        FFlow = std::make_unique<TMaintenanceFlow>(*FController,
                                                   TMaintenancePaths{programFolder, Dir(FToolFolder), Dir(FTemp)});
        QObject::connect(FFlow.get(), &TMaintenanceFlow::flowFinished, [this] { ++FFinished; });
        return *FFlow;
    }

    // Waits for the flow's last step; `context` (what the user was told) explains a time-out.
    void WaitFinished(const QStringList& context) {
        ASSERT_TRUE(ProcessEventsUntil([&] { return FFinished > 0; }, FlowTimeoutMs))
            << context.join("\n").toStdString();
    }

    TempDir FToolFolder, FTemp;
    std::unique_ptr<TMaintenanceFlow> FFlow;
    int FFinished = 0;
};

}  // namespace veltramx::test
