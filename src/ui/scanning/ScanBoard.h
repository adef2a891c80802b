// The base of the scanning boards: a dialog of large keys in named groups, made for switch
// scanning. Each group is a region the scanner enters; a group of more than ten keys is
// split into rows of at most eight, so no key is many steps away. The board shows what has
// been chosen so far, and a short hint when a key cannot be used.
#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace veltramx::scanning {

class TScanBoard : public QDialog {
    Q_OBJECT
public:
    static constexpr int MaxDirectKeys = 10;
    static constexpr int MaxKeysPerRow = 8;

    // The field the board fills, for the user's and the screen reader's orientation.
    QString FieldName() const { return FFieldName; }
    QString HintText() const;

protected:
    struct TKey {
        QString Caption;
        QString SpokenName;  // empty: the caption
        std::function<void()> Pick;
    };

    TScanBoard(QWidget* field, const QString& title);

    // A group of keys; more than MaxDirectKeys are split into rows, each a group of its own.
    // Returns the keys' buttons in order.
    QList<QPushButton*> AddGroup(const QString& name, const QList<TKey>& keys);
    void SetPreview(const QString& text);
    void SetHint(const QString& hint);

private:
    QPushButton* MakeKey(QWidget* row, const TKey& key);
    QWidget* MakeRow(QWidget* parent, const QString& name, const QList<TKey>& keys, QList<QPushButton*>& made);

    QString FFieldName;
    QLabel* FPreview = nullptr;
    QLabel* FHint = nullptr;
    QVBoxLayout* FGroups = nullptr;
};

}  // namespace veltramx::scanning
