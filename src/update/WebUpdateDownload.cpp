#include "update/WebUpdateDownload.h"

#include "device/TimeScale.h"
#include "profile/FileAccess.h"
#include "update/WebUpdateTexts.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace veltramx {

TWebUpdateDownload::TWebUpdateDownload(QObject* parent) : QObject(parent), FManager(new QNetworkAccessManager(this)) {}

TWebUpdateDownload::~TWebUpdateDownload() {
    if (FReply) {
        FReply->disconnect(this);
        FReply->abort();
    }
}

bool TWebUpdateDownload::Start(const QString& url, const QString& target) {
    if (IsRunning()) return false;
    FTarget = target;
    FWriteError.clear();
    FCancel = false;
    FContentLen = 0;
    FRecvLen = 0;
    try {
        FFile = std::make_unique<TAtomicFile>(QFile::encodeName(target).toStdString());
    } catch (const EFileError& e) {
        const QString error = QString::fromStdString(e.what());
        // Reported after returning, as every other outcome is.
        QMetaObject::invokeMethod(
            this, [this, error] { emit failed(error); }, Qt::QueuedConnection);
        return true;
    }
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(static_cast<int>(ScaledMs(InactivityTimeoutMs)));
    FReply = FManager->get(request);
    connect(FReply, &QNetworkReply::readyRead, this, &TWebUpdateDownload::OnReadyRead);
    connect(FReply, &QNetworkReply::downloadProgress, this, &TWebUpdateDownload::OnProgress);
    connect(FReply, &QNetworkReply::finished, this, &TWebUpdateDownload::OnFinished);
    return true;
}

void TWebUpdateDownload::Cancel() {
    FCancel = true;
    if (FReply) FReply->abort();
}

int TWebUpdateDownload::ProgressPercent(qint64 received, qint64 expected) {
    if (expected <= 0) return 0;
    const double percent = std::round(static_cast<double>(received) * 100.0 / static_cast<double>(expected));
    return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

void TWebUpdateDownload::OnReadyRead() { WriteAvailable(FReply); }

void TWebUpdateDownload::WriteAvailable(QNetworkReply* reply) {
    if (!reply->isOpen()) return;  // aborted
    const QByteArray block = reply->readAll();
    if (!FFile || !FWriteError.isEmpty()) return;
    try {
        FFile->Write(std::string_view(block.constData(), static_cast<std::size_t>(block.size())));
    } catch (const EFileError& e) {
        FWriteError = QString::fromStdString(e.what());
        if (!reply->isFinished()) reply->abort();
    }
}

void TWebUpdateDownload::OnProgress(qint64 received, qint64 expected) {
    FContentLen = expected;
    FRecvLen = received;
    emit progress(ProgressPercent(received, expected));
}

void TWebUpdateDownload::OnFinished() {
    QNetworkReply* reply = FReply;
    FReply = nullptr;
    reply->deleteLater();
    WriteAvailable(reply);

    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : -1;
    const QNetworkReply::NetworkError error = reply->error();
    if (FCancel) return Fail(QStringLiteral("Download cancelled."));
    if (!FWriteError.isEmpty()) return Fail(FWriteError);
    // Errors below the content range are transport failures: the body is incomplete.
    if (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)
        return Fail(reply->errorString());
    if (status != 200) return Fail(UpdateText(TText::txUpdateHttpStatus, status));
    try {
        FFile->Commit();
    } catch (const EFileError& e) {
        return Fail(QString::fromStdString(e.what()));
    }
    FFile.reset();
    emit finished(FTarget);
}

void TWebUpdateDownload::Fail(const QString& message) {
    FFile.reset();  // drops the temporary file
    emit failed(message);
}

}  // namespace veltramx
