/*
 * Reads the adapter's profile set and writes it into a folder as two files that share one
 * time-stamped base name: the adapter's binary image and a profile-list text. RunBackup parses
 * DIR, --port and --json, and makes the folder before it opens the adapter. It then hands
 * WriteNewFiles a name generator and the two extension/content pairs; the paths come back in that
 * order, and the command prints them as text lines or as a JSON document. Every failure leaves as
 * an ECliError with the failure exit code.
 */
#include "cli/CliCommand.h"
#include "cli/CliOutput.h"
#include "cli/CommandLine.h"
#include "cli/DeviceSession.h"
#include "cli/ProfilePrint.h"

#include <nlohmann/json.hpp>

#include <QDateTime>

#include <iostream>

namespace veltramx::cli {
namespace {

namespace fs = std::filesystem;

// "veltramx-20261212-140502": a second backup within the same second gets "-2", "-3", ...
std::string BackupName(const std::string& stamp, int attempt) {
    // Attempt numbers start at 1, which keeps the bare stamp; attempt 2 and up are appended after
    // a hyphen.
    return attempt == 1 ? stamp : stamp + "-" + std::to_string(attempt);
}

int RunBackup(const std::vector<std::string>& args) {
    const TCommandLine line(BackupCommand, args, {PortOption, JsonOption});
    const fs::path dir = line.Operands(1)[0];
    std::error_code error;
    // The error_code overload reports a failure without throwing, and an existing folder is not an
    // error. The is_directory check still catches a path that exists as a plain file.
    fs::create_directories(dir, error);
    if (error || !fs::is_directory(dir))
        throw ECliError(ExitFailure, dir.string() + ": cannot be used as a folder" +
                                         (error ? " (" + error.message() + ")" : std::string()));

    // The folder is checked before the adapter is opened, so a bad DIR fails without touching the
    // port.
    TDeviceSession session(line.Value("--port"));
    const TProfileFile content = ContentOfSet(session.ReadProfileSet());
    const TBytes image = content.Set.ToBlob();
    // An empty encoding counts as a set that cannot be stored, and nothing is written.
    if (image.empty()) throw ECliError(ExitFailure, "the adapter's set cannot be encoded as an image");
    const std::string list = ProfileListToText(content.Profiles) + "\r\n";
    const std::string stamp =
        "veltramx-" + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
    std::vector<fs::path> written;
    try {
        // Both files take their names together, and never a name that is taken: a backup
        // running at the same moment gets the next suffix.
        written = WriteNewFiles(
            dir, [&](int attempt) { return BackupName(stamp, attempt); },
            {{".bin", std::string_view(reinterpret_cast<const char*>(image.data()), image.size())}, {".profj", list}});
    } catch (const EFileError& e) {
        // File errors keep their own message but leave with the failure exit code.
        throw ECliError(ExitFailure, e.what());
    }
    // The JSON form also carries the number of profiles, taken from the converted content rather
    // than from the files.
    if (line.Has("--json"))
        PrintJson(
            {{"bin", written[0].string()}, {"profj", written[1].string()}, {"profiles", content.Profiles.size()}});
    else
        std::cout << Visible(written[0].string()) << "\n" << Visible(written[1].string()) << "\n";
    return ExitOk;
}

}  // namespace

const TCliCommand BackupCommand{
    "backup",
    "DIR [--port PATH] [--json]",
    "store the adapter's set as a time-stamped .bin and .profj pair",
    "Reads the profile set and stores it in DIR (made if missing) twice: as the image the\n"
    "adapter stores (.bin, restores everything with 'write') and as a profile list (.profj,\n"
    "opens in the configurator). The names carry the date and time, e.g.\n"
    "veltramx-20261212-140502.bin; an existing file is never replaced: a second backup in the\n"
    "same second is named veltramx-20261212-140502-2 and so on. Both files are written or\n"
    "neither. Prints both paths.\n\n"
    "Example:\n"
    "  veltramx-cli backup ~/VeltraMX/backups\n",
    RunBackup,
};

}  // namespace veltramx::cli
