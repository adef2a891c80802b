// One download to a local file, with progress and cancel.
//
// The data goes to a temporary file beside the target, which takes the target's name only when
// the transfer completed with status 200; a failed or cancelled download leaves no file under
// the target's name (an older file there stays as it was). Runs on the owner's thread without
// blocking it.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace veltramx {

class TAtomicFile;

class TWebUpdateDownload : public QObject {
    Q_OBJECT
public:
    // A transfer without progress for this long fails (scaled by the time scale).
    static constexpr int InactivityTimeoutMs = 10000;

    explicit TWebUpdateDownload(QObject* parent = nullptr);
    ~TWebUpdateDownload() override;

    // Starts a transfer; false (and nothing started) while another one runs.
    bool Start(const QString& url, const QString& target);
    // Stops the running transfer; it ends with Failed.
    void Cancel();
    bool IsRunning() const { return FReply != nullptr; }

    qint64 ContentLength() const { return FContentLen; }  // 0 or less: unknown
    qint64 ReceivedLength() const { return FRecvLen; }

    // Progress in percent, 0 when the length is unknown.
    static int ProgressPercent(qint64 received, qint64 expected);

signals:
    void progress(int percent);
    void finished(const QString& target);
    void failed(const QString& message);

private:
    void OnReadyRead();
    void WriteAvailable(QNetworkReply* reply);
    void OnProgress(qint64 received, qint64 expected);
    void OnFinished();
    void Fail(const QString& message);

    QNetworkAccessManager* FManager;
    QNetworkReply* FReply = nullptr;
    std::unique_ptr<TAtomicFile> FFile;
    QString FTarget;
    QString FWriteError;
    bool FCancel = false;
    qint64 FContentLen = 0;
    qint64 FRecvLen = 0;
};

}  // namespace veltramx
