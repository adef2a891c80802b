// A coloured halo around a widget; the window switches it on and off and recolours it.
#pragma once

#include <QColor>
#include <QGraphicsDropShadowEffect>

namespace veltramx {

class TGlow : public QGraphicsDropShadowEffect {
    Q_OBJECT
public:
    TGlow(QWidget* target, const QColor& color, bool enabled);
    void Set(const QColor& color, bool enabled);
};

}  // namespace veltramx
