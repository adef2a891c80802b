#include "update/WebUpdateHttp.h"

#include "device/TimeScale.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <stdexcept>

namespace veltramx {
namespace {

struct THttpAnswer {
    int Status = -1;  // -1: no HTTP answer at all
    QByteArray Body;
};

// Version files are a few hundred bytes; a server sending more is not answering our question.
constexpr qint64 MaxVersionFileBytes = 1 << 20;

enum class TVerb { Get, Head };

THttpAnswer Request(TVerb verb, const QString& url, int timeoutMs) {
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    // Without progress for this long the request is aborted; covers connecting and answering.
    request.setTransferTimeout(static_cast<int>(ScaledMs(timeoutMs)));
    QNetworkReply* reply = verb == TVerb::Head ? manager.head(request) : manager.get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > MaxVersionFileBytes) reply->abort();
    });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

    THttpAnswer answer;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) answer.Status = status.toInt();
    // A transfer cut short is no answer, whatever the headers said.
    if (reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied)
        answer.Status = -1;
    if (reply->isOpen()) answer.Body = reply->readAll();
    delete reply;
    return answer;
}

}  // namespace

QString HttpGetText(const QString& url, int timeoutMs) {
    const THttpAnswer answer = Request(TVerb::Get, url, timeoutMs);
    if (answer.Status != 200)
        throw std::runtime_error(QStringLiteral("HTTP %1 while GET %2").arg(answer.Status).arg(url).toStdString());
    return QString::fromUtf8(answer.Body);
}

bool TryHttpGetText(const QString& url, QString& text, int timeoutMs) {
    try {
        text = HttpGetText(url, timeoutMs);
        return true;
    } catch (const std::exception&) {
        text.clear();
        return false;
    }
}

bool UrlExists(const QString& url, int timeoutMs) {
    const THttpAnswer answer = Request(TVerb::Head, url, timeoutMs);
    return answer.Status >= 200 && answer.Status <= 399;
}

}  // namespace veltramx
