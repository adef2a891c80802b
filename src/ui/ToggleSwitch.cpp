#include "ui/ToggleSwitch.h"

#include <QPainter>

#include "ui/Theme.h"

namespace veltramx {

namespace {
constexpr int TrackWidth = 38, TrackHeight = 20, TextGap = 10;
}

TToggleSwitch::TToggleSwitch(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
}

QSize TToggleSwitch::sizeHint() const {
    return {TrackWidth + TextGap + fontMetrics().horizontalAdvance(text()) + 4,
            qMax(TrackHeight + 4, fontMetrics().height() + 4)};
}

void TToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track(1, (height() - TrackHeight) / 2.0, TrackWidth, TrackHeight);
    QColor on = theme::Current().Selected;
    if (!isEnabled()) on = on.darker(220);
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? on : theme::Current().ToggleTrackOff);
    p.drawRoundedRect(track, TrackHeight / 2.0, TrackHeight / 2.0);
    const qreal knob = TrackHeight - 6;
    const qreal x = isChecked() ? track.right() - knob - 3 : track.left() + 3;
    p.setBrush(isEnabled() ? theme::Current().ToggleKnob : theme::Current().ToggleKnobDisabled);
    p.drawEllipse(QRectF(x, track.top() + 3, knob, knob));
    p.setPen(isEnabled() ? palette().color(QPalette::WindowText) : theme::Current().DisabledText);
    p.drawText(QRectF(track.right() + TextGap, 0, width() - track.right() - TextGap, height()),
               Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace veltramx
