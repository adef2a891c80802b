/*
 * Draws a frameless, always-on-top splash panel entirely in paintEvent and hides it once a
 * single-shot timer runs out. The timer is armed on the first paint rather than at construction,
 * so the wait counts from when the panel is first drawn. StartupTimerTimer then sets FInitialized
 * and hides the window, and the flag stops later paints from arming the timer again. Colours are
 * read from the current theme on every paint.
 */
#include "ui/SplashForm.h"

#include "ui/Theme.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScreen>

namespace veltramx {

namespace {

// The window is larger than the panel; everything outside PanelRect, grown by one pixel, is cut
// away by the mask set in the constructor.
const QSize SplashSize{378, 211};
const QRectF PanelRect{10, 8, 358, 190};
const QRectF LogoRect{41, 22, 275, 95};
constexpr qreal TextMargin = 12;

// A rounded rectangle with the bottom-left corner square.
QPainterPath PanelPath(const QRectF& r, qreal radius) {
    QPainterPath path;
    // Starting at the bottom-left and ending with closeSubpath leaves that corner a plain right
    // angle, while the three arcTo calls round the other corners with the given radius.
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
    const theme::TSplashColours& colours = theme::Current().Splash;
    // A stylised switch: a ring with a pressed dot, then the word mark.
    const QPointF centre(r.left() + 42, r.center().y());
    QLinearGradient ring(centre - QPointF(30, 30), centre + QPointF(30, 30));
    ring.setColorAt(0, colours.RingStart);
    ring.setColorAt(1, colours.RingEnd);
    p.setPen(QPen(QBrush(ring), 8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 30, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(colours.Dot);
    p.drawEllipse(centre, 13, 13);
    QFont word("DejaVu Sans");
    word.setPixelSize(36);
    word.setBold(true);
    p.setFont(word);
    const QFontMetricsF metrics(word);
    const qreal x = r.left() + 86;
    p.setPen(colours.WordMark);
    p.drawText(QRectF(x, r.top() + 14, r.width(), 48), Qt::AlignLeft | Qt::AlignVCenter, "Veltra");
    p.setPen(colours.WordMarkAccent);
    // The accent part starts after the first word plus a space, measured in the same font, so the
    // two parts read as one line.
    p.drawText(QRectF(x + metrics.horizontalAdvance("Veltra "), r.top() + 14, r.width(), 48),
               Qt::AlignLeft | Qt::AlignVCenter, "MX");
    QFont sub("DejaVu Sans");
    sub.setPixelSize(11);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 2.4);
    p.setFont(sub);
    p.setPen(colours.Subtitle);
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
    StartupTimer.setSingleShot(true);
    StartupTimer.setInterval(showTimeMs);
    connect(&StartupTimer, &QTimer::timeout, this, &TFormSplash::StartupTimerTimer);
    // Without a compositor a translucent window shows black corners; the mask keeps
    // the panel's shape on every desktop.
    setMask(QRegion(PanelPath(PanelRect.adjusted(-1, -1, 1, 1), 10).toFillPolygon().toPolygon()));
}

void TFormSplash::paintEvent(QPaintEvent*) {
    const theme::TSplashColours& colours = theme::Current().Splash;
    // The timer is armed only on the first paint: once it is running or has fired, repaints leave
    // it alone.
    if (!FInitialized && !StartupTimer.isActive()) StartupTimer.start();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPainterPath panel = PanelPath(PanelRect, 10);
    p.setPen(QPen(colours.PanelEdge, 1));
    p.setBrush(colours.Panel);
    p.drawPath(panel);
    DrawLogo(p, LogoRect);
    // Smaller where a language needs more room than the panel has.
    const QString taglineText = tr("Every switch, your way.");
    QFont tagline("DejaVu Sans");
    tagline.setPixelSize(20);
    // Shrinks the font one pixel at a time from 20 until the text fits in 334 pixels (358 less
    // both margins), and stops at 12 even if it still does not fit.
    while (tagline.pixelSize() > 12 &&
           QFontMetricsF(tagline).horizontalAdvance(taglineText) > PanelRect.width() - 2 * TextMargin)
        tagline.setPixelSize(tagline.pixelSize() - 1);
    p.setFont(tagline);
    p.setPen(colours.Tagline);
    p.drawText(QRectF(PanelRect.left(), 120, PanelRect.width(), 30), Qt::AlignCenter, taglineText);
    QFont status("DejaVu Sans");
    status.setPixelSize(12);
    p.setFont(status);
    p.setPen(colours.Status);
    p.drawText(QRectF(PanelRect.left(), 158, PanelRect.width(), 22), Qt::AlignCenter,
               tr("Starting Veltra MX Configurator …"));
}

void TFormSplash::StartupTimerTimer() {
    // FInitialized is set before hiding, so IsInitialized reports true from here on and no later
    // paint restarts the timer.
    StartupTimer.stop();
    if (!FInitialized) {
        FInitialized = true;
        hide();
    }
}

}  // namespace veltramx
