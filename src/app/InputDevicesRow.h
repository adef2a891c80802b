// The input buttons under the device picture (USB, Bluetooth, Input Functions) and
// the lines that join them to the device.
#pragma once

#include <QPushButton>
#include <QWidget>

#include "ui/Glow.h"

namespace veltramx {

class TInputDevicesRow : public QWidget {
    Q_OBJECT
public:
    explicit TInputDevicesRow(QWidget* parent = nullptr);

    QPushButton* ButtonUSB() const { return FUSB; }
    QPushButton* ButtonBT() const { return FBT; }
    QPushButton* ButtonFX() const { return FFX; }
    TGlow* GlowUSB() const { return FGlowUSB; }
    TGlow* GlowBT() const { return FGlowBT; }
    TGlow* GlowFX() const { return FGlowFX; }

    // Colours of InputLine_USB, InputLine_BT and InputLine_Common.
    void SetLineColors(const QColor& usb, const QColor& bt, const QColor& common);
    QColor LineUSB() const { return FLineUSB; }
    QColor LineBT() const { return FLineBT; }
    QColor LineCommon() const { return FLineCommon; }

    QSize sizeHint() const override { return {560, 118}; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* FUSB;
    QPushButton* FBT;
    QPushButton* FFX;
    TGlow* FGlowUSB;
    TGlow* FGlowBT;
    TGlow* FGlowFX;
    QColor FLineUSB, FLineBT, FLineCommon;
};

}  // namespace veltramx
