/*
 * Replaces the spin box's stock arrows with two full-height tool buttons at its left and right
 * edges, wired to the base class's stepDown and stepUp. PlaceButtons repositions them on every
 * resize. UpdateButtons enables each one according to the base class's stepEnabled, and it runs
 * when the value changes and when the box is shown.
 */
#include "ui/SpinBox.h"

#include <QToolButton>

namespace veltramx {

namespace {

// Wide enough for a finger-sized target; the style sheet keeps this room free on both sides.
constexpr int ButtonWidth = 28;
constexpr int MinimumHeight = 28;

// The buttons take no focus, so Tab skips them, and they auto-repeat, stepping again and again
// while held down.
QToolButton* StepButton(const QString& text, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

TSpinBox::TSpinBox(QWidget* parent) : QSpinBox(parent) {
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignCenter);
    setMinimumHeight(MinimumHeight);
    // Room for both buttons plus 40 pixels for the number: 2 × 28 + 40 = 96.
    setMinimumWidth(2 * ButtonWidth + 40);
    FDecrease = StepButton(QString::fromUtf8("\u2212"), this);
    FIncrease = StepButton(QStringLiteral("+"), this);
    FDecrease->setObjectName(QStringLiteral("DecreaseButton"));
    FIncrease->setObjectName(QStringLiteral("IncreaseButton"));
    // An empty name still gives the buttons their plain "Decrease" and "Increase" names and
    // tooltips.
    SetName(QString());
    connect(FDecrease, &QToolButton::clicked, this, &QSpinBox::stepDown);
    connect(FIncrease, &QToolButton::clicked, this, &QSpinBox::stepUp);
    connect(this, &QSpinBox::valueChanged, this, &TSpinBox::UpdateButtons);
}

void TSpinBox::SetName(const QString& name) {
    setAccessibleName(name);
    FDecrease->setAccessibleName(name.isEmpty() ? tr("Decrease") : tr("Decrease %1").arg(name));
    FIncrease->setAccessibleName(name.isEmpty() ? tr("Increase") : tr("Increase %1").arg(name));
    FDecrease->setToolTip(FDecrease->accessibleName());
    FIncrease->setToolTip(FIncrease->accessibleName());
}

void TSpinBox::resizeEvent(QResizeEvent* event) {
    QSpinBox::resizeEvent(event);
    PlaceButtons();
}

void TSpinBox::showEvent(QShowEvent* event) {
    QSpinBox::showEvent(event);
    // The range may have changed since the value last did.
    UpdateButtons();
}

void TSpinBox::PlaceButtons() {
    const int inset = 2;
    // Example: a box 120 by 28 puts − at (2, 2, 28, 24) and + at (90, 2, 28, 24), since 120 − 2 −
    // 28 = 90.
    const int h = height() - 2 * inset;
    FDecrease->setGeometry(inset, inset, ButtonWidth, h);
    FIncrease->setGeometry(width() - inset - ButtonWidth, inset, ButtonWidth, h);
}

void TSpinBox::UpdateButtons() {
    const StepEnabled steps = stepEnabled();
    // At the maximum, stepEnabled drops StepUpEnabled, so + greys out while − stays usable.
    FDecrease->setEnabled(steps & StepDownEnabled);
    FIncrease->setEnabled(steps & StepUpEnabled);
}

}  // namespace veltramx
