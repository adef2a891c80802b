/*
 * Runs one update flow on the owner's thread. FormShow starts an app or firmware check, and
 * RunCheck hands it to a worker in FPool; the result comes back as a queued call into OnAppChecked
 * or OnFirmwareChecked. An app check that finds nothing goes on to the firmware check. A find
 * starts FDownload, whose finished or failed signal ends the flow in EndFlow, which sets FPhase
 * back to Idle. FPhase keeps a second flow from starting. FCancel and the shared FCancelChecks
 * token carry a window close into the running check. The start-up check runs apart from the flow,
 * with its own token.
 */
#include "update/WebUpdate.h"

#include "device/DeviceSysInfo.h"
#include "update/WebUpdateTexts.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace veltramx {

TWebUpdate::TWebUpdate(TWebUpdateLocations locations, QObject* parent)
    : QObject(parent)
    , FChecker(std::move(locations))
    , FCancelChecks(std::make_shared<std::atomic<bool>>(false))
    , FCancelStartupCheck(std::make_shared<std::atomic<bool>>(false))
    , FLaunchInstaller([](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }) {
    // FDownload is a member, so these connections end with this object; a download reports only
    // through these three signals.
    connect(&FDownload, &TWebUpdateDownload::progress, this, &TWebUpdate::SetProgress);
    connect(&FDownload, &TWebUpdateDownload::finished, this, &TWebUpdate::DownloadFinished);
    connect(&FDownload, &TWebUpdateDownload::failed, this, &TWebUpdate::DownloadFailed);
}

TWebUpdate::~TWebUpdate() {
    // Checks hold a pointer to this object until they have queued their result; their
    // requests end at once, so the program does not linger after its window has gone.
    *FCancelChecks = true;
    *FCancelStartupCheck = true;
    // Pool tasks capture this, so the destructor waits for every queued or running task to return
    // before the members are destroyed.
    FPool.waitForDone();
}

TUpdateChecker TWebUpdate::CheckerForTask(const TCancelToken& token) const {
    // The worker gets its own copy, holding the current versions and stamps set through Checker();
    // only its token differs from FChecker.
    TUpdateChecker checker = FChecker;
    checker.SetCancelToken(token);
    return checker;
}

void TWebUpdate::ExecuteAppOnly() { Execute(TStartMode::smAppOnly); }

void TWebUpdate::ExecuteFirmwareOnly() { Execute(TStartMode::smFirmwareOnly); }

void TWebUpdate::Execute(TStartMode mode) {
    // While busy, the running flow keeps its mode; for example, ExecuteFirmwareOnly during an app
    // check only shows the window.
    if (!IsBusy()) FStartMode = mode;
    emit showRequested();
    FormShow();
}

void TWebUpdate::FormShow() {
    // After a close and a reopen during a check, FCancel is cleared again, so the queued result
    // reaches RunCheck's handler with its token set and FCancel false, and the check restarts.
    if (IsBusy()) {
        // The window is open again: a running check may go on to its download.
        if (FPhase == TPhase::Checking) FCancel = false;
        return;
    }
    // A close earlier on may have left FCancel set; a fresh flow must not inherit it.
    FCancel = false;
    // A new token: the requests of a check that a closed window ended stay ended.
    FCancelChecks = std::make_shared<std::atomic<bool>>(false);
    FPhase = TPhase::Checking;
    ShowProgress(false);
    // smAuto and smAppOnly take the same path here: the app check, then the firmware check if no
    // installer is found.
    if (FStartMode == TStartMode::smFirmwareOnly) {
        SetStatus(UpdateText(TText::txUpdateCheckingFirmware));
        CheckFirmware();
    } else {
        SetStatus(UpdateText(TText::txUpdateCheckingApp));
        CheckApp();
    }
}

// FCancel makes the next check result end the flow instead of downloading. The token shortens the
// check's requests. A cancelled download comes back through failed, which ends the flow.
void TWebUpdate::FormClose() {
    FCancel = true;
    *FCancelChecks = true;
    if (FPhase == TPhase::Downloading) FDownload.Cancel();
}

void TWebUpdate::StartStartupCheck(const QString& deviceBuildTime) {
    QDateTime buildTime;
    const bool deviceTimeKnown = TryParseBuildTime(deviceBuildTime, buildTime);
    // Only a readable build time replaces the stamp; an empty or unparsable text keeps the
    // previous one. It is written into FChecker, so later flows compare against it too.
    if (deviceTimeKnown) FChecker.CurrentFwFileStamp = buildTime;
    // Only the destructor sets FCancelStartupCheck, so closing the update window does not end this
    // check. The checker is copied here, on the owner's thread.
    FPool.start([this, checker = CheckerForTask(FCancelStartupCheck), deviceTimeKnown] {
        const TStartupUpdateOffer offer = CheckForUpdatesAtStartup(checker, deviceTimeKnown);
        QMetaObject::invokeMethod(
            this, [this, offer] { emit startupCheckDone(offer); }, Qt::QueuedConnection);
    });
}

void TWebUpdate::RunCheck(std::function<bool(const TUpdateChecker&, QString&)> check,
                          void (TWebUpdate::*done)(bool, const QString&)) {
    // The token is captured by value because FormShow swaps in a new flag. A later flow therefore
    // cannot un-cancel this check, and the handler can still tell whether this check's requests
    // were ended.
    const std::shared_ptr<const std::atomic<bool>> token = FCancelChecks;
    FPool.start([this, checker = CheckerForTask(token), token, check = std::move(check), done] {
        QString url;
        const bool found = check(checker, url);
        QMetaObject::invokeMethod(
            this,
            [this, token, done, found, url] {
                // The window closed during the check and is open again: what the ended
                // requests said is no answer, so the check starts over.
                if (*token && !FCancel) {
                    // Idle must come first, because FormShow returns early while busy.
                    FPhase = TPhase::Idle;
                    FormShow();
                    return;
                }
                (this->*done)(found, url);
            },
            Qt::QueuedConnection);
    });
}

void TWebUpdate::CheckApp() {
    RunCheck([](const TUpdateChecker& checker, QString& url) { return checker.HasNewAppFromLocal(url); },
             &TWebUpdate::OnAppChecked);
}

void TWebUpdate::CheckFirmware() {
    RunCheck([](const TUpdateChecker& checker, QString& url) { return checker.HasNewFirmwareFromLocal(url); },
             &TWebUpdate::OnFirmwareChecked);
}

void TWebUpdate::OnAppChecked(bool found, const QString& url) {
    // FCancel is tested before the result, so a window closed during the check never starts a
    // download.
    if (FCancel) return EndFlow();
    // A found app.ver that names no file gives an empty url; it counts as nothing found and goes
    // on to the firmware check.
    if (found && !url.isEmpty()) {
        SetStatus(UpdateText(TText::txUpdateAppFound));
        StartDownload(url, FChecker.Locations().DownloadFolder, true);
        return;
    }
    SetStatus(UpdateText(TText::txUpdateNoAppCheckingFirmware));
    CheckFirmware();
}

void TWebUpdate::OnFirmwareChecked(bool found, const QString& url) {
    if (FCancel) return EndFlow();
    if (found && !url.isEmpty()) {
        SetStatus(UpdateText(TText::txUpdateFirmwareFound));
        StartDownload(url, FChecker.Locations().FirmwareFolder, false);
        return;
    }
    SetStatus(UpdateText(TText::txUpdateNoUpdates));
    EndFlow();
}

void TWebUpdate::StartDownload(const QString& url, const QString& folder, bool isApp) {
    QString name;
    QString error;
    // Both early failures go through DownloadFailed, which shows the reason and ends the flow
    // while the phase is still Checking.
    if (!LocalFileNameFromUrl(url, name, error)) return DownloadFailed(error);
    if (!QDir().mkpath(folder)) return DownloadFailed(TWebUpdateText::tr("Cannot create folder %1").arg(folder));
    // The phase becomes Downloading only once the download is really starting, so FormClose
    // cancels FDownload only then.
    FPhase = TPhase::Downloading;
    FDownloadIsApp = isApp;
    FDownloadTarget = QDir(folder).filePath(name);
    ShowProgress(true);
    // Resets the bar from any earlier download before the first progress signal.
    SetProgress(0);
    FDownload.Start(url, FDownloadTarget);
}

void TWebUpdate::DownloadFinished(const QString& target) {
    ShowProgress(false);
    if (FDownloadIsApp) {
        SetStatus(UpdateText(TText::txUpdateLaunchingInstaller));
        // quitRequested may be emitted here; flowEnded still follows.
        LaunchInstaller(target);
    } else {
        // The package was written straight into the firmware folder.
        SetStatus(UpdateText(TText::txUpdateFirmwareSaved, QDir::toNativeSeparators(target)));
    }
    EndFlow();
}

void TWebUpdate::DownloadFailed(const QString& message) {
    ShowProgress(false);
    SetStatus(UpdateText(TText::txUpdateDownloadFailed, message));
    EndFlow();
}

void TWebUpdate::LaunchInstaller(const QString& path) {
    // An empty launcher counts as a failed launch.
    if (FLaunchInstaller && FLaunchInstaller(path)) {
        emit quitRequested();
        return;
    }
    SetStatus(TWebUpdateText::tr("Could not launch installer."));
}

void TWebUpdate::EndFlow() {
    FPhase = TPhase::Idle;
    emit flowEnded();
}

void TWebUpdate::SetStatus(const QString& status) {
    FStatus = status;
    emit statusChanged(status);
}

void TWebUpdate::ShowProgress(bool visible) {
    FProgressVisible = visible;
    emit progressChanged(FProgressVisible, FProgressValue);
}

// Each progress signal carries both values, so a listener can redraw the bar from any one of them.
void TWebUpdate::SetProgress(int percent) {
    FProgressValue = percent;
    emit progressChanged(FProgressVisible, FProgressValue);
}

}  // namespace veltramx
