#include "ui/Glow.h"

#include <QWidget>

namespace veltramx {

// A zero offset with a 26-pixel blur spreads the shadow evenly on every side, so it shows as a
// halo.
TGlow::TGlow(QWidget* target, const QColor& color, bool enabled) : QGraphicsDropShadowEffect(target) {
    setOffset(0, 0);
    setBlurRadius(26);
    Set(color, enabled);
    target->setGraphicsEffect(this);
}

void TGlow::Set(const QColor& color, bool enabled) {
    setColor(color);
    setEnabled(enabled);
}

}  // namespace veltramx
