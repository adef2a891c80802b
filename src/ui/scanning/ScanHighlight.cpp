/*
 * Draws the scanning frame on a transparent child widget that covers the whole window holding the
 * framed widget. Frame moves the overlay and its event filter to that window when needed, stores
 * the rectangle in window coordinates and repaints. Clear only hides the overlay, keeping the last
 * rectangle, style and badge. paintEvent strokes a wide halo and then the frame over it, dashed
 * for groups, and then a badge, if one is set, above the frame or just inside it.
 */
#include "ui/scanning/ScanHighlight.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/Theme.h"

namespace veltramx::scanning {

namespace {
constexpr int HaloWidth = 2;
constexpr int BadgePadding = 6;
}  // namespace

TScanHighlight::TScanHighlight() {
    setObjectName(QStringLiteral("ScanHighlight"));
    // Ignoring the mouse and taking no focus let clicks reach the controls beneath and keep
    // keyboard focus where it is.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TScanHighlight::Frame(QWidget* widget, const QRect& rect, TStyle style, const QString& badge) {
    QWidget* window = widget->window();
    if (parentWidget() != window) {
        // The filter leaves the old window so its resizes no longer resize the overlay.
        if (parentWidget()) parentWidget()->removeEventFilter(this);
        setParent(window);
        window->installEventFilter(this);
    }
    // Half the pen plus the halo lies outside the stroked path; growing the rectangle by that much
    // puts the stroke around the control rather than over it. With widths 6 and 2, outside is 5.
    const int outside = FrameWidth / 2 + HaloWidth;
    // The frame lies around the rectangle, but never outside the window.
    FRect = QRect(widget->mapTo(window, rect.topLeft()), rect.size())
                .adjusted(-outside, -outside, outside, outside)
                .intersected(window->rect().adjusted(outside, outside, -outside, -outside));
    FStyle = style;
    FBadge = badge;
    // Covering the whole window lets the frame be drawn anywhere on it; raise keeps the overlay
    // above sibling widgets.
    setGeometry(window->rect());
    raise();
    show();
    update();
}

void TScanHighlight::Clear() { hide(); }

bool TScanHighlight::eventFilter(QObject* watched, QEvent* event) {
    // Keeps the overlay covering its window after the window is resized; the event itself is still
    // passed on.
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

QRect TScanHighlight::BadgeRect() const {
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // Padding adds 12 pixels to the text's width and 6 to its height.
    const QSize size = metrics.size(Qt::TextSingleLine, FBadge) + QSize(2 * BadgePadding, BadgePadding);
    // Above the frame where there is room, else just inside it.
    QPoint at = FRect.topLeft() - QPoint(0, size.height());
    // When the frame is too close to the top of the window, the badge moves inside, offset by the
    // frame width.
    if (at.y() < 0) at = FRect.topLeft() + QPoint(FrameWidth, FrameWidth);
    return QRect(at, size);
}

void TScanHighlight::paintEvent(QPaintEvent*) {
    const theme::TScanColours& colours = theme::Current().Scan;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(FRect), 8, 8);
    // The halo is stroked first and wider, so it shows as an outline on both sides of the frame.
    painter.strokePath(frame, QPen(colours.Halo, FrameWidth + 2 * HaloWidth));
    QPen pen(colours.Frame, FrameWidth);
    // Dash lengths are in units of the pen width: with width 6, 12-pixel dashes and 6-pixel gaps.
    if (FStyle == TStyle::Group) pen.setDashPattern({2.0, 1.0});
    painter.strokePath(frame, pen);

    // Control frames carry no badge and stop after the frame.
    if (FBadge.isEmpty()) return;
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    const QRect badge = BadgeRect();
    painter.setPen(QPen(colours.Halo, HaloWidth));
    painter.setBrush(colours.Badge);
    painter.drawRoundedRect(badge, 4, 4);
    painter.setPen(colours.BadgeText);
    painter.drawText(badge, Qt::AlignCenter, FBadge);
}

}  // namespace veltramx::scanning
