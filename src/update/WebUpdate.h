// The web update flow behind the update status window: check the server for a newer
// installer, then for newer firmware, and download what is newer with progress.
//
// Widget-free. The window shows Status(), the progress bar (ProgressVisible(), ProgressValue())
// and a close button, forwards its close to FormClose(), and shows itself on ShowRequested.
// Checks run on worker threads; every state change happens on the owner's thread.
#pragma once

#include "update/WebUpdateChecker.h"
#include "update/WebUpdateDownload.h"
#include "update/WebUpdateStartupCheck.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

namespace veltramx {

enum class TStartMode { smAuto, smAppOnly, smFirmwareOnly };

class TWebUpdate : public QObject {
    Q_OBJECT
public:
    // Opens the downloaded installer; true when it was started.
    using TInstallerLauncher = std::function<bool(const QString& path)>;

    explicit TWebUpdate(TWebUpdateLocations locations, QObject* parent = nullptr);
    ~TWebUpdate() override;  // ends running checks at once and waits for their tasks

    // The check functions and the current versions (CurrentAppVersion, CurrentFwFileStamp ...).
    // Flows started later use the values set here.
    TUpdateChecker& Checker() { return FChecker; }
    const TUpdateChecker& Checker() const { return FChecker; }

    // Start a flow in the given mode and ask the window to show. While a flow runs, no second
    // one starts: the window is shown with the running flow's state.
    void ExecuteAppOnly();
    void ExecuteFirmwareOnly();
    // Starts the flow of StartMode() unless one is running.
    void FormShow();
    // The window closed: a running download stops at once (it does not count as finished),
    // and so do the running check's requests; the flow then ends without starting a download.
    void FormClose();

    // The start-up check, on a worker; ends with StartupCheckDone. `deviceBuildTime` is the
    // device's build time text as last read (empty when no device was read); when it can be
    // read it becomes the checker's CurrentFwFileStamp.
    void StartStartupCheck(const QString& deviceBuildTime);

    TStartMode StartMode() const { return FStartMode; }
    bool IsBusy() const { return FPhase != TPhase::Idle; }
    QString Status() const { return FStatus; }
    bool ProgressVisible() const { return FProgressVisible; }
    int ProgressValue() const { return FProgressValue; }
    bool DownloadIsApp() const { return FDownloadIsApp; }
    QString DownloadTarget() const { return FDownloadTarget; }
    qint64 ContentLength() const { return FDownload.ContentLength(); }
    qint64 ReceivedLength() const { return FDownload.ReceivedLength(); }

    // Replaces the desktop opener (tests).
    void SetInstallerLauncher(TInstallerLauncher launcher) { FLaunchInstaller = std::move(launcher); }

signals:
    void showRequested();
    void statusChanged(const QString& status);
    void progressChanged(bool visible, int percent);
    // The installer was started: the application should end now so it can be replaced.
    void quitRequested();
    // The flow came to rest (final status shown, or download finished or failed).
    void flowEnded();
    void startupCheckDone(const veltramx::TStartupUpdateOffer& offer);

private:
    enum class TPhase { Idle, Checking, Downloading };

    void Execute(TStartMode mode);
    void CheckApp();
    void CheckFirmware();
    void OnAppChecked(bool found, const QString& url);
    void OnFirmwareChecked(bool found, const QString& url);
    void StartDownload(const QString& url, const QString& folder, bool isApp);
    void DownloadFinished(const QString& target);
    void DownloadFailed(const QString& message);
    void LaunchInstaller(const QString& path);
    void EndFlow();
    void SetStatus(const QString& status);
    void ShowProgress(bool visible);
    void SetProgress(int percent);
    // The checker for a new task: its requests end once `token` is set.
    TUpdateChecker CheckerForTask(const TCancelToken& token) const;
    // Runs `check` on a worker with a copy of the checker, then `done` on this object's thread.
    void RunCheck(std::function<bool(const TUpdateChecker&, QString&)> check,
                  void (TWebUpdate::*done)(bool, const QString&));

    TUpdateChecker FChecker;
    std::shared_ptr<std::atomic<bool>> FCancelChecks;        // the running flow's; set when the window closes
    std::shared_ptr<std::atomic<bool>> FCancelStartupCheck;  // set when this object goes
    TWebUpdateDownload FDownload;
    QThreadPool FPool;
    TInstallerLauncher FLaunchInstaller;
    TStartMode FStartMode = TStartMode::smAuto;
    TPhase FPhase = TPhase::Idle;
    bool FCancel = false;
    bool FDownloadIsApp = false;
    QString FDownloadTarget;
    QString FStatus;
    bool FProgressVisible = false;
    int FProgressValue = 0;
};

}  // namespace veltramx
