/*
 * Each icon is a set of strokes in a 24 x 24 grid. The engine scales the painter to the requested
 * rectangle, picks the theme's normal or disabled colour, strokes with round caps and no fill, and
 * hands the drawing to Draw. pixmap renders through the same paint onto a transparent pixmap, and
 * Make wraps a new engine in a QIcon.
 */
#include "ui/Icons.h"

#include "ui/Theme.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace veltramx::icons {

namespace {

// Draws into a 24 x 24 design grid.
void Draw(QPainter& p, TIcon icon) {
    // Strokes the points as one open polyline from the first point, so a closed outline repeats
    // its start point, as SaveFile does.
    auto line = [&p](std::initializer_list<QPointF> points) {
        QPainterPath path;
        auto it = points.begin();
        path.moveTo(*it);
        for (++it; it != points.end(); ++it) path.lineTo(*it);
        p.drawPath(path);
    };
    switch (icon) {
    case TIcon::Copy:
        p.drawRoundedRect(QRectF(8, 8, 11, 13), 2, 2);
        line({{5, 16}, {5, 5}, {7, 3}, {15, 3}});
        break;
    case TIcon::Paste:
        p.drawRoundedRect(QRectF(5, 5, 14, 16), 2, 2);
        p.drawRoundedRect(QRectF(9, 3, 6, 4), 1, 1);
        line({{9, 12}, {15, 12}});
        line({{9, 16}, {13, 16}});
        break;
    case TIcon::Undo:
    case TIcon::Redo: {
        if (icon == TIcon::Redo) {
            // Redo is Undo mirrored: translating by 24 and then scaling x by -1 maps x to 24 - x,
            // so the arrow tip at x 5 lands at x 19.
            p.translate(24, 0);
            p.scale(-1, 1);
        }
        QPainterPath arc;
        arc.moveTo(5, 10);
        arc.lineTo(14, 10);
        // Both control points at x 22 bend the line from (14,10) round to (14,20).
        arc.cubicTo(22, 10, 22, 20, 14, 20);
        arc.lineTo(9, 20);
        p.drawPath(arc);
        line({{9, 6}, {5, 10}, {9, 14}});
        break;
    }
    case TIcon::SaveFile:
        line({{5, 4}, {16, 4}, {20, 8}, {20, 20}, {4, 20}, {4, 4}, {5, 4}});
        p.drawRect(QRectF(8, 4, 7, 5));
        p.drawRoundedRect(QRectF(7, 13, 10, 7), 1, 1);
        break;
    case TIcon::OpenFile:
        line({{3, 19}, {3, 5}, {9, 5}, {11, 7}, {19, 7}, {19, 10}});
        line({{3, 19}, {6, 11}, {22, 11}, {19, 19}, {3, 19}});
        break;
    case TIcon::Print:
        p.drawRect(QRectF(7, 3, 10, 6));
        p.drawRoundedRect(QRectF(3, 9, 18, 8), 2, 2);
        p.drawRect(QRectF(7, 14, 10, 7));
        break;
    case TIcon::Info:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        line({{12, 11}, {12, 17}});
        p.drawPoint(QPointF(12, 7.5));
        break;
    case TIcon::Advanced:
        p.drawEllipse(QPointF(12, 12), 3.2, 3.2);
        // Eight ticks 45 degrees apart, each drawn straight up from the centre between radius 6.5
        // and 9 and then rotated into place. save and restore undo the rotation before the next
        // tick.
        for (int k = 0; k < 8; ++k) {
            p.save();
            p.translate(12, 12);
            p.rotate(k * 45);
            line({{0, -6.5}, {0, -9}});
            p.restore();
        }
        p.drawEllipse(QPointF(12, 12), 6.5, 6.5);
        break;
    case TIcon::ReadDevice:
        line({{12, 3}, {12, 15}});
        line({{7, 10}, {12, 15}, {17, 10}});
        line({{4, 17}, {4, 21}, {20, 21}, {20, 17}});
        break;
    case TIcon::WriteDevice:
        line({{12, 15}, {12, 3}});
        line({{7, 8}, {12, 3}, {17, 8}});
        line({{4, 17}, {4, 21}, {20, 21}, {20, 17}});
        break;
    case TIcon::Add:
        line({{12, 5}, {12, 19}});
        line({{5, 12}, {19, 12}});
        break;
    case TIcon::Delete:
        line({{4, 7}, {20, 7}});
        line({{9, 7}, {9, 4}, {15, 4}, {15, 7}});
        line({{6, 7}, {7, 20}, {17, 20}, {18, 7}});
        break;
    case TIcon::Up: line({{6, 15}, {12, 9}, {18, 15}}); break;
    case TIcon::Down: line({{6, 9}, {12, 15}, {18, 9}}); break;
    case TIcon::Contrast: {
        // A circle, its right half filled.
        p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
        QPainterPath half;
        half.moveTo(12, 3.5);
        // Starting at the top (90 degrees), a sweep of -180 runs clockwise down the right side to
        // the bottom, and closeSubpath adds the straight edge back up the middle.
        half.arcTo(QRectF(3.5, 3.5, 17, 17), 90, -180);
        half.closeSubpath();
        // The fill takes the pen's colour, so it follows the theme and the disabled state. The
        // restore in paint keeps this brush from carrying over to the caller.
        p.setBrush(p.pen().color());
        p.drawPath(half);
        break;
    }
    case TIcon::Help:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        {
            QPainterPath hook;
            hook.moveTo(9, 9.5);
            hook.cubicTo(9, 5.5, 15, 5.5, 15, 9.5);
            hook.cubicTo(15, 12, 12, 12, 12, 14.5);
            p.drawPath(hook);
        }
        p.drawPoint(QPointF(12, 17.5));
        break;
    case TIcon::Settings:
        // Three sliders, each with its knob.
        for (const auto& [y, x] : {std::pair{6.0, 15.0}, std::pair{12.0, 8.0}, std::pair{18.0, 13.0}}) {
            line({{3, y}, {21, y}});
            p.drawEllipse(QPointF(x, y), 2.2, 2.2);
        }
        break;
    }
}

class TVectorIconEngine : public QIconEngine {
public:
    explicit TVectorIconEngine(TIcon icon) : FIcon(icon) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // The transform, pen and brush set below are undone by the matching restore, so the
        // caller's painter comes back unchanged.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        // A 16 x 16 rectangle gives a scale of 2/3, so the 1.8-unit pen draws 1.2 pixels wide,
        // because the pen width scales with the painter.
        painter->scale(rect.width() / 24.0, rect.height() / 24.0);
        const QColor color = mode == QIcon::Disabled ? theme::Current().IconDisabled : theme::Current().Icon;
        painter->setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        Draw(*painter, FIcon);
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }
    QIconEngine* clone() const override { return new TVectorIconEngine(FIcon); }

private:
    TIcon FIcon;
};

}  // namespace

QIcon Make(TIcon icon) { return QIcon(new TVectorIconEngine(icon)); }

}  // namespace veltramx::icons
