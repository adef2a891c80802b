/*
 * Paints a checkable button as a rounded track with a round knob, followed by its caption, and
 * reads the current theme's colours on every paint. The constructor makes it checkable and
 * reachable by keyboard, and sizeHint leaves a margin on every side for the focus ring that
 * paintEvent draws.
 */
#include "ui/ToggleSwitch.h"

#include <QPainter>

#include "ui/Theme.h"

namespace veltramx {

namespace {
constexpr int TrackWidth = 38, TrackHeight = 20, TextGap = 10;
// Room around the track and caption for the focus ring.
constexpr int Ring = 2, RingGap = 2, Margin = Ring + RingGap;
}  // namespace

TToggleSwitch::TToggleSwitch(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

QSize TToggleSwitch::sizeHint() const {
    // Margin is 4, so a caption 60 pixels wide gives 8 + 38 + 10 + 60 + 4 = 120 pixels. The height
    // is 8 plus the larger of 24 and the font height plus 4.
    return {2 * Margin + TrackWidth + TextGap + fontMetrics().horizontalAdvance(text()) + 4,
            2 * Margin + qMax(TrackHeight + 4, fontMetrics().height() + 4)};
}

void TToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (hasFocus()) {
        p.setPen(QPen(theme::Current().FocusRing, Ring));
        p.setBrush(Qt::NoBrush);
        // The rectangle is inset by half the pen width so the 2-pixel ring lies wholly inside the
        // widget and is not clipped at its edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(Ring / 2.0, Ring / 2.0, -Ring / 2.0, -Ring / 2.0), 8, 8);
    }
    const QRectF track(Margin + 1, (height() - TrackHeight) / 2.0, TrackWidth, TrackHeight);
    QColor on = theme::Current().Selected;
    // A checked switch that is disabled keeps its hue but is drawn much darker.
    if (!isEnabled()) on = on.darker(220);
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? on : theme::Current().ToggleTrackOff);
    p.drawRoundedRect(track, TrackHeight / 2.0, TrackHeight / 2.0);
    const qreal knob = TrackHeight - 6;
    // The knob is 14 pixels, leaving 3 pixels around it in the 20-pixel track. Checked puts it at
    // left + 38 - 14 - 3 = left + 21, and unchecked puts it at left + 3.
    const qreal x = isChecked() ? track.right() - knob - 3 : track.left() + 3;
    p.setBrush(isEnabled() ? theme::Current().ToggleKnob : theme::Current().ToggleKnobDisabled);
    p.drawEllipse(QRectF(x, track.top() + 3, knob, knob));
    p.setPen(isEnabled() ? palette().color(QPalette::WindowText) : theme::Current().DisabledText);
    // The caption box starts TextGap after the track and stops Margin short of the right edge, so
    // the text never runs under the focus ring.
    p.drawText(QRectF(track.right() + TextGap, 0, width() - track.right() - TextGap - Margin, height()),
               Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace veltramx
