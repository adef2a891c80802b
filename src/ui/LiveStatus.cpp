/*
 * Gives each TLiveStatus label an accessibility interface with the notification role, whose name
 * is the label's text. Announce then raises the events a screen reader follows.
 */
#include "ui/LiveStatus.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace veltramx {

namespace {

class TLiveStatusAccessible : public QAccessibleWidget {
public:
    explicit TLiveStatusAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        // The cast holds because the factory only wraps objects of class veltramx::TLiveStatus,
        // which derives from QLabel.
        if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* LiveStatusFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("veltramx::TLiveStatus") && object && object->isWidgetType())
        return new TLiveStatusAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

TLiveStatus::TLiveStatus(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("LiveStatus"));
    RegisterAccessibility();
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void TLiveStatus::RegisterAccessibility() {
    // The function-local static runs the installer on the first call only, although every
    // constructor calls this.
    static const bool installed = [] {
        QAccessible::installFactory(&LiveStatusFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void TLiveStatus::Announce(const QString& text) {
    // Shown anew, so that a screen reader presents the notification even when the text
    // is the same as last time.
    hide();
    setText(text);
    show();
    // Sent after the new text is set, so the name read on this event is the announced text.
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
}

}  // namespace veltramx
