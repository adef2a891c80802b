#include "update/WebUpdateHttp.h"

#include "device/TimeScale.h"
#include "update/WebUpdateTexts.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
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
// How often a running request looks at its cancel token.
constexpr int CancelPollMs = 20;

enum class TVerb { Get, Head };

THttpAnswer Request(TVerb verb, const QString& url, int timeoutMs, const TCancelToken& cancel) {
    THttpAnswer answer;
    if (cancel && *cancel) return answer;
    QNetworkAccessManager manager;
    const QNetworkRequest request{QUrl(url)};
    QNetworkReply* reply = verb == TVerb::Head ? manager.head(request) : manager.get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > MaxVersionFileBytes) reply->abort();
    });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A deadline for the whole request, not for silence: a server that trickles its answer
    // byte by byte must not hold the check (and the program's end) for ever.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline.start(static_cast<int>(ScaledMs(timeoutMs)));
    QTimer cancelPoll;
    QObject::connect(&cancelPoll, &QTimer::timeout, reply, [reply, &cancel] {
        if (*cancel) reply->abort();
    });
    if (cancel) cancelPoll.start(CancelPollMs);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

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

QString HttpGetText(const QString& url, int timeoutMs, const TCancelToken& cancel) {
    const THttpAnswer answer = Request(TVerb::Get, url, timeoutMs, cancel);
    if (answer.Status != 200)
        throw std::runtime_error(TWebUpdateText::tr("HTTP %1 while GET %2").arg(answer.Status).arg(url).toStdString());
    return QString::fromUtf8(answer.Body);
}

bool TryHttpGetText(const QString& url, QString& text, int timeoutMs, const TCancelToken& cancel) {
    try {
        text = HttpGetText(url, timeoutMs, cancel);
        return true;
    } catch (const std::exception&) {
        text.clear();
        return false;
    }
}

bool UrlExists(const QString& url, int timeoutMs, const TCancelToken& cancel) {
    const THttpAnswer answer = Request(TVerb::Head, url, timeoutMs, cancel);
    return answer.Status >= 200 && answer.Status <= 399;
}

}  // namespace veltramx
