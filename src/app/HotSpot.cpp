/*
 * A frameless button laid over one spot of the device picture. It draws a rounded highlight only
 * while the pointer is over it or it has the focus. Each click, whether by mouse, Space or Enter,
 * is reported as activated with the tag it was made with, so one slot can serve many hot spots.
 */
#include "app/HotSpot.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui/Theme.h"

namespace veltramx {

THotSpot::THotSpot(int tag, QWidget* parent) : QAbstractButton(parent), FTag(tag) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, [this] { emit activated(FTag); });
}

void THotSpot::enterEvent(QEnterEvent* event) {
    FHovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void THotSpot::leaveEvent(QEvent* event) {
    FHovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void THotSpot::keyPressEvent(QKeyEvent* event) {
    // Space is a button's own key; Enter acts as well, as on the window's other buttons.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void THotSpot::paintEvent(QPaintEvent*) {
    if (!IsHighlighted()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const theme::TTheme& t = theme::Current();
    // With the focus the ring is 3 px wide; with hover alone it grows with the spot and is at
    // least 2 px, so a spot 36 px wide gets 4.
    const qreal pen = hasFocus() ? 3.0 : qMax<qreal>(2.0, width() / 9.0);
    // Inset by half the pen width so the whole stroke lies inside the widget.
    const QRectF r = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    p.setPen(QPen(hasFocus() ? t.FocusRing : t.LongPress, pen));
    p.setBrush(t.HotSpotFill);
    p.drawRoundedRect(r, r.width() / 4, r.width() / 4);
}

}  // namespace veltramx
