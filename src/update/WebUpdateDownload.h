// One download to a local file, with progress and cancel.
//
// The data streams to a temporary file beside the target as it arrives, and takes the
// target's name only when the transfer completed with status 200; a failed or cancelled
// download leaves no file under the target's name (an older file there stays as it was).
// Memory stays bounded however fast the network is: the network layer holds at most
// ReadBufferBytes before it stops reading from the server. A transfer larger than the
// size limit, or one that stalls, fails with its own reason. Runs on the owner's thread
// without blocking it.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace veltramx {

class TAtomicFile;

class TWebUpdateDownload : public QObject {
    Q_OBJECT
public:
    // A transfer without data for this long fails as timed out (scaled by the time scale).
    static constexpr int InactivityTimeoutMs = 10000;
    // Installers and firmware packages are far smaller; a bigger answer is refused.
    static constexpr qint64 DefaultMaxBytes = 1024ll * 1024 * 1024;
    static constexpr qint64 ReadBufferBytes = 1024 * 1024;

    explicit TWebUpdateDownload(QObject* parent = nullptr);
    ~TWebUpdateDownload() override;

    void SetMaxBytes(qint64 bytes) { FMaxBytes = bytes; }

    // Starts a transfer; false (and nothing started) while another one runs.
    bool Start(const QString& url, const QString& target);
    // Stops the running transfer; it ends with failed ("Download cancelled.").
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
    enum class TStop { None, Cancelled, Stalled, TooLarge, WriteFailed };

    void OnReadyRead();
    void WriteAvailable(QNetworkReply* reply);
    void OnMetaData();
    void OnFinished();
    void Stop(TStop reason);
    void Fail(const QString& message);
    QString TooLargeText() const;

    QNetworkAccessManager* FManager;
    QNetworkReply* FReply = nullptr;
    std::unique_ptr<TAtomicFile> FFile;
    QTimer FStallTimer;
    QString FTarget;
    QString FWriteError;
    TStop FStop = TStop::None;
    qint64 FMaxBytes = DefaultMaxBytes;
    qint64 FContentLen = 0;
    qint64 FRecvLen = 0;
    int FLastPercent = -1;
};

}  // namespace veltramx
