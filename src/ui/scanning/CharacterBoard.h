// The scanning way into a text field: letters, digits, the characters of the keyboard
// layout, space, delete and done, each a key the scan reaches in a few steps. Every key
// types into the field at once, as the keyboard would, so the field's own rules apply
// (its length, the characters it refuses); a key the field refuses leaves a hint.
#pragma once

#include <QPointer>

#include "ui/scanning/ScanBoard.h"

class QLineEdit;

namespace veltramx {
class TKeyMappingList;
}

namespace veltramx::scanning {

class TCharacterBoard : public TScanBoard {
    Q_OBJECT
public:
    // `layout` may be null: then only letters, digits and space are offered.
    TCharacterBoard(QLineEdit* field, const TKeyMappingList* layout);

private:
    void Type(const QString& text);
    void Erase(bool all);
    void SetCapitals(bool on);

    QPointer<QLineEdit> FField;
    QList<QPushButton*> FLetters;
    bool FCapitals = true;
};

}  // namespace veltramx::scanning
