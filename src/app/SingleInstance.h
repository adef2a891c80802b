// One running configurator per user: the first instance listens on a local socket,
// a later one sends "show" to it and ends once the first has answered.
//
// The socket lives in $XDG_RUNTIME_DIR, which only its user can enter. Where that is not
// set it lies in the shared temporary folder, so a later start hands over only to an
// instance of the same user (the peer's credentials of the socket). An instance that
// does not answer within a second (scaled by the time scale) is not handed over to: the
// new start takes the socket over and becomes the window.
#pragma once

#include <sys/types.h>

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace veltramx {

class TSingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr int HandOverTimeoutMs = 1000;

    // $XDG_RUNTIME_DIR/veltramx-instance, or "VeltraMX-SingleInstance-<uid>" in the
    // temporary folder where XDG_RUNTIME_DIR is not set.
    static QString DefaultServerName();

    explicit TSingleInstance(QString serverName = DefaultServerName(), QObject* parent = nullptr);

    // True when this process is the first instance and now listens for hand-overs (or
    // cannot listen and runs as the only instance it knows of). False when another
    // instance of the user answered: it has been asked to show its window.
    bool TryBecomePrimary();

    // The user whose instance may be handed over to: the process's own, unless a test
    // names another.
    void SetOwnerUid(uid_t uid) { FOwnerUid = uid; }

signals:
    // Another instance asked this one to bring its window to the front.
    void showRequested();

private:
    bool HandOverToRunningInstance();

    QString FServerName;
    // A child, so that it moves along when the instance is moved to another thread.
    QLocalServer FServer{this};
    uid_t FOwnerUid;
};

}  // namespace veltramx
