#include "i18n/KeySequenceText.h"

#include <QList>

#include <algorithm>

namespace veltramx {

QString ToString(const TKeySequence& Sequence, const TKeyMappingList& Mapping) {
    QString text;
    for (int step = 0; step < KeySequenceSteps && Sequence.KeyCodes[step] != 0; ++step)
        text += Mapping.GetCharFor(Sequence.KeyCodes[step], Sequence.Modifiers[step]);
    return text;
}

void FromString(TKeySequence& Sequence, const QString& Text, const TKeyMappingList& Mapping) {
    Sequence.Clear();
    const QList<uint> characters = Text.toUcs4();
    const int steps = std::min<int>(characters.size(), KeySequenceSteps);
    for (int step = 0; step < steps; ++step) {
        const char32_t character = characters[step];
        TKeyMapping entry;
        // An entry without a usable usage cannot type the character either.
        if (!Mapping.TryGetEntryForChar(character, entry) || entry.HID < 1 || entry.HID > 255) continue;
        const QString text = QString::fromUcs4(&character, 1);
        Sequence.KeyCodes[step] = static_cast<std::uint8_t>(entry.HID);
        Sequence.Modifiers[step] = text == entry.AltGrChar   ? AltGrCharModifier
                                   : text == entry.ShiftChar ? ShiftCharModifier
                                                             : 0;
    }
}

}  // namespace veltramx
