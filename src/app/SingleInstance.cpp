#include "app/SingleInstance.h"

#include "device/TimeScale.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

namespace veltramx {

namespace {

const QByteArray ShowMessage = "show\n";
const QByteArray ShownAnswer = "shown\n";

uid_t PeerUid(qintptr socket) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(static_cast<int>(socket), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return static_cast<uid_t>(-1);
    return credentials.uid;
}

}  // namespace

QString TSingleInstance::DefaultServerName() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath(QStringLiteral("veltramx-instance"));
    return QStringLiteral("VeltraMX-SingleInstance-%1").arg(::getuid());
}

TSingleInstance::TSingleInstance(QString serverName, QObject* parent)
    : QObject(parent), FServerName(std::move(serverName)), FOwnerUid(::getuid()) {
    FServer.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&FServer, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = FServer.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine()) return;
                if (socket->readLine().trimmed() == "show") {
                    emit showRequested();
                    socket->write(ShownAnswer);
                }
                socket->disconnectFromServer();
            });
        }
    });
}

bool TSingleInstance::HandOverToRunningInstance() {
    const QDeadlineTimer deadline(ScaledMs(HandOverTimeoutMs));
    QLocalSocket socket;
    socket.connectToServer(FServerName);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) return false;
    // Someone else's socket under our name is no instance of ours.
    if (PeerUid(socket.socketDescriptor()) != FOwnerUid) return false;
    socket.write(ShowMessage);
    socket.flush();
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) return false;
    return socket.readLine() == ShownAnswer;
}

bool TSingleInstance::TryBecomePrimary() {
    if (HandOverToRunningInstance()) return false;
    if (FServer.listen(FServerName)) return true;
    // Another instance may have started listening just now.
    if (HandOverToRunningInstance()) return false;
    // Nobody answered in time: the socket is left over from a crashed instance or held by
    // one that hangs, and this start takes it over.
    QLocalServer::removeServer(FServerName);
    if (FServer.listen(FServerName)) return true;
    // Without the guard the program still runs, as the only instance it knows of.
    return true;
}

}  // namespace veltramx
