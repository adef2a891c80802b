/*
 * Serves canned HTTP answers on a loopback port from a QTcpServer that lives on its own thread.
 * The constructor blocks until the server listens, so the port is known before any URL is built.
 * Serve and Requests are called from the test thread while Answer runs on the server thread, so
 * both touch the routes and the request log only under FMutex. Each connection gets one answer,
 * shaped by its TRoute: silent, held open, trickled, generated or sent whole. Stopping the thread
 * deletes the server, and with it every socket parented to it.
 */
#include "support/WebUpdateTestServer.h"

#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace veltramx::test {
namespace {

QByteArray ReasonPhrase(int status) {
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    // Any status without its own phrase still gets a well-formed status line.
    default: return "Status";
    }
}

}  // namespace

TWebUpdateTestServer::TWebUpdateTestServer() {
    FServer = new QTcpServer;
    FServer->moveToThread(&FThread);
    // Deletion happens on the server's own thread once its loop has finished, and the parented
    // sockets go with it.
    QObject::connect(&FThread, &QThread::finished, FServer, &QObject::deleteLater);
    FThread.start();
    QMetaObject::invokeMethod(
        FServer,
        [this] {
            // Port 0 lets the system pick a free port, so tests running side by side do not
            // collide.
            FServer->listen(QHostAddress::LocalHost, 0);
            FPort = FServer->serverPort();
            QObject::connect(FServer, &QTcpServer::newConnection, FServer, [this] {
                // Drains every connection that is pending, since one signal can stand for several.
                while (QTcpSocket* socket = FServer->nextPendingConnection()) {
                    socket->setParent(FServer);
                    // With the socket as context, the lambda runs on the server thread and is
                    // dropped when the socket is deleted.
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
    // Nothing is answered until the blank line ends the headers, and data arriving after the
    // answer is ignored, so each connection gets at most one answer.
    if (!head.contains("\r\n\r\n") || socket->property("answered").toBool()) return;
    socket->setProperty("answered", true);

    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QByteArray verb = requestLine.value(0);
    // "GET /downloads/a HTTP/1.1" gives the verb "GET" and the path "downloads/a"; a query string
    // stays part of the path and will not match a route registered without it.
    const QString path = QString::fromUtf8(requestLine.value(1)).mid(1);
    TRoute route{404, "not found"};
    {
        QMutexLocker lock(&FMutex);
        // Logged before the route lookup, so unknown paths and silent routes appear in Requests
        // too.
        FRequests << QString::fromUtf8(verb) + QLatin1Char(' ') + QLatin1Char('/') + path;
        route = FRoutes.value(path, route);
    }
    // No answer and no disconnect: the connection stays open until the client gives up.
    if (route.Silent) return;

    const qint64 length = route.GeneratedBytes >= 0 ? route.GeneratedBytes : route.Body.size();
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(route.Status) + ' ' + ReasonPhrase(route.Status) + "\r\n";
    if (route.SendLength) answer += "Content-Length: " + QByteArray::number(length) + "\r\n";
    answer += "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
    socket->write(answer);
    // A HEAD answer carries the same Content-Length as the GET would, but no body.
    if (verb == "HEAD") return socket->disconnectFromHost();
    // Only one body mode applies, in this order: GeneratedBytes, then TrickleMs, then
    // HoldAfterBytes, then the plain body.
    if (route.GeneratedBytes >= 0) return Generate(socket, route.GeneratedBytes);
    if (route.TrickleMs > 0) return Trickle(socket, route.Body, route.TrickleMs);
    // With HoldAfterBytes 0 only the headers go out before the connection is held open.
    socket->write(route.HoldAfterBytes >= 0 ? route.Body.left(route.HoldAfterBytes) : route.Body);
    if (route.HoldAfterBytes < 0) socket->disconnectFromHost();
}

void TWebUpdateTestServer::Trickle(QTcpSocket* socket, const QByteArray& body, int intervalMs) {
    // Parented to the socket, the timer dies with it, even if the client leaves first.
    auto* timer = new QTimer(socket);
    // Shared so that every copy of the lambda advances the same counter.
    auto sent = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent] {
        // The disconnect comes one tick after the last byte: a 3-byte body at 10 ms sends at 10,
        // 20 and 30 ms and closes at 40 ms; an empty body closes at the first tick.
        if (*sent == body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
    });
    timer->start(intervalMs);
}

void TWebUpdateTestServer::Generate(QTcpSocket* socket, qint64 bytes) {
    // Topped up whenever the connection has taken what was queued, never far ahead of it.
    static constexpr qint64 Chunk = 64 * 1024, Ahead = 1024 * 1024;
    const QByteArray block(Chunk, 'G');
    auto left = std::make_shared<qint64>(bytes);
    const auto topUp = [socket, block, left] {
        // Queues 64 KiB chunks until 1 MiB is waiting or nothing is left; 200000 bytes go out as
        // three full chunks and one of 3392 bytes, all queued at once.
        while (*left > 0 && socket->bytesToWrite() < Ahead) {
            const qint64 n = std::min<qint64>(*left, Chunk);
            socket->write(block.constData(), n);
            *left -= n;
        }
        // The disconnect waits until the queue is empty, including the headers, so the first call
        // with 0 bytes left leaves the close to a later bytesWritten.
        if (*left == 0 && socket->bytesToWrite() == 0) socket->disconnectFromHost();
    };
    // Each bytesWritten signal tops the queue up again, so memory stays bounded however large the
    // body is.
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
    topUp();
}

}  // namespace veltramx::test
