#include "cli/MaintenanceRun.h"

#include "cli/CliOutput.h"
#include "cli/ControllerSession.h"
#include "maintenance/MaintenanceError.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace veltramx::cli {
namespace {

// Longer than the flows' own waits, which end every flow; only a stuck flow meets it.
constexpr int FlowTimeoutMs = 600000;

// The notices that end a flow with the adapter back in its application.
bool IsSuccess(const QString& name) {
    return name == QLatin1String("device_restarted") || name == QLatin1String("factory_reset_done") ||
           name == QLatin1String("fw_update_reconnected");
}

// The notices that end a flow otherwise; like the success ones they are the command's
// result line, not progress.
bool IsFailure(const QString& name) {
    return name.endsWith(QLatin1String("_err")) || name == QLatin1String("fwupdate_failed");
}

}  // namespace

TMaintenanceOutcome RunMaintenance(const TMaintenanceRun& run) {
    TControllerSession session;
    if (run.Port) session.Open(*run.Port);
    TMaintenancePaths paths = TMaintenancePaths::Default();
    if (run.ToolFolder) paths.ProgramFolder = QString::fromStdString(*run.ToolFolder);
    TMaintenanceFlow flow(session.Controller(), paths);

    TMaintenanceOutcome last;
    std::string failure;
    QObject::connect(&flow, &TMaintenanceFlow::notifyUser,
                     [&](const QString& name, const QString&, const QString& text) {
                         last = {name.toStdString(), text.toStdString()};
                         if (!IsSuccess(name) && !IsFailure(name)) ShowProgress(last.Message);
                     });
    QObject::connect(&flow, &TMaintenanceFlow::progressChanged, [&] {
        if (flow.ProgressVisible()) ShowProgressValue("Uploading firmware", flow.ProgressValue());
    });
    const auto fail = [&](const QString& text) {
        if (failure.empty()) failure = text.toStdString();
    };
    QObject::connect(&flow, &TMaintenanceFlow::errorMessage, fail);
    QObject::connect(&flow, &TMaintenanceFlow::messageBox, fail);
    QObject::connect(&flow, &TMaintenanceFlow::packageUpdateFailed, fail);
    QObject::connect(&flow, &TMaintenanceFlow::flowFinished, [&] { session.Finish(); });

    try {
        run.Start(flow);
    } catch (const EMaintenanceError& e) {
        throw ECliError(ExitInvalidInput, e.what());
    }
    session.Wait(FlowTimeoutMs, "the adapter did not come back in time");
    EndProgressValue();
    if (!failure.empty()) throw ECliError(ExitFailure, failure);
    if (!IsSuccess(QString::fromStdString(last.Name)))
        throw ECliError(ExitFailure, last.Message.empty() ? "the flow ended without a result" : last.Message);
    return last;
}

void PrintOutcome(const TMaintenanceOutcome& outcome, bool json) {
    if (json)
        PrintJson({{"result", outcome.Name}, {"message", outcome.Message}});
    else
        std::cout << Visible(outcome.Message) << "\n";
}

}  // namespace veltramx::cli
