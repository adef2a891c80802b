// One running configurator per user: the first instance listens on a local socket,
// a later one sends "show" to it and ends.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace veltramx {

class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // The per-user server name of the configurator.
    static QString DefaultServerName();

    explicit TSingleInstance(QString serverName = DefaultServerName(), QObject* parent = nullptr);

    // True when this process is the first instance and now listens for hand-overs.
    // False when another instance answered: it has been asked to show its window.
    bool TryBecomePrimary();

signals:
    // Another instance asked this one to bring its window to the front.
    void showRequested();

private:
    bool SendShowToRunningInstance();

    QString FServerName;
    QLocalServer FServer;
};

}  // namespace veltramx
