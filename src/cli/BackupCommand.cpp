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
fs::path FreeBaseName(const fs::path& dir) {
    const std::string stamp =
        "veltramx-" + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
    for (int n = 1;; ++n) {
        const fs::path base = dir / (n == 1 ? stamp : stamp + "-" + std::to_string(n));
        std::error_code ignored;
        if (!fs::exists(fs::path(base).replace_extension(".bin"), ignored) &&
            !fs::exists(fs::path(base).replace_extension(".profj"), ignored))
            return base;
    }
}

int RunBackup(const std::vector<std::string>& args) {
    const TCommandLine line(BackupCommand, args, {PortOption, JsonOption});
    const fs::path dir = line.Operands(1)[0];
    std::error_code error;
    fs::create_directories(dir, error);
    if (error || !fs::is_directory(dir))
        throw ECliError(ExitFailure, dir.string() + ": cannot be used as a folder" +
                                         (error ? " (" + error.message() + ")" : std::string()));

    TDeviceSession session(line.Value("--port"));
    const TProfileFile content = ContentOfSet(session.ReadProfileSet());
    const fs::path base = FreeBaseName(dir);
    const fs::path image = fs::path(base).replace_extension(".bin"), list = fs::path(base).replace_extension(".profj");
    SaveProfileFile(image, content);
    SaveProfileFile(list, content);
    if (line.Has("--json"))
        PrintJson({{"bin", image.string()}, {"profj", list.string()}, {"profiles", content.Profiles.size()}});
    else
        std::cout << image.string() << "\n" << list.string() << "\n";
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
    "veltramx-20261212-140502.bin; an existing backup is never replaced. Prints both paths.\n\n"
    "Example:\n"
    "  veltramx-cli backup ~/VeltraMX/backups\n",
    RunBackup,
};

}  // namespace veltramx::cli
