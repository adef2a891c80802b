// Desktop notifications: connection changes and maintenance outcomes, so they are seen
// even when the window is in the background. Freedesktop notifications over D-Bus; where
// no notification service answers, a message box that does not block.
#pragma once

#include <QString>

#include <functional>

namespace veltramx {

// Where notifications go. The default is the session bus's notification service.
class INotificationCentre {
public:
    virtual ~INotificationCentre() = default;
    virtual bool Available() = 0;
    virtual void Present(const QString& name, const QString& title, const QString& body) = 0;
};

// Replaces the centre (tests); nullptr restores the default. Not owned.
void SetNotificationCentre(INotificationCentre* centre);

// Presents one notification; an empty name gets "veltra-" and a fresh identifier. Without
// a centre the body is shown in a non-blocking message box when `showFallback` is set.
void ShowNotification(const QString& name, const QString& title, const QString& body, bool showFallback);
void NotifyUser(const QString& name, const QString& title, const QString& body);
// The maintenance window's variant: the name is used as given, and without a centre the
// title and body always appear in a message box.
void ShowMaintenanceNotification(const QString& title, const QString& body, const QString& name);

}  // namespace veltramx
