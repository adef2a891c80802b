// The virtual adapter, a connection controller and the stand-in flashing tools, for the
// tests of the maintenance operations and of the window that shows them. Header only, like
// the fixture it extends.
#pragma once

#include "maintenance/MaintenanceActions.h"
#include "maintenance/MaintenanceOperation.h"
#include "support/SimAdapterFixture.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace veltramx::test {

class TMaintenanceFixture : public TSimAdapterFixture {
protected:
    static constexpr int OperationTimeoutMs = 20000;

    void TearDown() override {
        FActions.reset();
        TSimAdapterFixture::TearDown();
    }

    // Where the operations look for their tools (`programFolder`), the firmware folder and
    // the temporary folder of the test.
    TMaintenancePaths Paths(const QString& programFolder) const {
        return {programFolder, Dir(FToolFolder), Dir(FTemp)};
    }

    // Starts the operation and waits for its result; the notices on the way are collected
    // as "name: text" in FNotices.
    TMaintenanceResult RunToEnd(TMaintenanceOperation& operation) {
        Record(operation);
        std::optional<TMaintenanceResult> result;
        QObject::connect(&operation, &TMaintenanceOperation::finished,
                         [&result](const TMaintenanceResult& r) { result = r; });
        operation.Start();
        EXPECT_TRUE(ProcessEventsUntil([&] { return result.has_value(); }, OperationTimeoutMs))
            << FNotices.join("\n").toStdString();
        return result.value_or(TMaintenanceResult{});
    }
    void Record(TMaintenanceOperation& operation) {
        QObject::connect(
            &operation, &TMaintenanceOperation::notice,
            [this](const QString& name, const QString&, const QString& text) { FNotices << name + ": " + text; });
    }

    // The window's actions, with tools looked for in `programFolder`; counts finished operations.
    TMaintenanceActions& CreateActions(const QString& programFolder) {
        FActions = std::make_unique<TMaintenanceActions>(*FController, Paths(programFolder));
        QObject::connect(FActions.get(), &TMaintenanceActions::operationFinished,
                         [this](const TMaintenanceResult& result) { FResults << result; });
        return *FActions;
    }
    // Waits for the running operation's result; `context` (what the user was told) explains a time-out.
    void WaitFinished(const QStringList& context) {
        ASSERT_TRUE(ProcessEventsUntil([&] { return !FResults.isEmpty(); }, OperationTimeoutMs))
            << context.join("\n").toStdString();
    }

    TempDir FToolFolder, FTemp;
    QStringList FNotices;
    std::unique_ptr<TMaintenanceActions> FActions;
    QList<TMaintenanceResult> FResults;
};

}  // namespace veltramx::test
