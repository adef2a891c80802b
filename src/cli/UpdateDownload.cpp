// "veltramx-cli update download": the server's firmware package or installer, streamed to
// disk with progress, complete or not at all.
#include "cli/CliCommand.h"
#include "cli/CliOutput.h"
#include "cli/CommandLine.h"
#include "cli/InterruptSignals.h"
#include "cli/UpdateCommands.h"
#include "update/WebUpdateDownload.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <iostream>

namespace veltramx::cli {
namespace {

[[noreturn]] void Fail(const QString& text) { throw ECliError(ExitFailure, text.toStdString()); }

// Where the file goes: -o DIR, else the firmware folder (firmware) or the current folder
// (installer). Made if missing.
QString TargetFolder(const TCommandLine& line, const TUpdateChecker& checker, bool app) {
    // A relative -o is made absolute against the current folder, so the printed path is always
    // absolute. mkpath also succeeds when the folder already exists.
    const auto option = line.Value("-o");
    const QString folder = QFileInfo(option ? QString::fromStdString(*option)
                                            : (app ? QDir::currentPath() : checker.Locations().FirmwareFolder))
                               .absoluteFilePath();
    if (!QDir().mkpath(folder)) Fail(QStringLiteral("cannot create the folder %1").arg(folder));
    return folder;
}

}  // namespace

int RunUpdateDownload(const std::vector<std::string>& args) {
    const TCommandLine line(UpdateCommand, args, {JsonOption, {"-o", true}, {"--app", false}});
    line.Operands(0);
    const bool app = line.Has("--app");
    const TUpdateChecker checker(DefaultWebUpdateLocations());
    const TVerInfo remote = FetchServerVerInfo(checker, app ? checker.VER_URL_APP() : checker.VER_URL_FIRMWARE());
    const QString url = app ? checker.AppDownloadUrl(remote) : checker.GetFirmwareZipUrl(remote);
    // An empty URL means the server's answer offers nothing to fetch; the two messages match the
    // two kinds of file.
    if (url.isEmpty())
        Fail(app ? QStringLiteral("the update server names no installer")
                 : QStringLiteral("the firmware package the update server names is not there"));
    QString name, error;
    // The target file name is taken from the URL; a URL without a usable name fails here, before
    // any folder is created.
    if (!LocalFileNameFromUrl(url, name, error)) Fail(error);
    // The folder is created only after the URL and the file name have been checked.
    const QString target = QDir(TargetFolder(line, checker, app)).filePath(name);

    TWebUpdateDownload download;
    // The download reports through Qt signals, so a local event loop runs until finished or failed
    // quits it. failure stays empty on success.
    QEventLoop loop;
    QString failure;
    const std::string label = "Downloading " + name.toStdString();
    QObject::connect(&download, &TWebUpdateDownload::progress,
                     [&label](int percent) { ShowProgressValue(label, percent); });
    QObject::connect(&download, &TWebUpdateDownload::finished, &loop, &QEventLoop::quit);
    QObject::connect(&download, &TWebUpdateDownload::failed, [&](const QString& message) {
        failure = message;
        loop.quit();
    });
    // Ctrl+C cancels the download for as long as this object lives, which covers the whole event
    // loop.
    const TInterruptSignals interrupt([&download] { download.Cancel(); });
    download.Start(url, target);
    loop.exec();
    // Ends the progress line whether the download finished or failed, before any error or result
    // is printed.
    EndProgressValue();
    if (!failure.isEmpty()) Fail(QStringLiteral("download failed: ") + failure);

    if (line.Has("--json"))
        PrintJson({{"file", target.toStdString()},
                   {"version", remote.Version.toStdString()},
                   {"bytes", download.ReceivedLength()}});
    else
        std::cout << Visible(target.toStdString()) << "\n";
    return ExitOk;
}

}  // namespace veltramx::cli
