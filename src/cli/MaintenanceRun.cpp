/*
 * Runs a maintenance operation to its end from the command line. A controller session is opened on
 * the given port, the operation is made on its controller, its notices and progress go to the
 * terminal, and its finished signal ends the session's wait. While the operation runs, signals
 * cancel it through TInterruptSignals. Its result then becomes either a return value or an
 * ECliError, and PrintResult writes a result as text or JSON.
 */
#include "cli/MaintenanceRun.h"

#include "cli/CliOutput.h"
#include "cli/ControllerSession.h"
#include "cli/InterruptSignals.h"

#include <nlohmann/json.hpp>

#include <QFileInfo>

#include <iostream>

namespace veltramx::cli {
namespace {

// Far longer than any operation's own waits and tool limits, which end every operation.
constexpr int OperationTimeoutMs = 3600000;

}  // namespace

TMaintenancePaths MaintenancePaths(const TCommandLine& line) {
    TMaintenancePaths paths = TMaintenancePaths::Default();
    if (const auto tools = line.Value("--tools"))
        paths.ProgramFolder = QFileInfo(QString::fromStdString(*tools)).absoluteFilePath();
    return paths;
}

TMaintenanceResult RunMaintenance(const TMaintenanceRun& run) {
    TControllerSession session;
    // Without a port the session stays closed, but the operation still gets the session's
    // controller.
    if (run.Port) session.Open(*run.Port);
    const std::unique_ptr<TMaintenanceOperation> operation = run.Make(session.Controller());

    QObject::connect(operation.get(), &TMaintenanceOperation::notice,
                     [](const QString&, const QString&, const QString& text) { ShowProgress(text.toStdString()); });
    // The lambda captures run and operation by reference. Both live for the whole wait below,
    // during which the signal can fire.
    QObject::connect(operation.get(), &TMaintenanceOperation::progressChanged, [&] {
        if (operation->ProgressVisible()) ShowProgressValue(run.ProgressLabel, operation->ProgressValue());
    });
    QObject::connect(operation.get(), &TMaintenanceOperation::finished, [&session] { session.Finish(); });
    // Installed just before Start and removed when this function returns, so Ctrl+C at any other
    // time keeps its previous handling.
    const TInterruptSignals interrupt([&operation] { operation->Cancel(); });

    operation->Start();
    session.Wait(OperationTimeoutMs, "the operation did not end in time");
    EndProgressValue();
    const TMaintenanceResult result = *operation->Result();
    switch (result.Outcome) {
    case TOperationOutcome::ooSucceeded: return result;
    // Invalid input and failure get different exit codes. A cancel is treated as a failure and
    // carries the operation's own text.
    case TOperationOutcome::ooInvalidInput: throw ECliError(ExitInvalidInput, result.Text.toStdString());
    case TOperationOutcome::ooFailed:
    case TOperationOutcome::ooCancelled: break;
    }
    throw ECliError(ExitFailure, result.Text.toStdString());
}

void PrintResult(const TMaintenanceResult& result, bool json) {
    if (!json) {
        std::cout << Visible(result.Text.toStdString()) << "\n";
        return;
    }
    TJson document = {{"result", result.Name.toStdString()}, {"message", result.Text.toStdString()}};
    // The versions are added only when they are non-empty, so a result without versions gives just
    // its result and message.
    if (!result.VersionBefore.isEmpty()) document["version_before"] = result.VersionBefore.toStdString();
    if (!result.VersionAfter.isEmpty()) document["version_after"] = result.VersionAfter.toStdString();
    PrintJson(document);
}

}  // namespace veltramx::cli
