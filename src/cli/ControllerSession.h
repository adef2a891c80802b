// The long commands drive the window's connection controller: its device thread does the
// exchanges, and an event loop here waits until the command's flow says it is done.
#pragma once

#include "cli/CliCommand.h"
#include "device/ConnectionController.h"
#include "device/DiagnosticsLog.h"

#include <QEventLoop>

#include <optional>

namespace veltramx::cli {

class TControllerSession {
public:
    TControllerSession();

    TConnectionController& Controller() { return FController; }

    // Opens the port through the controller; raises a ECliError (failure) with the
    // transport's reason when it cannot be opened.
    void Open(const QString& port);

    // Runs the event loop until Finish or Fail is called, or until `timeoutMs` (scaled)
    // has passed, which fails with `timeoutMessage`. Raises the failure, if any.
    void Wait(int timeoutMs, const std::string& timeoutMessage);
    void Finish();
    // Ends the wait with an error; only the first error counts.
    void Fail(TExitCode code, const std::string& message);

private:
    TDiagnosticsLog FLog;
    TConnectionController FController;
    QEventLoop FLoop;
    std::optional<ECliError> FError;
    bool FDone = false;  // Finish or Fail came before the loop ran
};

}  // namespace veltramx::cli
