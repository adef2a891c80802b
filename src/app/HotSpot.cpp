#include "app/HotSpot.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/Theme.h"

namespace veltramx {

THotSpot::THotSpot(int tag, QWidget* parent) : QWidget(parent), FTag(tag) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void THotSpot::enterEvent(QEnterEvent*) {
    FHighlighted = true;
    update();
}

void THotSpot::leaveEvent(QEvent*) {
    FHighlighted = false;
    update();
}

void THotSpot::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked(FTag);
}

void THotSpot::paintEvent(QPaintEvent*) {
    if (!FHighlighted) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal pen = qMax<qreal>(2.0, width() / 9.0);
    const QRectF r = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    QColor fill(0xFE, 0xF1, 0x9F);
    fill.setAlphaF(0.4);
    p.setPen(QPen(theme::Current().LongPress, pen));
    p.setBrush(fill);
    p.drawRoundedRect(r, r.width() / 4, r.width() / 4);
}

}  // namespace veltramx
