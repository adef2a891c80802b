/*
 * Registers the update command and routes its first argument to the check or download handler,
 * passing on the arguments after it. It also holds the server fetch that both handlers use, which
 * turns a failed fetch into a command error.
 */
#include "cli/CliCommand.h"
#include "cli/CommandLine.h"
#include "cli/UpdateCommands.h"

namespace veltramx::cli {
namespace {

int RunUpdate(const std::vector<std::string>& args) {
    // Drops the subcommand word. With no arguments, begin + 1 would pass end, so end is used and
    // rest is empty.
    const std::vector<std::string> rest(args.empty() ? args.end() : args.begin() + 1, args.end());
    if (!args.empty() && args[0] == "check") return RunUpdateCheck(rest);
    if (!args.empty() && args[0] == "download") return RunUpdateDownload(rest);
    // An empty command line serves only to report the usage error against the update command's
    // help.
    TCommandLine(UpdateCommand, {}, {})
        .UsageError(args.empty() ? "missing check or download" : "unknown update command " + args[0]);
}

}  // namespace

TVerInfo FetchServerVerInfo(const TUpdateChecker& checker, const QString& url) {
    TVerInfo info;
    QString error;
    // Any failure of the checker's fetch ends the command with ExitFailure and the checker's own
    // error text.
    if (!checker.FetchServerVerInfo(url, info, &error))
        throw ECliError(ExitFailure, "the update server gave no answer: " + error.toStdString());
    return info;
}

const TCliCommand UpdateCommand{
    "update",
    "check [--port PATH] [--json] | download [--app] [-o DIR] [--json]",
    "check the update server for new versions and download them",
    "update check: asks the update server (see \"Update server\" in the README) for the newest\n"
    "configurator and firmware and prints them beside what is installed: this program's\n"
    "version (or the installed version file), the adapter's firmware when one is plugged in\n"
    "(or the one at --port PATH), and the newest firmware package downloaded already.\n"
    "\"newer\" says whether the window would offer the download.\n\n"
    "update download: downloads the firmware package the server offers into the firmware\n"
    "folder (Documents/VeltraMX/Fwupdate), or with --app the configurator's installer into\n"
    "the current folder; -o DIR puts it into DIR instead. The file appears under its name\n"
    "only once it is complete; Ctrl+C stops the download and leaves nothing behind. Progress\n"
    "is shown on a terminal. Prints the path of the file.\n\n"
    "Examples:\n"
    "  veltramx-cli update check\n"
    "  veltramx-cli update download && veltramx-cli flash ~/Documents/VeltraMX/Fwupdate/*.zip\n",
    RunUpdate,
};

}  // namespace veltramx::cli
