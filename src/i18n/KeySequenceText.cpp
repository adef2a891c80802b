#include "i18n/KeySequenceText.h"

#include <QList>

#include <algorithm>

namespace veltramx {

QString ToString(const TKeySequence& sequence, const TKeyMappingList& mapping) {
    QString text;
    for (int step = 0; step < KeySequenceSteps && sequence.KeyCodes[step] != 0; ++step)
        text += mapping.GetCharFor(sequence.KeyCodes[step], sequence.Modifiers[step]);
    return text;
}

void FromString(TKeySequence& sequence, const QString& text, const TKeyMappingList& mapping) {
    sequence.Clear();
    const QList<uint> characters = text.toUcs4();
    const int steps = std::min<int>(characters.size(), KeySequenceSteps);
    for (int step = 0; step < steps; ++step) {
        const char32_t character = characters[step];
        TKeyMapping entry;
        // An entry without a usable usage cannot type the character either.
        if (!mapping.TryGetEntryForChar(character, entry) || entry.HID < 1 || entry.HID > 255) continue;
        const QString typed = QString::fromUcs4(&character, 1);
        sequence.KeyCodes[step] = static_cast<std::uint8_t>(entry.HID);
        sequence.Modifiers[step] = typed == entry.AltGrChar   ? AltGrCharModifier
                                   : typed == entry.ShiftChar ? ShiftCharModifier
                                                              : 0;
    }
}

}  // namespace veltramx
