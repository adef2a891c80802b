/*
 * Shows a read-only two-column table of actions and the keys that trigger them, one row per entry
 * in the order given, above a single Close button. The caller supplies all content once, through
 * the constructor.
 */
#include "ui/ShortcutHelpWindow.h"

#include "ui/DialogButtons.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace veltramx {

TShortcutHelpWindow::TShortcutHelpWindow(const TEntries& entries, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ShortcutHelpWindow"));
    setWindowTitle(tr("Keyboard shortcuts"));

    auto* intro = new QLabel(tr("Everything in the window can be reached with the keyboard."), this);
    intro->setWordWrap(true);
    // The row count is fixed from entries here, before any item is set; each row then gets an
    // action cell and a keys cell.
    FTable = new QTableWidget(int(entries.size()), 2, this);
    FTable->setObjectName(QStringLiteral("ShortcutTable"));
    FTable->setAccessibleName(tr("Keyboard shortcuts"));
    FTable->setHorizontalHeaderLabels({tr("Action"), tr("Keys")});
    FTable->verticalHeader()->hide();
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->setSelectionMode(QAbstractItemView::SingleSelection);
    FTable->setWordWrap(false);
    // The action column takes the spare width, and the keys column shrinks to fit its text.
    FTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    FTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    for (int row = 0; row < entries.size(); ++row) {
        FTable->setItem(row, 0, new QTableWidgetItem(entries[row].first));
        FTable->setItem(row, 1, new QTableWidgetItem(entries[row].second));
    }
    // Rows are 14 pixels taller than a line of the table's font, e.g. 30 pixels for a 16-pixel
    // line.
    FTable->verticalHeader()->setDefaultSectionSize(FTable->fontMetrics().height() + 14);
    // The first row starts out current, so the arrow keys move from the top straight away.
    FTable->setCurrentCell(0, 0);

    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setMinimumSize(DialogButtonSize);
    close->setDefault(true);
    // Close rejects, the same result Escape gives, so the dialog has no accepted outcome.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->addWidget(intro);
    layout->addWidget(FTable, 1);
    layout->addLayout(buttons);
    resize(620, 560);
    FTable->setFocus();
}

}  // namespace veltramx
