/*
 * Places the USB, Bluetooth and Input Functions buttons around a junction point and paints the
 * three lines that meet there. The window hands the line colours over through SetLineColors, which
 * repaints. The buttons are placed only in resizeEvent. paintEvent then reads their geometry to
 * end the lines at their edges, so both depend on the layout of the last resize.
 */
#include "app/InputDevicesRow.h"

#include <QLabel>
#include <QPainter>

#include "ui/Theme.h"

#include <algorithm>

namespace veltramx {

namespace {

QPushButton* MakeButton(const QString& name, const QString& text, const QString& accessibleName, const QString& hint,
                        QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // The class property is what style sheet rules can pick the input buttons by.
    b->setProperty("class", "InputButton");
    b->setToolTip(hint);
    b->setAccessibleName(accessibleName);
    b->setAccessibleDescription(hint);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

constexpr int JunctionY = 30, ButtonWidth = 130, ButtonHeight = 34, FXWidth = 160;

}  // namespace

TInputDevicesRow::TInputDevicesRow(QWidget* parent) : QWidget(parent) {
    const QString powerHint = tr("Save power consumption by turning off");
    FUSB = MakeButton("Button_InputUSB", tr("USB"), tr("USB input"), powerHint, this);
    FBT = MakeButton("Button_InputBT", tr("Bluetooth"), tr("Bluetooth input"), powerHint, this);
    FFX = MakeButton("Button_InputFX", tr("Input Functions"), tr("Input Functions"), tr("Configure input functions"),
                     this);
    // On or off, as a screen reader should say it.
    FUSB->setCheckable(true);
    FBT->setCheckable(true);
    FGlowUSB = new TGlow(FUSB, theme::Current().InputGlow, false);
    FGlowBT = new TGlow(FBT, theme::Current().InputGlow, false);
    FGlowFX = new TGlow(FFX, theme::Current().InputEnabled, false);
    auto* caption = new QLabel(tr("Input Devices (Mouse & Keyboard)"), this);
    caption->setObjectName("LabelInputDevices");
    caption->setProperty("class", "SectionCaption");
    caption->setAlignment(Qt::AlignCenter);
    // Zero size until resizeEvent gives it the full width under the buttons.
    caption->setGeometry(0, 0, 0, 0);
    FLineUSB = FLineBT = FLineCommon = theme::Current().SwitchedOff;
    setMinimumHeight(118);
}

void TInputDevicesRow::SetLineColors(const QColor& usb, const QColor& bt, const QColor& common) {
    FLineUSB = usb;
    FLineBT = bt;
    FLineCommon = common;
    update();
}

void TInputDevicesRow::resizeEvent(QResizeEvent*) {
    // Wider where a language's caption needs it.
    const int cx = width() / 2;
    const int buttonWidth = std::max({ButtonWidth, FUSB->sizeHint().width(), FBT->sizeHint().width()});
    const int fxWidth = std::max(FXWidth, FFX->sizeHint().width());
    // The side buttons stand span pixels left and right of the centre, at most 200, and keep 10
    // pixels from the edge. At width 560 with 130 wide buttons, span is min(280 - 65 - 10, 200) =
    // 200, so USB starts at x 15 and Bluetooth at x 415; Input Functions sits at x 200, y 58.
    const int span = qMin(width() / 2 - buttonWidth / 2 - 10, 200);
    FUSB->setGeometry(cx - span - buttonWidth / 2, JunctionY - ButtonHeight / 2, buttonWidth, ButtonHeight);
    FBT->setGeometry(cx + span - buttonWidth / 2, JunctionY - ButtonHeight / 2, buttonWidth, ButtonHeight);
    FFX->setGeometry(cx - fxWidth / 2, JunctionY + 28, fxWidth, ButtonHeight);
    // The caption goes under Input Functions with 4 pixels to spare: it starts at y 96 and ends at
    // 116, inside the minimum height of 118.
    if (auto* caption = findChild<QLabel*>("LabelInputDevices"))
        caption->setGeometry(0, JunctionY + 28 + ButtonHeight + 4, width(), 20);
}

void TInputDevicesRow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal cx = width() / 2.0;
    auto line = [&p](const QColor& c, QPointF a, QPointF b) {
        p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
    };
    // QRect::right() is the last pixel inside the button, so the USB line starts one pixel past
    // it; the Bluetooth line starts at that button's first pixel.
    line(FLineUSB, QPointF(FUSB->geometry().right() + 1, JunctionY), QPointF(cx, JunctionY));
    line(FLineBT, QPointF(FBT->geometry().left(), JunctionY), QPointF(cx, JunctionY));
    line(FLineCommon, QPointF(cx, 0), QPointF(cx, FFX->geometry().top()));
    p.setPen(Qt::NoPen);
    p.setBrush(FLineCommon);
    p.drawEllipse(QPointF(cx, JunctionY), 5, 5);
}

}  // namespace veltramx
