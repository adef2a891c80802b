// A large, square-ish button that mirrors a QAction: its caption wraps onto several lines,
// its hint becomes the tool tip, and it follows the action's enabled state. Clicking it
// triggers the action.
#pragma once

#include <QPushButton>

class QAction;
class QLabel;

namespace veltramx {

class TActionTileButton : public QPushButton {
    Q_OBJECT
public:
    TActionTileButton(QAction* action, QWidget* parent = nullptr);

private:
    void TakeActionState();

    QAction* FAction;
    QLabel* FCaption;
};

}  // namespace veltramx
