/*
 * Downloads one file over HTTP into a TAtomicFile beside the target; the file is committed only
 * after the whole body arrived with status 200. Start opens the file and the request, then
 * OnMetaData, OnReadyRead and OnFinished run on the reply's signals, writing blocks as they arrive
 * and counting them against FMaxBytes. Stop records one reason in FStop and aborts the reply; the
 * abort leads to OnFinished, which turns the reason into the failed message. A single-shot stall
 * timer, restarted on each read, stops a download that receives nothing for the scaled inactivity
 * time.
 */
#include "update/WebUpdateDownload.h"

#include "device/TimeScale.h"
#include "profile/FileAccess.h"
#include "update/WebUpdateTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace veltramx {

TWebUpdateDownload::TWebUpdateDownload(QObject* parent) : QObject(parent), FManager(new QNetworkAccessManager(this)) {
    FStallTimer.setSingleShot(true);
    connect(&FStallTimer, &QTimer::timeout, this, [this] { Stop(TStop::Stalled); });
}

TWebUpdateDownload::~TWebUpdateDownload() {
    // Disconnecting first keeps any signal the abort emits from reaching OnFinished while this
    // object is being destroyed.
    if (FReply) {
        FReply->disconnect(this);
        FReply->abort();
    }
}

bool TWebUpdateDownload::Start(const QString& url, const QString& target) {
    // A second Start while a reply runs is refused without touching any state.
    if (IsRunning()) return false;
    FTarget = target;
    FWriteError.clear();
    FStop = TStop::None;
    FContentLen = 0;
    FRecvLen = 0;
    // Setting -1 ensures the first computed percent, even 0, is emitted.
    FLastPercent = -1;
    // Written beside the target and renamed into place on commit.
    try {
        FFile = std::make_unique<TAtomicFile>(QFile::encodeName(target).toStdString());
    } catch (const EFileError& e) {
        const QString error = QString::fromStdString(e.what());
        // Reported after returning, as every other outcome is.
        QMetaObject::invokeMethod(
            this, [this, error] { emit failed(error); }, Qt::QueuedConnection);
        // True, because this failure is reported by signal, like every other outcome; FReply stays
        // null.
        return true;
    }
    FReply = FManager->get(QNetworkRequest{QUrl(url)});
    // The network layer stops reading from the server while this much waits for us.
    FReply->setReadBufferSize(ReadBufferBytes);
    connect(FReply, &QNetworkReply::metaDataChanged, this, &TWebUpdateDownload::OnMetaData);
    connect(FReply, &QNetworkReply::readyRead, this, &TWebUpdateDownload::OnReadyRead);
    connect(FReply, &QNetworkReply::finished, this, &TWebUpdateDownload::OnFinished);
    // The interval is set here; the argument-less start() in OnReadyRead reuses it.
    FStallTimer.start(static_cast<int>(ScaledMs(InactivityTimeoutMs)));
    return true;
}

void TWebUpdateDownload::Cancel() { Stop(TStop::Cancelled); }

void TWebUpdateDownload::Stop(TStop reason) {
    // Only the first reason counts, and without a reply there is nothing to stop.
    if (!FReply || FStop != TStop::None) return;
    FStop = reason;
    FReply->abort();
}

// For example, 512 of 1024 bytes gives 50; an unknown length (0) gives 0; more than announced is
// clamped to 100.
int TWebUpdateDownload::ProgressPercent(qint64 received, qint64 expected) {
    if (expected <= 0) return 0;
    const double percent = std::round(static_cast<double>(received) * 100.0 / static_cast<double>(expected));
    return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

void TWebUpdateDownload::OnMetaData() {
    const QVariant length = FReply->header(QNetworkRequest::ContentLengthHeader);
    // A missing length counts as 0, which skips the announced-size check and keeps progress at 0.
    FContentLen = length.isValid() ? length.toLongLong() : 0;
    // Refused before any of the body is read.
    if (FContentLen > FMaxBytes) Stop(TStop::TooLarge);
}

void TWebUpdateDownload::OnReadyRead() {
    FStallTimer.start();
    WriteAvailable(FReply);
}

void TWebUpdateDownload::WriteAvailable(QNetworkReply* reply) {
    // After an abort the reply is closed, so nothing more is written.
    if (!reply->isOpen()) return;  // aborted
    while (reply->bytesAvailable() > 0 && FFile && FStop == TStop::None) {
        const QByteArray block = reply->read(ReadBufferBytes);
        if (block.isEmpty()) break;
        FRecvLen += block.size();
        // Counted as it arrives, whatever length the server announced.
        if (FRecvLen > FMaxBytes) return Stop(TStop::TooLarge);
        try {
            FFile->Write(std::string_view(block.constData(), static_cast<std::size_t>(block.size())));
        } catch (const EFileError& e) {
            FWriteError = QString::fromStdString(e.what());
            return Stop(TStop::WriteFailed);
        }
        // Reported as it is written (the network layer's own progress signal is throttled).
        const int percent = ProgressPercent(FRecvLen, FContentLen);
        if (percent != FLastPercent) emit progress(FLastPercent = percent);
    }
}

void TWebUpdateDownload::OnFinished() {
    FStallTimer.stop();
    // FReply is cleared before handling, so Stop finds no reply. deleteLater keeps the object
    // valid for the reads below.
    QNetworkReply* reply = FReply;
    // Writes whatever arrived after the last readyRead.
    WriteAvailable(reply);
    FReply = nullptr;
    reply->deleteLater();

    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : -1;
    const QNetworkReply::NetworkError error = reply->error();
    // A recorded stop reason wins over the network error that the abort itself produces.
    switch (FStop) {
    case TStop::Cancelled: return Fail(TWebUpdateText::tr("Download cancelled."));
    case TStop::Stalled:
        return Fail(TWebUpdateText::tr("Download timed out: no data for %1 seconds.").arg(InactivityTimeoutMs / 1000));
    case TStop::TooLarge: return Fail(TooLargeText());
    case TStop::WriteFailed: return Fail(FWriteError);
    case TStop::None: break;
    }
    // Errors below the content range are transport failures: the body is incomplete.
    if (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)
        return Fail(reply->errorString());
    // A missing status gives -1 and fails, as does any status other than 200; content errors such
    // as access denied end up here too.
    if (status != 200) return Fail(UpdateText(TText::txUpdateHttpStatus, status));
    try {
        FFile->Commit();
    } catch (const EFileError& e) {
        return Fail(QString::fromStdString(e.what()));
    }
    // Reset only after the commit succeeded, so a failed commit goes through Fail, which drops the
    // temporary file.
    FFile.reset();
    emit finished(FTarget);
}

QString TWebUpdateDownload::TooLargeText() const {
    // Whole MiB, rounded down by integer division.
    return TWebUpdateText::tr("Download refused: larger than %1 MiB.").arg(FMaxBytes / (1024 * 1024));
}

void TWebUpdateDownload::Fail(const QString& message) {
    FFile.reset();  // drops the temporary file
    emit failed(message);
}

}  // namespace veltramx
