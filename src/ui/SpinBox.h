// A number field with its − and + buttons beside the number instead of two small arrows
// stacked at its edge, so each button is a target of full height that is easy to hit.
// The keyboard works as in any spin box (Up, Down, Page Up, Page Down, typing); the
// buttons take no focus of their own.
#pragma once

#include <QSpinBox>

class QToolButton;

namespace veltramx {

class TSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit TSpinBox(QWidget* parent = nullptr);

    // Names the field for assistive technology, and its buttons after it
    // ("Decrease Speed", "Increase Speed").
    void SetName(const QString& name);

    QToolButton* DecreaseButton() const { return FDecrease; }
    QToolButton* IncreaseButton() const { return FIncrease; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void PlaceButtons();
    void UpdateButtons();

    QToolButton* FDecrease;
    QToolButton* FIncrease;
};

}  // namespace veltramx
