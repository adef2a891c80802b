// The frame that shows where the scan is: a thick frame in the theme's scanning colours
// around the current group or control, drawn over the window that holds it, with a badge
// that names a group, a block of entries or a step that has no control of its own (Back,
// Increase). It never takes the pointer or the keyboard.
#pragma once

#include <QPointer>
#include <QWidget>

namespace veltramx::scanning {

class TScanHighlight : public QWidget {
    Q_OBJECT
public:
    enum class TStyle {
        Group,    // dashed, with the group's name
        Control,  // solid
        Step,     // solid, with the step's name
    };
    static constexpr int FrameWidth = 6;

    TScanHighlight();

    // Frames `rect` (in the coordinates of `widget`) on the window that holds the widget.
    void Frame(QWidget* widget, const QRect& rect, TStyle style, const QString& badge);
    void Clear();

    // Where the frame is, in the coordinates of the window it is drawn on; empty when hidden.
    QRect FramedRect() const { return isVisible() ? FRect : QRect(); }
    TStyle Style() const { return FStyle; }
    QString Badge() const { return FBadge; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect BadgeRect() const;

    QRect FRect;
    TStyle FStyle = TStyle::Control;
    QString FBadge;
};

}  // namespace veltramx::scanning
