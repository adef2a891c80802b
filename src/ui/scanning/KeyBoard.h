// The scanning way into a key field: the modifiers (picked on and off), then one key of
// the keyboard layout: letters, digits, the layout's other character keys and its named
// keys (F1, Enter, arrows...). Picking a key sets the field's combination at once, with
// the modifiers that are on, as capturing it would.
#pragma once

#include <QPointer>

#include <cstdint>

#include "ui/scanning/ScanBoard.h"

namespace veltramx {
class TKeyCaptureEdit;
class TKeyMappingList;
}  // namespace veltramx

namespace veltramx::scanning {

class TKeyBoard : public TScanBoard {
    Q_OBJECT
public:
    TKeyBoard(TKeyCaptureEdit* field, const TKeyMappingList& layout, const QString& lang);

private:
    void Pick(int hid);

    QPointer<TKeyCaptureEdit> FField;
    std::uint8_t FModifiers = 0;
};

}  // namespace veltramx::scanning
