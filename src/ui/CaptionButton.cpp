/*
 * Draws the caption line by line, shortening each line with "…" to the width the style gives the
 * button's contents, while text() keeps the whole caption. The tool tip is worked out again
 * whenever the caption or the width changes, so it is set only while some line is shortened.
 */
#include "ui/CaptionButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace veltramx {

TCaptionButton::TCaptionButton(QWidget* parent) : QPushButton(parent) {}

void TCaptionButton::SetCaption(const QString& caption) {
    setText(caption);
    UpdateToolTip();
}

QString TCaptionButton::ShownCaption() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const int room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width();
    QStringList lines = text().split(QLatin1Char('\n'));
    // Each line is shortened on its own, so a short second line stays whole while a long first
    // line is cut.
    for (QString& line : lines) line = fontMetrics().elidedText(line, Qt::ElideRight, room);
    return lines.join(QLatin1Char('\n'));
}

void TCaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = ShownCaption();
    p.drawControl(QStyle::CE_PushButton, option);
}

void TCaptionButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    UpdateToolTip();
}

void TCaptionButton::UpdateToolTip() {
    const QString whole = text();
    // Line breaks become spaces so the tool tip reads as one line.
    setToolTip(ShownCaption() == whole ? QString() : QString(whole).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

}  // namespace veltramx
