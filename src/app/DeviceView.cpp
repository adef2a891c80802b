/*
 * Places eight switch buttons in two columns of four on either side of the device picture, each
 * centred on the height of its socket. It paints a cable from each button to its socket and a line
 * from the housing down to the widget's bottom edge. PlaceChildren sizes the picture first and
 * then reads its socket centres, so the buttons follow the picture. paintEvent reads the resulting
 * geometries and each button's glow to pick the cable colour.
 */
#include "app/DeviceView.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/Theme.h"

namespace veltramx {

namespace {
constexpr int Gap = 22;
constexpr int Inset = 14;  // room for the buttons' glow
constexpr int MinimumButtonWidth = 132;
}  // namespace

TDeviceView::TDeviceView(QWidget* parent) : QWidget(parent) {
    // The buttons first: they come before the picture's sockets in the focus order.
    for (int i = 0; i < 8; ++i) {
        auto* button = new TCaptionButton(this);
        button->setObjectName(QStringLiteral("Button_SW%1").arg(i + 1));
        button->setProperty("class", "SwitchButton");
        button->setCursor(Qt::PointingHandCursor);
        button->setProperty("tag", i);
        // The index is captured per button, so a click emits switchButtonClicked with a value from
        // 0 to 7.
        connect(button, &QPushButton::clicked, this, [this, i] { emit switchButtonClicked(i); });
        FButtons[i] = button;
        FGlows[i] = new TGlow(button, theme::Current().InitialGlow, false);
    }
    FPicture = new TDevicePicture(this);
}

void TDeviceView::SetSwitchCaption(int index, const QString& caption, const QColor& textColor, const QString& name) {
    FButtons[index]->SetCaption(caption);
    FButtons[index]->setStyleSheet(theme::TextColorStyle(textColor));
    FButtons[index]->setAccessibleName(name);
}

QSize TDeviceView::minimumSizeHint() const {
    const QSize picture = FPicture->minimumSize();
    // With the picture's 220 x 214 minimum, this is 2 x (14 + 132 + 22) + 220 = 556 wide and 214
    // high.
    return {2 * (Inset + MinimumButtonWidth + Gap) + picture.width(), picture.height()};
}

void TDeviceView::SetInputLineColor(const QColor& color) {
    FInputLineColor = color;
    update();
}

void TDeviceView::resizeEvent(QResizeEvent*) { PlaceChildren(); }

void TDeviceView::PlaceChildren() {
    // About 23 % of the width, kept between 132 and 200; a 760-wide view gives 174, which places
    // the picture from x 210 to 550.
    const int buttonWidth = qBound(MinimumButtonWidth, int(width() * 0.23), 200);
    const QRect pictureArea(Inset + buttonWidth + Gap, 0, width() - 2 * (Inset + buttonWidth + Gap), height());
    FPicture->setGeometry(pictureArea);
    const qreal spacing = FPicture->SocketCentre(1).y() - FPicture->SocketCentre(0).y();
    // The button height is the socket spacing less 8, kept between 36 and 58. The 340 x 420
    // picture above scales by about 1.145, so a spacing of 57 gives 49.
    const int buttonHeight = qBound(36, int(spacing) - 8, 58);
    for (int i = 0; i < 8; ++i) {
        const QPointF socket = FPicture->mapTo(this, FPicture->SocketCentre(i).toPoint());
        // Sockets 0 to 3 take the left column and sockets 4 to 7 the right one.
        const int x = i < 4 ? Inset : width() - Inset - buttonWidth;
        FButtons[i]->setGeometry(x, int(socket.y()) - buttonHeight / 2, buttonWidth, buttonHeight);
    }
}

void TDeviceView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = FPicture->PictureRect().translated(FPicture->pos());
    // The input line runs from the bottom of the housing to the input buttons below.
    p.setPen(QPen(FInputLineColor, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(body.center().x(), body.bottom() - body.height() * 0.02), QPointF(body.center().x(), height()));
    for (int i = 0; i < 8; ++i) {
        const bool right = i >= 4;
        const QRect b = FButtons[i]->geometry();
        // The cable leaves from the button's inner edge and ends 3 % of the picture's width inside
        // the housing, at the socket's height.
        const QPointF from(right ? b.left() : b.right() + 1, b.center().y());
        const QPointF socket = FPicture->mapTo(this, FPicture->SocketCentre(i).toPoint());
        const QPointF to(right ? body.right() - body.width() * 0.03 : body.left() + body.width() * 0.03, socket.y());
        const bool active = FGlows[i]->isEnabled();
        const QColor cable = active ? FGlows[i]->color() : theme::Current().Picture.CableIdle;
        QPainterPath path(from);
        // Both control points sit at the horizontal midpoint, so the curve leaves and reaches its
        // ends horizontally.
        path.cubicTo(QPointF((from.x() + to.x()) / 2, from.y()), QPointF((from.x() + to.x()) / 2, to.y()), to);
        // The wider shadow stroke is drawn first, so the cable lies on top of it.
        p.setPen(QPen(theme::Current().Picture.CableShadow, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        p.setPen(QPen(cable, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(cable);
        p.drawEllipse(from, 3.5, 3.5);
    }
}

}  // namespace veltramx
