/*
 * Builds the dialog that scanning boards derive from: a caption naming the field, a preview label,
 * a hint label, then a vertical stack of key groups that subclasses add through AddGroup. AddGroup
 * turns each TKey into a large button whose click runs the key's Pick callback. It marks each row,
 * or each group of rows, as a scanning region named for the scanner. Groups of more than
 * MaxDirectKeys keys are split into several rows, each its own region. SetPreview clears the hint,
 * so a hint lasts only until the preview next changes.
 */
#include "ui/scanning/ScanBoard.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/scanning/ScanItems.h"

namespace veltramx::scanning {

namespace {

// The name that tells a field apart: what assistive technology calls it.
QString NameOf(QWidget* field) {
    // Tries the accessible name first, then the name of the first label related to the field, and
    // only then the widget's own accessibleName, which may be empty.
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field)) {
        const QString name = iface->text(QAccessible::Name);
        if (!name.isEmpty()) return name;
        const auto labels = iface->relations(QAccessible::Label);
        if (!labels.isEmpty()) return labels.first().first->text(QAccessible::Name);
    }
    return field->accessibleName();
}

// The region property is what the scan reads to stop at this widget as a group, and the accessible
// name becomes the group's spoken name.
void MarkGroup(QWidget* group, const QString& name) {
    group->setProperty(RegionProperty, true);
    group->setAccessibleName(name);
}

}  // namespace

// The board is parented to the field's window and deletes itself when closed; FFieldName is set
// before the body runs so the caption label can show it.
TScanBoard::TScanBoard(QWidget* field, const QString& title) : QDialog(field->window()), FFieldName(NameOf(field)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setObjectName(QStringLiteral("ScanBoard"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    auto* caption = new QLabel(FFieldName, this);
    caption->setProperty("class", "PanelTitle");
    layout->addWidget(caption);
    FPreview = new QLabel(this);
    FPreview->setObjectName(QStringLiteral("ScanBoardPreview"));
    FPreview->setProperty("class", "ScanBoardPreview");
    FPreview->setAccessibleName(tr("Chosen so far"));
    FPreview->setMinimumHeight(44);
    // Plain text keeps a preview that contains characters such as "<" from being read as markup.
    FPreview->setTextFormat(Qt::PlainText);
    layout->addWidget(FPreview);
    FHint = new QLabel(this);
    FHint->setObjectName(QStringLiteral("ScanBoardHint"));
    FHint->setProperty("class", "Hint");
    FHint->setWordWrap(true);
    layout->addWidget(FHint);
    FGroups = new QVBoxLayout;
    FGroups->setSpacing(8);
    layout->addLayout(FGroups);
}

QString TScanBoard::HintText() const { return FHint->text(); }

// Each new preview clears the hint, so a hint only describes the last key that could not be used.
void TScanBoard::SetPreview(const QString& text) {
    FPreview->setText(text);
    SetHint({});
}

void TScanBoard::SetHint(const QString& hint) { FHint->setText(hint); }

QPushButton* TScanBoard::MakeKey(QWidget* row, const TKey& key) {
    // "&" would mark a mnemonic and vanish from the key.
    auto* button = new QPushButton(QString(key.Caption).replace(QLatin1Char('&'), QStringLiteral("&&")), row);
    button->setProperty("class", "ScanBoardKey");
    button->setAccessibleName(key.SpokenName.isEmpty() ? key.Caption : key.SpokenName);
    button->setMinimumSize(56, 48);
    button->setAutoDefault(false);
    // Connected with the board as context, so the callback is dropped together with the board.
    connect(button, &QPushButton::clicked, this, key.Pick);
    row->layout()->addWidget(button);
    return button;
}

QWidget* TScanBoard::MakeRow(QWidget* parent, const QString& name, const QList<TKey>& keys, QList<QPushButton*>& made) {
    auto* row = new QWidget(parent);
    MarkGroup(row, name);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    for (const TKey& key : keys) made << MakeKey(row, key);
    // The trailing stretch keeps short rows packed to the left instead of spreading their keys
    // across the dialog.
    layout->addStretch(1);
    return row;
}

QList<QPushButton*> TScanBoard::AddGroup(const QString& name, const QList<TKey>& keys) {
    QList<QPushButton*> made;
    // Up to MaxDirectKeys keys fit a single row, and that row is the group's region; larger groups
    // get a region holding nested row regions.
    if (keys.size() <= MaxDirectKeys) {
        FGroups->addWidget(MakeRow(this, name, keys, made));
        return made;
    }
    auto* group = new QWidget(this);
    MarkGroup(group, name);
    auto* rows = new QVBoxLayout(group);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    // Rows of equal length: 30 keys make four rows of eight, seven, eight and seven.
    const int rowCount = (static_cast<int>(keys.size()) + MaxKeysPerRow - 1) / MaxKeysPerRow;
    int first = 0;
    for (int r = 0; r < rowCount; ++r) {
        // Remaining keys divided by remaining rows, rounded up, so earlier rows take the extra
        // keys: 11 keys give rowCount 2, then rows of 6 and 5.
        const int count = (static_cast<int>(keys.size()) - first + (rowCount - r) - 1) / (rowCount - r);
        const QList<TKey> part = keys.mid(first, count);
        // Each row is named by its first and last captions, e.g. "A to H", so the spoken name
        // tells which keys the row holds; counts are at least one here, so first() and last()
        // exist.
        rows->addWidget(MakeRow(group, tr("%1 to %2").arg(part.first().Caption, part.last().Caption), part, made));
        first += count;
    }
    FGroups->addWidget(group);
    return made;
}

}  // namespace veltramx::scanning
