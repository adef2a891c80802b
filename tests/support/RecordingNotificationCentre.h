// A notification centre that records what the program would show on the desktop.
// Header only, so the support library stays free of the widgets.
#pragma once

#include "ui/Notify.h"

#include <QStringList>

namespace veltramx::test {

class TRecordingNotificationCentre : public INotificationCentre {
public:
    bool Available() override { return IsAvailable; }
    void Present(const QString& name, const QString& title, const QString& body) override {
        Names << name;
        Titles << title;
        Bodies << body;
        Notices << name + QStringLiteral(": ") + body;
    }

    bool IsAvailable = true;
    QStringList Names, Titles, Bodies;
    QStringList Notices;  // "name: body"
};

}  // namespace veltramx::test
