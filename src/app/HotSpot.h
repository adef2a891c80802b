// A clickable area on the device picture that lights up while the pointer is over it.
#pragma once

#include <QWidget>

namespace veltramx {

class THotSpot : public QWidget {
    Q_OBJECT
public:
    THotSpot(int tag, QWidget* parent);
    bool IsHighlighted() const { return FHighlighted; }

signals:
    void clicked(int tag);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int FTag;
    bool FHighlighted = false;
};

}  // namespace veltramx
