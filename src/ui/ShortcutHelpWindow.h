// "Keyboard shortcuts": a short help window (F1) that lists what each key does in the window
// that opened it. Closed with its button, Enter or Escape.
#pragma once

#include <QDialog>
#include <QList>
#include <QPair>

class QTableWidget;

namespace veltramx {

class TShortcutHelpWindow : public QDialog {
    Q_OBJECT
public:
    // Each entry: what happens, and the keys that do it.
    using TEntries = QList<QPair<QString, QString>>;

    explicit TShortcutHelpWindow(const TEntries& entries, QWidget* parent = nullptr);

    QTableWidget* Table() const { return FTable; }

private:
    QTableWidget* FTable;
};

}  // namespace veltramx
