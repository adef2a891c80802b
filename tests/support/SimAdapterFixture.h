// A test fixture with the virtual adapter published in a fake sysfs tree and a connection
// controller to reach it, on a shrunk time scale. For the tests of flows that restart or
// re-plug the adapter. Header only: the support library itself stays free of the device code.
#pragma once

#include "device/ConnectionController.h"
#include "device/DiagnosticsLog.h"
#include "device/TimeScale.h"
#include "support/QtApp.h"
#include "support/SimProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cstdlib>
#include <memory>

namespace veltramx::test {

class TSimAdapterFixture : public ::testing::Test {
protected:
    // A widget test creates its QApplication before calling this.
    void SetUp() override {
        QtApp();
        SetTimeScale(0.1);
        setenv("VELTRAMX_SYSFS", FSysfs.Path().c_str(), 1);
        FController = std::make_unique<TConnectionController>(FLog);
    }
    // A derived fixture destroys what uses the controller before calling this.
    void TearDown() override {
        FController.reset();
        unsetenv("VELTRAMX_SYSFS");
        SetTimeScale(1.0);
    }

    static QString Dir(const TempDir& dir) { return QString::fromStdString(dir.Path().string()); }

    // The adapter publishes its port as <nodes>/port, or with a new number on each plug.
    void StartSim(QStringList arguments, bool newNameEachPlug = true) {
        const std::filesystem::path node = FNodes.File(newNameEachPlug ? "port%d" : "port");
        // The test's own arguments come last, so they win.
        const QStringList defaults{"--sysfs",        Dir(FSysfs), "--node", QString::fromStdString(node.string()),
                                   "--reenum-delay", "100"};
        FSim = std::make_unique<TSimProcess>(defaults + arguments);
    }

    void Connect() {
        FController->SelectPort(FSim->PortPath());
        ASSERT_TRUE(ProcessEventsUntil([&] { return FController->Connected(); }));
    }

    QString Node(const std::string& name) const { return QString::fromStdString(FNodes.File(name).string()); }

    TempDir FSysfs, FNodes;
    TDiagnosticsLog FLog;
    std::unique_ptr<TConnectionController> FController;
    std::unique_ptr<TSimProcess> FSim;
};

}  // namespace veltramx::test
