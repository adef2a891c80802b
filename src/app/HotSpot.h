// A socket or front button on the device picture: a button without a frame of its own that
// lights up while the pointer is over it or it has the keyboard focus, and acts on a click,
// Space or Enter.
#pragma once

#include <QAbstractButton>

namespace veltramx {

class THotSpot : public QAbstractButton {
    Q_OBJECT
public:
    THotSpot(int tag, QWidget* parent);
    bool IsHighlighted() const { return FHovered || hasFocus(); }

signals:
    void activated(int tag);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int FTag;
    bool FHovered = false;
};

}  // namespace veltramx
