// The connection controller against the virtual adapter: reading after a connect, the
// retry schedule, the firmware gate, the first-run setup and writes.
#include "device/ConnectionController.h"
#include "device/DiagnosticsLog.h"
#include "device/TimeScale.h"
#include "support/QtApp.h"
#include "support/SimProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cstdlib>

using namespace veltramx;
using veltramx::test::ProcessEventsUntil;
using veltramx::test::TSimProcess;

namespace {

// Answers the wizard with a fixed choice, optionally doing something while it is "open".
class TScriptedWizard : public ISetupWizard {
public:
    // Counts each showing and records the offered sets. It then runs the optional WhileOpen hook,
    // as if the user did something while the dialog is up. Finally it picks LangId and the last
    // offered set's ID (0 when none are offered) and returns Confirm as the user's answer.
    bool Execute(const QList<TProfileSetEntry>& sets, int& langId, int& setId) override {
        ++Shown;
        Offered = sets;
        if (WhileOpen) WhileOpen();
        langId = LangId;
        setId = sets.isEmpty() ? 0 : sets.back().ID;
        return Confirm;
    }
    int Shown = 0;
    bool Confirm = true;
    int LangId = 1;
    QList<TProfileSetEntry> Offered;
    std::function<void()> WhileOpen;
};

// SetUp makes sure a Qt application exists and shrinks all controller timing to 1%. It also points
// VELTRAMX_SYSFS at an empty temporary tree, so only simulators started through StartSim are
// visible to the port search.
class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        veltramx::test::QtApp();
        SetTimeScale(0.01);
        setenv("VELTRAMX_SYSFS", FSysfs.Path().c_str(), 1);
    }
    void TearDown() override {
        // The controller is destroyed first, while the time scale and the sysfs variable are still
        // the ones it ran with.
        FController.reset();
        unsetenv("VELTRAMX_SYSFS");
        SetTimeScale(1.0);
    }

    // The simulator gets the same sysfs tree, so its port is published where the controller's
    // search looks.
    std::unique_ptr<TSimProcess> StartSim(QStringList arguments) {
        arguments << "--sysfs" << QString::fromStdString(FSysfs.Path().string());
        return std::make_unique<TSimProcess>(arguments);
    }
    // The controller is built on first use. Tests can therefore set FWizard's fields before any
    // connection happens. It always gets the scripted wizard, is marked as initialised, and
    // already watches for hot-plug events.
    TConnectionController& Controller() {
        if (!FController) {
            FController = std::make_unique<TConnectionController>(FLog);
            FController->SetSetupWizard(&FWizard);
            FController->SetInitDone(true);
            FController->StartUsbMonitor();
        }
        return *FController;
    }
    // Matches the prefix against the part of each log line after the first ": ".
    int LogCount(const QString& prefix) const {
        int n = 0;
        for (const QString& line : FLog.Lines())
            if (line.section(QStringLiteral(": "), 1).startsWith(prefix)) ++n;
        return n;
    }

    veltramx::test::TempDir FSysfs;
    TDiagnosticsLog FLog;
    TScriptedWizard FWizard;
    std::unique_ptr<TConnectionController> FController;
};

// RefreshPortList must find exactly the simulator's port and connect on its own. The user is told
// "device_connected" before the set is loaded and emitted.
TEST_F(ControllerTest, ConnectNotifiesThenReadsTheSet) {
    auto sim = StartSim({"--set", "1"});
    QSignalSpy notified(&Controller(), &TConnectionController::notifyUser);
    QSignalSpy loaded(&Controller(), &TConnectionController::profileSetLoaded);
    Controller().RefreshPortList();
    ASSERT_EQ(Controller().Ports(), QStringList{sim->PortPath()});
    ASSERT_TRUE(ProcessEventsUntil([&] { return loaded.count() >= 1; }));
    EXPECT_TRUE(Controller().Connected());
    ASSERT_GE(notified.count(), 1);
    EXPECT_EQ(notified.first().at(0).toString(), "device_connected");
    EXPECT_GT(loaded.first().at(0).value<TProfileSet>().ProfileCount, 0);
}

// The simulator never answers GETPROFSET, so the controller runs its whole read schedule. The
// 20-second limit is real time; the schedule itself runs scaled.
TEST_F(ControllerTest, SilentDeviceIsAskedThirteenTimesWithReconnectsThenReported) {
    auto sim = StartSim({"--set", "1", "--fault", "silence@GETPROFSET"});
    QSignalSpy errors(&Controller(), &TConnectionController::errorMessage);
    QSignalSpy loaded(&Controller(), &TConnectionController::profileSetLoaded);
    Controller().SelectPort(sim->PortPath());
    ASSERT_TRUE(ProcessEventsUntil([&] { return errors.count() >= 1; }, 20000))
        << FLog.Lines().join("\n").toStdString();
    EXPECT_EQ(errors.first().at(0).toString(), "Error importing profile set: Start token \"*PROFSET\" was not found.");
    // The first request and twelve retries on the schedule, reconnecting from the second retry on.
    const int expectedDelays[] = {500, 800, 1200, 1500, 2500, 3500, 4500, 5500, 6500, 7500, 8500, 9500};
    for (int n = 1; n <= 12; ++n) {
        const QString line = QStringLiteral("GETPROFSET retry %1 in %2 ms").arg(n).arg(expectedDelays[n - 1]);
        EXPECT_EQ(LogCount(line), 1) << line.toStdString();
    }
    EXPECT_EQ(LogCount("GETPROFSET retry"), 12);
    // Each of the 13 requests is preceded by one system-information query, which logs its JSON.
    EXPECT_EQ(LogCount("SYSINFO JSON"), 13);
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_EQ(errors.count(), 1);
}

// This simulator is not started through StartSim, so its port is absent from the sysfs tree and
// every reconnect inside the chain finds nothing. The chain must still end after 13 GETPROFSET
// requests with a single error.
TEST_F(ControllerTest, PortTheSearchMissesStillEndsTheChainAfterThirteenRequests) {
    // Not published in the (empty) sysfs tree: each reconnect of the chain finds nothing.
    TSimProcess sim({"--set", "1", "--fault", "silence@GETPROFSET"});
    QSignalSpy errors(&Controller(), &TConnectionController::errorMessage);
    QSignalSpy notified(&Controller(), &TConnectionController::notifyUser);
    Controller().SelectPort(sim.PortPath());
    ASSERT_TRUE(ProcessEventsUntil([&] { return errors.count() >= 1; }, 20000))
        << FLog.Lines().join("\n").toStdString();
    // The extra wait catches a second error or notification that could arrive after the first
    // error.
    veltramx::test::ProcessEventsFor(200);
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.first().at(0).toString(), "Error importing profile set: Start token \"*PROFSET\" was not found.");
    EXPECT_EQ(sim.Received("GETPROFSET"), 13);
    ASSERT_EQ(notified.count(), 1) << "reconnects inside the chain are silent";
    EXPECT_EQ(notified.first().at(0).toString(), "device_connected");
    EXPECT_FALSE(Controller().ReadChainActive());
}

// Firmware 1.1.2 is below the gate. The controller must report it once and ignore reload requests
// while blocked.
TEST_F(ControllerTest, FirmwareGateBlocksOldFirmwareUntilTheNextConnection) {
    auto sim = StartSim({"--set", "1", "--fw-version", "1.1.2"});
    QSignalSpy tooOld(&Controller(), &TConnectionController::firmwareTooOld);
    QSignalSpy loaded(&Controller(), &TConnectionController::profileSetLoaded);
    Controller().SelectPort(sim->PortPath());
    ASSERT_TRUE(ProcessEventsUntil([&] { return tooOld.count() == 1; }));
    EXPECT_TRUE(Controller().LegacySetupBlocked());
    Controller().ReloadProfilesFromVeltra();  // blocked: does nothing
    veltramx::test::ProcessEventsFor(100);
    EXPECT_EQ(tooOld.count(), 1);

    // The user updates the firmware and plugs the adapter in again.
    ASSERT_TRUE(sim->Control("fw 1.1.3"));
    ASSERT_TRUE(sim->Control("unplug"));
    // The block must lift on the unplug itself, before the adapter returns.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !Controller().LegacySetupBlocked(); }));
    ASSERT_TRUE(sim->Control("plug"));  // the arrival opens the port and reads again
    ASSERT_TRUE(ProcessEventsUntil([&] { return loaded.count() >= 1; }));
    // The new connection reports firmware 1.1.3, which passes the gate, so no second warning is
    // emitted.
    EXPECT_EQ(tooOld.count(), 1);
}

// A simulator started with no --set holds no set. The wizard runs once, and its answers go out as
// SETLANG with LangId (1) and SETPROFSET with the last offered set's ID. Then the chosen set is
// read.
TEST_F(ControllerTest, EmptyDeviceRunsTheWizardOnceAndReadsTheChosenSet) {
    auto sim = StartSim({});
    QSignalSpy loaded(&Controller(), &TConnectionController::profileSetLoaded);
    Controller().SelectPort(sim->PortPath());
    ASSERT_TRUE(ProcessEventsUntil([&] { return loaded.count() >= 1; }));
    EXPECT_EQ(FWizard.Shown, 1);
    ASSERT_GE(FWizard.Offered.size(), 3);
    EXPECT_EQ(LogCount("SEND SETLANG 1"), 1);
    EXPECT_EQ(LogCount(QStringLiteral("SEND SETPROFSET %1").arg(FWizard.Offered.back().ID)), 1);
    EXPECT_FALSE(Controller().SetupInProgress());
    EXPECT_GT(loaded.first().at(0).value<TProfileSet>().ProfileCount, 0);
}

// When the wizard is cancelled, the setup ends. Only an explicit reload or a new connection may
// show the wizard again, each exactly once.
TEST_F(ControllerTest, CancelEndsTheSetupUntilTheUserAsksOrTheAdapterReconnects) {
    auto sim = StartSim({});
    FWizard.Confirm = false;
    Controller().RefreshPortList();  // opens and reads at once, and again after the connect
    ASSERT_TRUE(ProcessEventsUntil([&] { return LogCount("Wizard: Execute returned Cancel") == 1; }));
    EXPECT_FALSE(Controller().SetupInProgress());
    // Longer than a whole retry schedule: nothing brings the wizard back by itself.
    veltramx::test::ProcessEventsFor(1500);
    EXPECT_EQ(FWizard.Shown, 1);
    EXPECT_EQ(LogCount("SEND SETLANG"), 0);

    Controller().ReloadProfilesFromVeltra();  // "Load from Device"
    ASSERT_TRUE(ProcessEventsUntil([&] { return FWizard.Shown == 2; }));

    ASSERT_TRUE(sim->Control("unplug"));
    ASSERT_TRUE(ProcessEventsUntil([&] { return !Controller().Connected(); }));
    ASSERT_TRUE(sim->Control("plug"));
    ASSERT_TRUE(ProcessEventsUntil([&] { return FWizard.Shown == 3; }));
    veltramx::test::ProcessEventsFor(500);
    EXPECT_EQ(FWizard.Shown, 3);
}

// The hook unplugs the adapter and waits for the controller to notice, all while the wizard is
// still inside Execute. The confirmed answer must then be dropped with a log line instead of
// SETLANG being sent to a port that is gone.
TEST_F(ControllerTest, UnplugWhileTheWizardIsOpenSendsNothing) {
    auto sim = StartSim({});
    FWizard.WhileOpen = [&] {
        ASSERT_TRUE(sim->Control("unplug"));
        ASSERT_TRUE(ProcessEventsUntil([&] { return !Controller().Connected(); }));
    };
    Controller().SelectPort(sim->PortPath());
    ASSERT_TRUE(ProcessEventsUntil([&] { return FWizard.Shown == 1 && !Controller().SetupInProgress(); }));
    EXPECT_EQ(LogCount("Wizard: serial not connected"), 1);
    EXPECT_EQ(LogCount("SEND SETLANG"), 0);
}

// The set's name is changed and written. A second write issued while the first is running is
// dropped, so only one result arrives. A reload must then return the written name from the device.
TEST_F(ControllerTest, SavedSetIsWhatTheDeviceHolds) {
    auto sim = StartSim({"--set", "1"});
    QSignalSpy loaded(&Controller(), &TConnectionController::profileSetLoaded);
    QSignalSpy written(&Controller(), &TConnectionController::profileSetWritten);
    Controller().SelectPort(sim->PortPath());
    ASSERT_TRUE(ProcessEventsUntil([&] { return loaded.count() >= 1; }));
    TProfileSet set = loaded.first().at(0).value<TProfileSet>();
    // 13 bytes copy the 12 characters and the terminating NUL, so the name field reads back as a C
    // string.
    std::memcpy(set.Name, "Therapy room", 13);
    Controller().SendProfileSetToDevice(set);
    Controller().SendProfileSetToDevice(set);  // dropped: the first write still runs
    ASSERT_TRUE(ProcessEventsUntil([&] { return written.count() >= 1; }));
    veltramx::test::ProcessEventsFor(50);
    EXPECT_EQ(written.count(), 1);
    EXPECT_TRUE(written.first().at(0).value<TProfileSetWriteResult>().Verified());

    loaded.clear();
    Controller().ReloadProfilesFromVeltra();
    ASSERT_TRUE(ProcessEventsUntil([&] { return loaded.count() >= 1; }));
    EXPECT_STREQ(loaded.first().at(0).value<TProfileSet>().Name, "Therapy room");
}

// The fault breaks the connection during the first write. The result must be woCutShort with a
// message asking the user to replug.
TEST_F(ControllerTest, WriteCutShortThenTheReplugAndTheNextWriteIsVerified) {
    auto sim = StartSim({"--set", "1", "--fault", "unplug-write#1"});
    QSignalSpy loaded(&Controller(), &TConnectionController::profileSetLoaded);
    QSignalSpy written(&Controller(), &TConnectionController::profileSetWritten);
    Controller().RefreshPortList();
    ASSERT_TRUE(ProcessEventsUntil([&] { return loaded.count() >= 1; }));
    TProfileSet set = loaded.first().at(0).value<TProfileSet>();
    std::memcpy(set.Name, "Therapy room", 13);

    Controller().SendProfileSetToDevice(set);
    ASSERT_TRUE(ProcessEventsUntil([&] { return written.count() == 1; }));
    const auto cut = written.takeFirst().at(0).value<TProfileSetWriteResult>();
    EXPECT_EQ(cut.Outcome, TProfileSetWriteOutcome::woCutShort);
    EXPECT_EQ(ProfileSetWriteText(cut),
              "the write was cut short: unplug the adapter and plug it in again before the next try");

    // The cut-short write is followed by a disconnect. After "plug", the hot-plug watch must
    // reconnect without any call from the test, and the next write of the same set must verify.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !Controller().Connected(); }));
    ASSERT_TRUE(sim->Control("plug"));  // the hot-plug watch opens it again
    ASSERT_TRUE(ProcessEventsUntil([&] { return Controller().Connected(); }));
    Controller().SendProfileSetToDevice(set);
    ASSERT_TRUE(ProcessEventsUntil([&] { return written.count() == 1; }));
    EXPECT_TRUE(written.first().at(0).value<TProfileSetWriteResult>().Verified());
}

}  // namespace
