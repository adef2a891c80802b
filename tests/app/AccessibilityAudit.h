// What a screen reader user, a keyboard user and a pointer user with an unsteady hand would
// find wrong in a window, as lists of readable problems (empty when there are none).
#pragma once

#include <QColor>
#include <QStringList>

class QWidget;

namespace veltramx::test {

constexpr int MinimumTargetSize = 24;

// Walks the window's accessibility tree: every focusable control has a name that says
// what it is (not empty, not a single glyph, for an input not merely its value), and
// every pointer target (buttons, fields, scroll bars) is at least 24 x 24.
QStringList AccessibilityProblems(QWidget* window);

// Gives each focusable control of the window the focus in turn: each must then show a
// ring in `ring` at least 2 px wide along its edge that it did not show before.
QStringList FocusRingProblems(QWidget* window, const QColor& ring);

// The focusable, visible, enabled controls of the window, in focus order.
QList<QWidget*> FocusChain(QWidget* window);

}  // namespace veltramx::test
