#include "ui/ActionTileButton.h"

#include <QAction>
#include <QLabel>
#include <QVBoxLayout>

namespace veltramx {

TActionTileButton::TActionTileButton(QAction* action, QWidget* parent) : QPushButton(parent), FAction(action) {
    // QPushButton cannot wrap its text; a label inside it can. The label lets clicks through.
    FCaption = new QLabel(this);
    FCaption->setWordWrap(true);
    FCaption->setAlignment(Qt::AlignCenter);
    FCaption->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Captions a little larger than body text, for users who sit further from the screen.
    QFont font = FCaption->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.15);
    FCaption->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(FCaption);

    connect(this, &QPushButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::changed, this, &TActionTileButton::TakeActionState);
    TakeActionState();
}

void TActionTileButton::TakeActionState() {
    FCaption->setText(FAction->text());
    setAccessibleName(FAction->text());
    setToolTip(FAction->toolTip());
    setEnabled(FAction->isEnabled());
    // The label draws the caption, so it must grey out with the button.
    FCaption->setEnabled(FAction->isEnabled());
}

}  // namespace veltramx
