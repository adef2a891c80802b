// Our drawing of the adapter: eight switch sockets, the display with the profile
// name, and the OK/UP/DN front buttons. It scales to any size and keeps its
// proportions; the hot spots and the display label follow the drawing.
#pragma once

#include <QFont>
#include <QLabel>
#include <QWidget>
#include <array>

#include "app/HotSpot.h"

namespace veltramx {

class TDevicePicture : public QWidget {
    Q_OBJECT
public:
    static constexpr QSizeF BaseSize{297, 289};
    // Front buttons as the device numbers them.
    static constexpr int FrontButtonOK = 0, FrontButtonUP = 1, FrontButtonDN = 2;

    explicit TDevicePicture(QWidget* parent = nullptr);

    QLabel* DisplayLabel() const { return FDisplayLabel; }
    THotSpot* SwitchArea(int index) const { return FSwitchAreas[index]; }
    THotSpot* FrontButtonArea(int button) const { return FFrontAreas[button]; }

    // Centre of switch socket i in this widget's coordinates, for the cables to the buttons.
    QPointF SocketCentre(int index) const;
    // The picture's rectangle within the widget.
    QRectF PictureRect() const;

    // The display's font at the picture's natural size.
    static QFont DisplayFont();

    QSize sizeHint() const override { return {297, 289}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return int(w * BaseSize.height() / BaseSize.width()); }

signals:
    void switchAreaClicked(int index);
    void frontButtonClicked(int button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    qreal Scale() const;
    QRectF ToWidget(const QRectF& base) const;
    void PlaceChildren();

    std::array<THotSpot*, 8> FSwitchAreas{};
    std::array<THotSpot*, 3> FFrontAreas{};
    QLabel* FDisplayLabel;
};

}  // namespace veltramx
