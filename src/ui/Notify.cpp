/*
 * Sends notifications to a replaceable centre, by default one that calls the freedesktop Notify
 * method on the session bus. When the centre reports itself unavailable, a non-modal message box
 * is shown instead. The D-Bus centre remembers the identifier the service returned for each name
 * and passes it back as the identifier to replace, so notifications with the same name replace one
 * another.
 */
#include "ui/Notify.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QHash>
#include <QMessageBox>
#include <QUuid>
#include <QVariantMap>

namespace veltramx {

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");

// A notification with a name shown before replaces the earlier one, as the platform
// handles repeated identifiers.
class TDBusNotificationCentre : public INotificationCentre {
public:
    bool Available() override {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) return false;
        QDBusConnectionInterface* names = bus.interface();
        // A service that is not running but can be started on demand counts as available when it
        // appears among the activatable names.
        if (names->isServiceRegistered(Service)) return true;
        const QDBusReply<QStringList> activatable = names->call(QStringLiteral("ListActivatableNames"));
        return activatable.isValid() && activatable.value().contains(Service);
    }

    void Present(const QString& name, const QString& title, const QString& body) override {
        QDBusInterface notifications(Service, QStringLiteral("/org/freedesktop/Notifications"), Service,
                                     QDBusConnection::sessionBus());
        // 0 for a name with no recorded reply yet, which asks the service for a new notification.
        const uint replaces = FIds.value(name, 0);
        const QDBusPendingCall call = notifications.asyncCall(
            QStringLiteral("Notify"), QStringLiteral("Veltra MX"), replaces, QStringLiteral("input-gaming"), title,
            body, QStringList(), QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("veltramx")}}, -1);
        // Parented to the application object so it outlives this call. The reply arrives later,
        // and only a valid one records the identifier.
        auto* watcher = new QDBusPendingCallWatcher(call, qApp);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [this, name](QDBusPendingCallWatcher* w) {
            const QDBusPendingReply<uint> reply = *w;
            if (reply.isValid()) FIds.insert(name, reply.value());
            w->deleteLater();
        });
    }

private:
    QHash<QString, uint> FIds;
};

INotificationCentre* Override = nullptr;

INotificationCentre& Centre() {
    static TDBusNotificationCentre dbus;
    // The override, once set, takes precedence over the D-Bus centre until it is reset to nullptr.
    return Override ? *Override : dbus;
}

void ShowMessageBox(const QString& text) {
    auto* box =
        new QMessageBox(QMessageBox::Information, QString(), text, QMessageBox::Ok, QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

}  // namespace

void SetNotificationCentre(INotificationCentre* centre) { Override = centre; }

void ShowNotification(const QString& name, const QString& title, const QString& body, bool showFallback) {
    INotificationCentre& centre = Centre();
    if (!centre.Available()) {
        if (showFallback) ShowMessageBox(body);
        return;
    }
    // A fresh random identifier for each unnamed call means an unnamed notification never replaces
    // another.
    const QString shownName =
        name.isEmpty() ? QStringLiteral("veltra-") + QUuid::createUuid().toString(QUuid::WithBraces).toUpper() : name;
    centre.Present(shownName, title, body);
}

void NotifyUser(const QString& name, const QString& title, const QString& body) {
    ShowNotification(name, title, body, true);
}

void ShowMaintenanceNotification(const QString& title, const QString& body, const QString& name) {
    INotificationCentre& centre = Centre();
    if (!centre.Available()) {
        ShowMessageBox(title + QStringLiteral("\r\n") + body);
        return;
    }
    // An empty name is passed on unchanged. Once one reply is recorded, unnamed maintenance
    // notifications therefore replace each other.
    centre.Present(name, title, body);
}

}  // namespace veltramx
