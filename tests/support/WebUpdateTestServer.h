// A tiny HTTP/1.1 server on 127.0.0.1 for the web update tests. It runs on its own thread,
// so tests may make blocking requests from the main thread.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

class QTcpServer;
class QTcpSocket;

namespace veltramx::test {

struct TRoute {
    int Status = 200;
    QByteArray Body;
    // Send nothing at all (the client must give up on its own).
    bool Silent = false;
    // Send the headers and this many body bytes, then hold the connection open.
    qint64 HoldAfterBytes = -1;
    // Send the body one byte every this many milliseconds.
    int TrickleMs = 0;
    // Instead of Body: this many bytes made up as the connection takes them, so a huge body
    // costs the server no memory.
    qint64 GeneratedBytes = -1;
    // Without Content-Length: the end of the connection ends the body.
    bool SendLength = true;
};

class TWebUpdateTestServer {
public:
    TWebUpdateTestServer();
    ~TWebUpdateTestServer();

    // "http://127.0.0.1:<port>/"
    QString BaseUrl() const;
    // The server's address of a path ("downloads/app/vel_mx/app.ver").
    QString Url(const QString& path) const { return BaseUrl() + path; }

    // Paths are given without the leading "/"; unknown paths answer 404.
    void Serve(const QString& path, TRoute route);
    void Serve(const QString& path, const QByteArray& body) { Serve(path, TRoute{200, body}); }
    // "GET /path" or "HEAD /path", in arrival order.
    QStringList Requests() const;

private:
    void Answer(QTcpSocket* socket);
    static void Trickle(QTcpSocket* socket, const QByteArray& body, int intervalMs);
    static void Generate(QTcpSocket* socket, qint64 bytes);

    QThread FThread;
    QTcpServer* FServer = nullptr;
    quint16 FPort = 0;
    mutable QMutex FMutex;
    QHash<QString, TRoute> FRoutes;
    QStringList FRequests;
};

}  // namespace veltramx::test
