/*
 * Draws the adapter in a fixed 297 x 289 base coordinate system, scaled uniformly and centred in
 * the widget, and places clickable hot spots and a text label over the drawing. Scale, PictureRect
 * and ToWidget map base coordinates to widget coordinates. PlaceChildren uses them on every resize
 * and theme change to move the hot spots and size the label's font. paintEvent applies the same
 * offset and scale to the painter and then draws in base units. Sockets are numbered 0 to 7, four
 * down each side, and front buttons 0 to 2 in the device's order OK, UP, DN.
 */
#include "app/DevicePicture.h"

#include "ui/Theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace veltramx {

namespace {

// Layout of the drawing in its natural 297 x 289 coordinate system.
const QRectF BodyRect{8, 8, 281, 273};
const QRectF DisplayRect{70, 36, 157, 86};
const QRectF DisplayTextRect{78, 58, 141, 40};
// Sockets and front buttons stay at least this large however small the picture is drawn,
// so they remain targets one can hit.
constexpr int MinimumTarget = 24;
const QSizeF SocketArea{28, 28};
const QSizeF FrontButtonSize{28, 40};

// Sockets 0 to 3 are on the left at x 34 and sockets 4 to 7 on the right at x 263, spaced 50 units
// apart starting at y 80; socket 5, for example, is at (263, 130).
QPointF BaseSocketCentre(int index) {
    const bool right = index >= 4;
    return {right ? 263.0 : 34.0, 80.0 + (index % 4) * 50.0};
}

QRectF BaseFrontButtonRect(int button) {
    // Drawn left to right as UP, OK, DN.
    static const qreal x[3] = {134.5, 96.5, 172.5};
    return {x[button], 140, FrontButtonSize.width(), FrontButtonSize.height()};
}

// Captions drawn on the caps, indexed by the same device button number.
const char* const FrontButtonNames[3] = {"OK", "UP", "DN"};

// At least MinimumTarget wide and high, around the same centre.
QRect TargetRect(const QRectF& r) {
    // For example, a 28 x 28 socket area drawn at scale 0.5 is 14 x 14 and is enlarged to 24 x 24;
    // toAlignedRect then rounds outward to whole pixels.
    const qreal w = qMax<qreal>(r.width(), MinimumTarget), h = qMax<qreal>(r.height(), MinimumTarget);
    return QRectF(r.center().x() - w / 2, r.center().y() - h / 2, w, h).toAlignedRect();
}

}  // namespace

TDevicePicture::TDevicePicture(QWidget* parent) : QWidget(parent) {
    setObjectName("Image1");
    setMinimumSize(220, 214);
    setAccessibleName(tr("Veltra MX"));
    setAccessibleDescription(
        tr("The adapter with its eight switch sockets, its display and its front buttons. Activating a socket "
           "tries that switch on the adapter; activating a front button presses it on the adapter."));
    // Each hot spot is built with its socket index, and its activated signal is forwarded directly
    // as switchAreaClicked.
    for (int i = 0; i < 8; ++i) {
        FSwitchAreas[i] = new THotSpot(i, this);
        FSwitchAreas[i]->setObjectName(QStringLiteral("Layout_SW%1").arg(i + 1));
        FSwitchAreas[i]->setAccessibleName(tr("Socket SW%1: try switch %1 on the Veltra MX").arg(i + 1));
        FSwitchAreas[i]->setAccessibleDescription(tr("Asks first, then performs the action of switch %1 on the "
                                                     "adapter with the selected profile.")
                                                      .arg(i + 1));
        FSwitchAreas[i]->setToolTip(FSwitchAreas[i]->accessibleName());
        connect(FSwitchAreas[i], &THotSpot::activated, this, &TDevicePicture::switchAreaClicked);
    }
    // Tab reaches them left to right as they sit on the adapter: UP, OK, DN.
    static const char* const areaNames[3] = {"Layout_OKBTN", "Layout1", "Layout2"};
    // Indexed by device button number, like areaNames above.
    const QString frontNames[3] = {tr("Front button OK"), tr("Front button Up"), tr("Front button Down")};
    // Creating them in the order UP, OK, DN makes the tab order follow their left-to-right places,
    // while each is still stored under its device number.
    for (int b : {FrontButtonUP, FrontButtonOK, FrontButtonDN}) {
        FFrontAreas[b] = new THotSpot(b, this);
        FFrontAreas[b]->setObjectName(areaNames[b]);
        FFrontAreas[b]->setAccessibleName(frontNames[b]);
        FFrontAreas[b]->setAccessibleDescription(tr("Presses this button on the Veltra MX."));
        FFrontAreas[b]->setToolTip(frontNames[b]);
        connect(FFrontAreas[b], &THotSpot::activated, this, &TDevicePicture::frontButtonClicked);
    }
    FDisplayLabel = new QLabel(this);
    FDisplayLabel->setObjectName("DisplayLabel");
    FDisplayLabel->setAccessibleDescription(tr("The profile name on the adapter's display"));
    FDisplayLabel->setAlignment(Qt::AlignCenter);
    // The label ignores the mouse, so clicks pass through to the picture and hot spots beneath it.
    FDisplayLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A theme change can change the display text colour, so the label's style sheet is rebuilt and
    // the drawing repainted.
    connect(&theme::Changes(), &theme::TThemeChanges::changed, this, [this] {
        PlaceChildren();
        update();
    });
}

QFont TDevicePicture::DisplayFont() {
    QFont f("DejaVu Sans");
    f.setPixelSize(17);
    f.setBold(true);
    return f;
}

// Taking the smaller of the two ratios keeps the proportions; a 594 x 289 widget gives min(2, 1) =
// 1.
qreal TDevicePicture::Scale() const { return qMin(width() / BaseSize.width(), height() / BaseSize.height()); }

QRectF TDevicePicture::PictureRect() const {
    const qreal s = Scale();
    const QSizeF size = BaseSize * s;
    // Centres the scaled picture; in that 594 x 289 widget the picture is 297 wide and starts at x
    // 148.5.
    return {(width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height()};
}

QRectF TDevicePicture::ToWidget(const QRectF& base) const {
    const qreal s = Scale();
    const QPointF origin = PictureRect().topLeft();
    return {origin.x() + base.x() * s, origin.y() + base.y() * s, base.width() * s, base.height() * s};
}

QPointF TDevicePicture::SocketCentre(int index) const {
    const QPointF c = BaseSocketCentre(index);
    // A zero-size rectangle maps just the point.
    return ToWidget(QRectF(c, QSizeF(0, 0))).topLeft();
}

void TDevicePicture::resizeEvent(QResizeEvent*) { PlaceChildren(); }

void TDevicePicture::PlaceChildren() {
    for (int i = 0; i < 8; ++i) {
        const QPointF c = BaseSocketCentre(i);
        // A 28 x 28 area centred on the socket, before it is mapped and enlarged to the minimum
        // target size.
        const QRectF area(c.x() - SocketArea.width() / 2, c.y() - SocketArea.height() / 2, SocketArea.width(),
                          SocketArea.height());
        FSwitchAreas[i]->setGeometry(TargetRect(ToWidget(area)));
    }
    for (int b = 0; b < 3; ++b) FFrontAreas[b]->setGeometry(TargetRect(ToWidget(BaseFrontButtonRect(b))));
    // The style sheet sets the application's font size on every widget, so the
    // display's scaled font goes through a style sheet as well.
    const QFont f = DisplayFont();
    FDisplayLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent; font-family: '%2'; "
                                                "font-weight: bold; font-size: %3px;")
                                     .arg(theme::Current().Picture.DisplayText.name(), f.family())
                                     .arg(qMax(6, int(f.pixelSize() * Scale()))));
    // Placed over the glass, just below the drawn PROFILE caption.
    FDisplayLabel->setGeometry(ToWidget(DisplayTextRect).toAlignedRect());
}

void TDevicePicture::paintEvent(QPaintEvent*) {
    const theme::TPictureColours& colours = theme::Current().Picture;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF pic = PictureRect();
    // From here on everything is drawn in base units. The translate and scale match ToWidget, so
    // the drawing and the placed children line up.
    p.translate(pic.topLeft());
    p.scale(Scale(), Scale());

    // Soft shadow under the housing.
    for (int i = 6; i >= 1; --i) {
        QColor c = colours.Shadow;
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // The rectangles shrink from 6 units out to 1, each shifted 4 units down and drawn over
        // the larger ones.
        p.drawRoundedRect(BodyRect.adjusted(-i, -i + 4, i, i + 4), 30 + i, 30 + i);
    }

    // Housing: a graphite shell with a lighter rim.
    QLinearGradient shell(BodyRect.topLeft(), BodyRect.bottomLeft());
    shell.setColorAt(0, colours.ShellTop);
    shell.setColorAt(0.5, colours.ShellMiddle);
    shell.setColorAt(1, colours.ShellBottom);
    p.setBrush(shell);
    p.setPen(QPen(colours.ShellEdge, 1.6));
    p.drawRoundedRect(BodyRect, 30, 30);
    p.setPen(QPen(colours.ShellRim, 1));
    p.setBrush(Qt::NoBrush);
    // The rim is a second outline 5 units inside the shell.
    p.drawRoundedRect(BodyRect.adjusted(5, 5, -5, -5), 25, 25);

    // Display bezel and glass.
    QLinearGradient bezel(DisplayRect.topLeft(), DisplayRect.bottomLeft());
    bezel.setColorAt(0, colours.BezelTop);
    bezel.setColorAt(1, colours.BezelBottom);
    p.setPen(QPen(colours.BezelEdge, 1.2));
    p.setBrush(bezel);
    p.drawRoundedRect(DisplayRect, 10, 10);
    // The glass sits 7 units inside the bezel on every side.
    const QRectF glass = DisplayRect.adjusted(7, 7, -7, -7);
    QLinearGradient lcd(glass.topLeft(), glass.bottomLeft());
    lcd.setColorAt(0, colours.GlassTop);
    lcd.setColorAt(1, colours.GlassBottom);
    p.setPen(QPen(colours.GlassEdge, 1));
    p.setBrush(lcd);
    p.drawRoundedRect(glass, 6, 6);
    QFont small("DejaVu Sans");
    small.setPixelSize(8);
    p.setFont(small);
    p.setPen(colours.GlassCaption);
    p.drawText(QRectF(glass.left() + 6, glass.top() + 3, glass.width() - 12, 12), Qt::AlignLeft | Qt::AlignVCenter,
               "PROFILE");
    // Reflection across the glass.
    QPainterPath sheen;
    // A slanted band that runs along the top edge from 4 units in to 55 % across, and along the
    // bottom edge from 4 units in to 35 % across.
    sheen.moveTo(glass.topLeft() + QPointF(4, 0));
    sheen.lineTo(glass.left() + glass.width() * 0.55, glass.top());
    sheen.lineTo(glass.left() + glass.width() * 0.35, glass.bottom());
    sheen.lineTo(glass.left() + 4, glass.bottom());
    sheen.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colours.GlassSheen);
    p.drawPath(sheen);

    // Front buttons.
    QFont buttonFont("DejaVu Sans");
    buttonFont.setPixelSize(9);
    buttonFont.setBold(true);
    p.setFont(buttonFont);
    for (int b = 0; b < 3; ++b) {
        const QRectF r = BaseFrontButtonRect(b);
        QLinearGradient cap(r.topLeft(), r.bottomLeft());
        // Only the OK cap, device number 0, gets its own colours.
        const bool ok = b == FrontButtonOK;
        cap.setColorAt(0, ok ? colours.OkCapTop : colours.CapTop);
        cap.setColorAt(1, ok ? colours.OkCapBottom : colours.CapBottom);
        p.setPen(QPen(colours.CapEdge, 1.2));
        p.setBrush(cap);
        p.drawRoundedRect(r, 9, 9);
        p.setPen(colours.CapRim);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 7, 7);
        p.setPen(colours.CapText);
        p.drawText(r, Qt::AlignCenter, FrontButtonNames[b]);
    }

    // Switch sockets with their labels.
    QFont label("DejaVu Sans");
    label.setPixelSize(10);
    label.setBold(true);
    for (int i = 0; i < 8; ++i) {
        const QPointF c = BaseSocketCentre(i);
        QRadialGradient ring(c - QPointF(2.5, 2.5), 12);
        ring.setColorAt(0, colours.SocketRingInner);
        ring.setColorAt(0.6, colours.SocketRingMiddle);
        ring.setColorAt(1, colours.SocketRingOuter);
        p.setPen(QPen(colours.SocketEdge, 1));
        p.setBrush(ring);
        p.drawEllipse(c, 9.5, 9.5);
        p.setBrush(colours.SocketHole);
        p.setPen(QPen(colours.SocketHoleEdge, 1));
        p.drawEllipse(c, 4.2, 4.2);
        p.setFont(label);
        p.setPen(colours.SocketLabel);
        const bool right = i >= 4;
        // Labels sit outside the sockets: from 14 units right of a left-column socket, and ending
        // 14 units left of a right-column socket, each aligned toward its socket.
        const QRectF text(right ? c.x() - 48 : c.x() + 14, c.y() - 7, 34, 14);
        p.drawText(text, (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                   QStringLiteral("SW%1").arg(i + 1));
    }

    // Brand and details on the lower half.
    QFont brand("DejaVu Sans");
    brand.setPixelSize(17);
    brand.setBold(true);
    brand.setLetterSpacing(QFont::AbsoluteSpacing, 2.5);
    p.setFont(brand);
    p.setPen(colours.Brand);
    p.drawText(QRectF(60, 196, 177, 24), Qt::AlignCenter, "VELTRA MX");
    QFont tag("DejaVu Sans");
    tag.setPixelSize(7);
    tag.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    p.setFont(tag);
    p.setPen(colours.Tagline);
    p.drawText(QRectF(60, 219, 177, 12), Qt::AlignCenter, "ASSISTIVE INPUT ADAPTER");

    // Power LED and the USB port on the bottom edge.
    QRadialGradient led(QPointF(148.5, 244), 5);
    led.setColorAt(0, colours.LedCentre);
    led.setColorAt(0.5, colours.Led);
    led.setColorAt(1, colours.LedFade);
    p.setPen(Qt::NoPen);
    p.setBrush(led);
    // The LED sits on the picture's vertical centre line, since x 148.5 is half of 297.
    p.drawEllipse(QPointF(148.5, 244), 5, 5);
    const QRectF port(128, 266, 41, 10);
    p.setBrush(colours.PortBody);
    p.setPen(QPen(colours.PortEdge, 1));
    p.drawRoundedRect(port, 4, 4);
    p.setBrush(colours.PortSlot);
    p.setPen(Qt::NoPen);
    // The slot is the port body inset 8 units at the sides and 3.5 at the top and bottom.
    p.drawRoundedRect(port.adjusted(8, 3.5, -8, -3.5), 1.5, 1.5);
}

}  // namespace veltramx
