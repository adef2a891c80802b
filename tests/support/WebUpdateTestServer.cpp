#include "support/WebUpdateTestServer.h"

#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>

namespace veltramx::test {
namespace {

QByteArray ReasonPhrase(int status) {
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

}  // namespace

TWebUpdateTestServer::TWebUpdateTestServer() {
    FServer = new QTcpServer;
    FServer->moveToThread(&FThread);
    QObject::connect(&FThread, &QThread::finished, FServer, &QObject::deleteLater);
    FThread.start();
    QMetaObject::invokeMethod(
        FServer,
        [this] {
            FServer->listen(QHostAddress::LocalHost, 0);
            FPort = FServer->serverPort();
            QObject::connect(FServer, &QTcpServer::newConnection, FServer, [this] {
                while (QTcpSocket* socket = FServer->nextPendingConnection()) {
                    socket->setParent(FServer);
                    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
                }
            });
        },
        Qt::BlockingQueuedConnection);
}

TWebUpdateTestServer::~TWebUpdateTestServer() {
    FThread.quit();
    FThread.wait();
}

QString TWebUpdateTestServer::BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(FPort); }

void TWebUpdateTestServer::Serve(const QString& path, TRoute route) {
    QMutexLocker lock(&FMutex);
    FRoutes.insert(path, std::move(route));
}

QStringList TWebUpdateTestServer::Requests() const {
    QMutexLocker lock(&FMutex);
    return FRequests;
}

void TWebUpdateTestServer::Answer(QTcpSocket* socket) {
    // One request per connection: gather the head, answer, close (unless told to hold).
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    if (!head.contains("\r\n\r\n") || socket->property("answered").toBool()) return;
    socket->setProperty("answered", true);

    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QByteArray verb = requestLine.value(0);
    const QString path = QString::fromUtf8(requestLine.value(1)).mid(1);
    TRoute route{404, "not found"};
    {
        QMutexLocker lock(&FMutex);
        FRequests << QString::fromUtf8(verb) + QLatin1Char(' ') + QLatin1Char('/') + path;
        route = FRoutes.value(path, route);
    }
    if (route.Silent) return;

    QByteArray answer = "HTTP/1.1 " + QByteArray::number(route.Status) + ' ' + ReasonPhrase(route.Status) + "\r\n" +
                        "Content-Length: " + QByteArray::number(route.Body.size()) + "\r\n" +
                        "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
    if (verb != "HEAD") answer += route.HoldAfterBytes >= 0 ? route.Body.left(route.HoldAfterBytes) : route.Body;
    socket->write(answer);
    if (route.HoldAfterBytes < 0 || verb == "HEAD") socket->disconnectFromHost();
}

}  // namespace veltramx::test
