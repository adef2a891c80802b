/*
 * A label that is a child of the anchor button and shows a count in its corner. ShowCount stores
 * the wish and the text, and Place positions the badge or hides it. The event filter runs Place
 * again on each resize of the anchor.
 */
#include "ui/FirmwareBadgeLabel.h"

#include "update/WebUpdateFirmwareWatch.h"

#include <QEvent>

namespace veltramx {

TFirmwareBadgeLabel::TFirmwareBadgeLabel(QWidget* anchor) : QLabel(anchor), FAnchor(anchor) {
    setObjectName(QStringLiteral("FFwBadgeLabel"));
    setAlignment(Qt::AlignCenter);
    // Clicks on the badge pass through to the button underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    anchor->installEventFilter(this);
}

void TFirmwareBadgeLabel::ShowCount(bool visible, int count) {
    FWanted = visible;
    FCount = count;
    setText(FirmwareBadgeText(count));
    Place();
}

bool TFirmwareBadgeLabel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FAnchor && event->type() == QEvent::Resize) Place();
    return QLabel::eventFilter(watched, event);
}

void TFirmwareBadgeLabel::Place() {
    const QRect geometry = FirmwareBadgeGeometry(FAnchor->size(), text());
    // A null geometry from FirmwareBadgeGeometry hides the badge even while it is wanted.
    if (!FWanted || geometry.isNull()) {
        hide();
        return;
    }
    setGeometry(geometry);
    // Raised so it is drawn above the anchor's other children.
    raise();
    show();
}

}  // namespace veltramx
