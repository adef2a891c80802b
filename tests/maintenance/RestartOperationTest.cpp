// Restart and factory reset against the virtual adapter: success only when its port went
// away and an adapter came back. Waits run on a shrunk time scale; the tests check what the
// user is told and the outcome on the adapter, not how long it took.
#include "maintenance/RestartOperation.h"

#include "support/MaintenanceFixture.h"

#include <gtest/gtest.h>

#include "support/QStringPrinter.h"

namespace veltramx {
namespace {

using test::ProcessEventsUntil;

class RestartOperationTest : public test::TMaintenanceFixture {};

TEST_F(RestartOperationTest, RestartComingBackUnderTheSameNameReopensIt) {
    // The false argument is what differs from the next test, which expects the adapter back under
    // port2 instead of the original port.
    StartSim({}, false);
    Connect();
    TRestartOperation restart(*FController);
    const TMaintenanceResult result = RunToEnd(restart);
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(result.Name, "device_restarted");
    EXPECT_EQ(result.Text, "Device restarted and reconnected on " + Node("port"));
    // Exactly one notice is sent during the whole restart.
    EXPECT_EQ(FNotices, QStringList{"device_restart: Device is restarting."});
    EXPECT_TRUE(FController->Connected());
}

TEST_F(RestartOperationTest, RestartComingBackUnderANewNameReopensTheNewPort) {
    StartSim({});
    Connect();
    TRestartOperation restart(*FController);
    const TMaintenanceResult result = RunToEnd(restart);
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(result.Text, "Device restarted and reconnected on " + Node("port2"));
    EXPECT_TRUE(FController->Connected());
}

TEST_F(RestartOperationTest, FactoryResetErasesTheSetAndReconnects) {
    // "--set 1" gives the adapter a stored set, so the reset can be seen to erase it through "
    // set=0 " in its status.
    StartSim({"--set", "1"});
    Connect();
    TFactoryResetOperation reset(*FController);
    const TMaintenanceResult result = RunToEnd(reset);
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(FNotices, QStringList{"factory_reset: Factory reset."});
    EXPECT_EQ(result.Name, "factory_reset_done");
    EXPECT_EQ(result.Text, "Factory reset completed, reconnected on " + Node("port2"));
    EXPECT_TRUE(FSim->Status().contains(" set=0 "));
    EXPECT_TRUE(FController->Connected());
}

// An adapter that takes the command and does nothing did not restart, whatever answers on
// its port afterwards; its port is opened again as it was.
TEST_F(RestartOperationTest, AdapterThatDoesNotRestartIsReportedAsSuch) {
    struct Case {
        const char* fault;
        bool factoryReset;
        const char* name;
    };
    // With the command ignored, the port never goes away, so both operations give the same failure
    // text and differ only in the result name.
    for (const Case& c : {Case{"ignore@APP_RESTART", false, "device_restarted_err"},
                          Case{"ignore@APP_FACTORYRESET", true, "factory_reset_err"}}) {
        StartSim({"--set", "1", "--fault", c.fault}, false);
        Connect();
        std::unique_ptr<TMaintenanceOperation> operation;
        if (c.factoryReset)
            operation = std::make_unique<TFactoryResetOperation>(*FController);
        else
            operation = std::make_unique<TRestartOperation>(*FController);
        const TMaintenanceResult result = RunToEnd(*operation);
        EXPECT_EQ(result.Outcome, TOperationOutcome::ooFailed) << c.fault;
        EXPECT_EQ(result.Name, c.name);
        EXPECT_EQ(result.Text, "The adapter did not restart: its port " + Node("port") + " did not go away.");
        // The set stays because the factory reset never happened.
        EXPECT_FALSE(FSim->Status().contains(" set=0 ")) << c.fault;
        // Reopening the port is checked by pumping events, because it finishes after the result is
        // reported.
        EXPECT_TRUE(ProcessEventsUntil([&] { return FController->Connected(); })) << c.fault;
        // The operation is dropped before the simulator, so each case ends fully before the next
        // StartSim.
        operation.reset();
        FSim.reset();
    }
}

TEST_F(RestartOperationTest, AdapterThatStaysAwayIsReportedAsNotBack) {
    // A 5000 re-enumeration delay keeps the adapter away longer than the operation waits for it.
    StartSim({"--reenum-delay", "5000"}, false);
    Connect();
    TRestartOperation restart(*FController);
    const TMaintenanceResult result = RunToEnd(restart);
    EXPECT_EQ(result.Outcome, TOperationOutcome::ooFailed);
    EXPECT_EQ(result.Name, "device_restarted_err");
    EXPECT_EQ(result.Text,
              "The adapter did not restart: it went away and has not come back. The adapter is not to "
              "be found: unplug it and plug it in again.");
    EXPECT_FALSE(FController->Connected());
}

TEST_F(RestartOperationTest, CancelDuringTheWaitEndsAtOnceAndSaysWhereTheAdapterIs) {
    StartSim({"--reenum-delay", "5000"}, false);
    Connect();
    TRestartOperation restart(*FController);
    Record(restart);
    std::optional<TMaintenanceResult> result;
    QObject::connect(&restart, &TMaintenanceOperation::finished, [&](const TMaintenanceResult& r) { result = r; });
    restart.Start();
    ASSERT_TRUE(FSim->WaitGone());
    restart.Cancel();
    // The finished signal arrives inside Cancel itself, with no event processing in between.
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Outcome, TOperationOutcome::ooCancelled);
    EXPECT_EQ(result->Text, "Cancelled. The adapter is not to be found: unplug it and plug it in again.");
    // Nothing of the cancelled operation runs later.
    test::ProcessEventsFor(500);
    EXPECT_FALSE(FController->Connected());
}

// Destroying the operation while its waits are pending must keep every later step from running, so
// finished is never emitted.
TEST_F(RestartOperationTest, OperationDestroyedDuringItsWaitsDropsItsLateSteps) {
    StartSim({}, false);
    Connect();
    int finished = 0;
    {
        TRestartOperation restart(*FController);
        QObject::connect(&restart, &TMaintenanceOperation::finished, [&finished] { ++finished; });
        restart.Start();
        test::ProcessEventsFor(100);
    }
    test::ProcessEventsFor(500);
    EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace veltramx
