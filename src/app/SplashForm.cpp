/*
 * Shows a fixed-size frameless splash centred on the primary screen and hides it once, a set time
 * after it is first painted. Everything is painted from fixed rectangles in paintEvent. The panel
 * outline, grown by a pixel on each side, is also the window mask, so the antialiased edge of the
 * outline is not clipped.
 */
#include "app/SplashForm.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>

namespace veltramx {

namespace {

// Inside the 378 x 211 window the panel leaves 10 px on the left and right, 8 px above and 13 px
// below (8 + 190 = 198).
const QSize SplashSize{378, 211};
const QRectF PanelRect{10, 8, 358, 190};
const QRectF LogoRect{41, 22, 275, 95};

// A rounded rectangle with the bottom-left corner square.
QPainterPath PanelPath(const QRectF& r, qreal radius) {
    QPainterPath path;
    // The path starts at the square bottom-left corner and goes clockwise. Each arcTo sweeps -90
    // degrees (180 to 90, 90 to 0, then 0 to -90), and closeSubpath draws the straight bottom edge
    // back to the start.
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + radius);
    path.arcTo(QRectF(r.left(), r.top(), 2 * radius, 2 * radius), 180, -90);
    path.lineTo(r.right() - radius, r.top());
    path.arcTo(QRectF(r.right() - 2 * radius, r.top(), 2 * radius, 2 * radius), 90, -90);
    path.lineTo(r.right(), r.bottom() - radius);
    path.arcTo(QRectF(r.right() - 2 * radius, r.bottom() - 2 * radius, 2 * radius, 2 * radius), 0, -90);
    path.closeSubpath();
    return path;
}

void DrawLogo(QPainter& p, const QRectF& r) {
    // A stylised switch: a ring with a pressed dot, then the word mark.
    const QPointF centre(r.left() + 42, r.center().y());
    // With LogoRect the centre is (83, 69.5). The gradient spans the ring's 60 px box diagonally,
    // and the 8 px pen takes the ring's outer edge out to 34 px from the centre.
    QLinearGradient ring(centre - QPointF(30, 30), centre + QPointF(30, 30));
    ring.setColorAt(0, QColor(0xFF, 0x7F, 0x50));
    ring.setColorAt(1, QColor(0xE0, 0x4A, 0x1C));
    p.setPen(QPen(QBrush(ring), 8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 30, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0x9C, 0xD6));
    p.drawEllipse(centre, 13, 13);
    QFont word("DejaVu Sans");
    word.setPixelSize(36);
    word.setBold(true);
    p.setFont(word);
    const QFontMetricsF metrics(word);
    const qreal x = r.left() + 86;
    p.setPen(QColor(0x23, 0x29, 0x31));
    p.drawText(QRectF(x, r.top() + 14, r.width(), 48), Qt::AlignLeft | Qt::AlignVCenter, "Veltra");
    p.setPen(QColor(0xE0, 0x5A, 0x2B));
    // Measuring "Veltra " with its trailing space puts "MX" one space after the first word.
    p.drawText(QRectF(x + metrics.horizontalAdvance("Veltra "), r.top() + 14, r.width(), 48),
               Qt::AlignLeft | Qt::AlignVCenter, "MX");
    QFont sub("DejaVu Sans");
    sub.setPixelSize(11);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 2.4);
    p.setFont(sub);
    p.setPen(QColor(0x6A, 0x73, 0x80));
    p.drawText(QRectF(r.left() + 88, r.top() + 62, r.width() - 88, 18), Qt::AlignLeft | Qt::AlignVCenter,
               "CONFIGURATOR");
}

}  // namespace

TFormSplash::TFormSplash(int showTimeMs, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("Splash");
    setWindowTitle("Splash");
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(SplashSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The timer is started by the first paint, not here, so the display time counts from when the
    // splash is first drawn.
    StartupTimer.setSingleShot(true);
    StartupTimer.setInterval(showTimeMs);
    connect(&StartupTimer, &QTimer::timeout, this, &TFormSplash::StartupTimerTimer);
    // Without a compositor a translucent window shows black corners; the mask keeps
    // the panel's shape on every desktop.
    setMask(QRegion(PanelPath(PanelRect.adjusted(-1, -1, 1, 1), 10).toFillPolygon().toPolygon()));
}

void TFormSplash::paintEvent(QPaintEvent*) {
    // isActive stops repaints during that time from restarting the countdown.
    if (!FInitialized && !StartupTimer.isActive()) StartupTimer.start();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPainterPath panel = PanelPath(PanelRect, 10);
    p.setPen(QPen(QColor(0xD8, 0xDC, 0xE2), 1));
    p.setBrush(QColor(0xFA, 0xF9, 0xF6));
    p.drawPath(panel);
    DrawLogo(p, LogoRect);
    QFont tagline("DejaVu Sans");
    tagline.setPixelSize(20);
    p.setFont(tagline);
    p.setPen(QColor(0x33, 0x3A, 0x44));
    p.drawText(QRectF(PanelRect.left(), 120, PanelRect.width(), 30), Qt::AlignCenter, "Every switch, your way.");
    QFont status("DejaVu Sans");
    status.setPixelSize(12);
    p.setFont(status);
    p.setPen(QColor(0x7A, 0x83, 0x90));
    p.drawText(QRectF(PanelRect.left(), 158, PanelRect.width(), 22), Qt::AlignCenter,
               "Starting Veltra MX Configurator ....");
}

void TFormSplash::StartupTimerTimer() {
    StartupTimer.stop();
    // FInitialized stays set after hiding, so a later show neither restarts the timer nor hides
    // the window again.
    if (!FInitialized) {
        FInitialized = true;
        hide();
    }
}

}  // namespace veltramx
