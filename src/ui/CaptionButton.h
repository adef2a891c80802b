// A push button whose caption lines end in "…" where the button is too narrow for them,
// instead of being cut off. text() keeps the whole caption; while it is shortened the tool
// tip shows it whole. Give it an accessible name that carries the whole caption too.
#pragma once

#include <QPushButton>

namespace veltramx {

class TCaptionButton : public QPushButton {
    Q_OBJECT
public:
    explicit TCaptionButton(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    // The caption as drawn at the button's present width.
    QString ShownCaption() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateToolTip();
};

}  // namespace veltramx
