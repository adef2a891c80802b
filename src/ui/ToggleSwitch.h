// An on/off switch with its caption, drawn as a sliding knob.
#pragma once

#include <QAbstractButton>

namespace veltramx {

class TToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    TToggleSwitch(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace veltramx
