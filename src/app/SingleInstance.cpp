#include "app/SingleInstance.h"

#include <unistd.h>
#include <QLocalSocket>

namespace veltramx {

namespace {
constexpr int HandOverTimeoutMs = 1000;
const QByteArray ShowMessage = "show\n";
}  // namespace

QString TSingleInstance::DefaultServerName() { return QStringLiteral("VeltraMX-SingleInstance-%1").arg(getuid()); }

TSingleInstance::TSingleInstance(QString serverName, QObject* parent)
    : QObject(parent), FServerName(std::move(serverName)) {
    FServer.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&FServer, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = FServer.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->canReadLine() && socket->readLine().trimmed() == "show") emit showRequested();
                socket->disconnectFromServer();
            });
        }
    });
}

bool TSingleInstance::SendShowToRunningInstance() {
    QLocalSocket socket;
    socket.connectToServer(FServerName);
    if (!socket.waitForConnected(HandOverTimeoutMs)) return false;
    socket.write(ShowMessage);
    socket.waitForBytesWritten(HandOverTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

bool TSingleInstance::TryBecomePrimary() {
    if (SendShowToRunningInstance()) return false;
    if (FServer.listen(FServerName)) return true;
    // Another instance may have started listening just now.
    if (SendShowToRunningInstance()) return false;
    // Nobody answered, so the socket file is left over from a crashed instance.
    QLocalServer::removeServer(FServerName);
    if (FServer.listen(FServerName)) return true;
    // Without the guard the program still runs, as the only instance it knows of.
    return true;
}

}  // namespace veltramx
