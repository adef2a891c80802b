// Restart, factory reset and the firmware updates from the command line: the window's
// maintenance operation, run to its end, with its notices and progress on a terminal, and
// Ctrl+C or SIGTERM cancelling it (the operation then cleans up and says where the adapter is).
#pragma once

#include "cli/CommandLine.h"
#include "maintenance/MaintenanceOperation.h"
#include "maintenance/MaintenancePaths.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace veltramx::cli {

// --tools DIR: the folder of the flashing tools instead of the program's folder.
inline constexpr TOptionSpec ToolsOption{"--tools", true};

// The window's folders for tools, firmware and unpacking, with --tools DIR (made absolute).
TMaintenancePaths MaintenancePaths(const TCommandLine& line);

struct TMaintenanceRun {
    std::optional<QString> Port;  // the adapter's port to open first; none: leave it closed
    // Makes the operation on the session's connection controller.
    std::function<std::unique_ptr<TMaintenanceOperation>(TConnectionController&)> Make;
    std::string ProgressLabel = "Flashing";  // before the percentage of a tool run
};

// The result of an operation that succeeded. Anything else raises a ECliError with the
// result's text: invalid input (a file that cannot be used) or a failure (also a cancel).
TMaintenanceResult RunMaintenance(const TMaintenanceRun& run);

// Prints the result: its text, or with json an object of its name, text and versions.
void PrintResult(const TMaintenanceResult& result, bool json);

}  // namespace veltramx::cli
