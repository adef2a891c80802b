// The device picture with the eight switch buttons SW1..SW8 beside it, each joined
// to its socket by a cable.
#pragma once

#include <QWidget>
#include <array>

#include "app/DevicePicture.h"
#include "ui/CaptionButton.h"
#include "ui/Glow.h"

namespace veltramx {

class TDeviceView : public QWidget {
    Q_OBJECT
public:
    explicit TDeviceView(QWidget* parent = nullptr);

    TDevicePicture* Picture() const { return FPicture; }
    TCaptionButton* SwitchButton(int index) const { return FButtons[index]; }
    TGlow* SwitchGlow(int index) const { return FGlows[index]; }

    // Caption and caption colour of one switch button, and the name that says which switch
    // it is and what it does ("Switch 1: Key Combi, Ctrl+C").
    void SetSwitchCaption(int index, const QString& caption, const QColor& textColor, const QString& name);
    // The narrowest width at which the buttons and the picture still sit side by side.
    QSize minimumSizeHint() const override;

    // Colour of the line from the housing down to the input buttons.
    void SetInputLineColor(const QColor& color);

    QSize sizeHint() const override { return {760, 420}; }

signals:
    void switchButtonClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PlaceChildren();

    TDevicePicture* FPicture;
    std::array<TCaptionButton*, 8> FButtons{};
    std::array<TGlow*, 8> FGlows{};
    QColor FInputLineColor{0x69, 0x69, 0x69};
};

}  // namespace veltramx
