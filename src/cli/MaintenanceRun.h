// Restart, factory reset and firmware update from the command line: the maintenance
// window's flow, run to its end, with its notices as progress on a terminal.
#pragma once

#include "maintenance/MaintenanceFlow.h"

#include <functional>
#include <optional>
#include <string>

namespace veltramx::cli {

struct TMaintenanceRun {
    std::optional<QString> Port;            // the adapter's port to open first; none: leave it closed
    std::optional<std::string> ToolFolder;  // holds mcumgr-client; default: the program's folder
    // Starts the flow's action; a EMaintenanceError it raises is invalid input.
    std::function<void(TMaintenanceFlow&)> Start;
};

struct TMaintenanceOutcome {
    std::string Name;     // of the flow's last notice, e.g. "device_restarted"
    std::string Message;  // its text
};

// Raises a ECliError (failure) with the flow's words when it ends without the adapter
// back in its application.
TMaintenanceOutcome RunMaintenance(const TMaintenanceRun& run);

// Prints the outcome: its message, or with json an object of name and message.
void PrintOutcome(const TMaintenanceOutcome& outcome, bool json);

}  // namespace veltramx::cli
