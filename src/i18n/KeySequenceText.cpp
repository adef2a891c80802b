#include "i18n/KeySequenceText.h"

#include <QList>

#include <optional>
#include <vector>

namespace veltramx {

namespace {

constexpr std::uint8_t SpaceUsage = 0x2C;

struct TStep {
    std::uint8_t Key = 0;
    std::uint8_t Modifier = 0;
};

QString CharText(char32_t c) { return QString::fromUcs4(&c, 1); }

// The letter an accented letter is made from ("e" for "ê").
QString BaseLetter(const QString& accented) {
    const QString decomposed = accented.normalized(QString::NormalizationForm_D);
    return decomposed.isEmpty() ? QString() : decomposed.left(1);
}

// The accented letter among a dead key's letters that is made from the letter typed after it.
QString Accented(const QString& accentedBy, const QString& letter) {
    for (const QChar c : accentedBy)
        if (BaseLetter(QString(c)) == letter) return QString(c);
    return {};
}

std::optional<TStep> StepFor(const TKeyMapping& entry, const QString& character) {
    // An entry without a usable usage cannot type the character either.
    if (entry.HID < 1 || entry.HID > 255) return std::nullopt;
    const std::uint8_t modifier = character == entry.AltGrChar   ? AltGrCharModifier
                                  : character == entry.ShiftChar ? ShiftCharModifier
                                                                 : 0;
    return TStep{static_cast<std::uint8_t>(entry.HID), modifier};
}

// The steps that type one character: its key, with the Space that a dead key needs, or
// the dead key and the letter of an accented letter. Empty when the layout cannot type it.
std::vector<TStep> StepsFor(char32_t character, const TKeyMappingList& mapping) {
    const QString text = CharText(character);
    TKeyMapping entry;
    if (mapping.TryGetEntryForChar(character, entry)) {
        const std::optional<TStep> step = StepFor(entry, text);
        if (!step) return {};
        if (entry.AccentedBy(step->Modifier).isEmpty()) return {*step};
        return {*step, TStep{SpaceUsage, 0}};
    }
    const QString letter = BaseLetter(text);
    TKeyMapping letterEntry;
    if (letter == text || !mapping.TryGetEntryForChar(letter[0].unicode(), letterEntry)) return {};
    const std::optional<TStep> letterStep = StepFor(letterEntry, letter);
    if (!letterStep || !letterEntry.AccentedBy(letterStep->Modifier).isEmpty()) return {};
    for (const TKeyMapping& dead : mapping.Entries()) {
        for (const QString* level : {&dead.Char, &dead.ShiftChar, &dead.AltGrChar}) {
            const std::optional<TStep> deadStep = StepFor(dead, *level);
            if (level->isEmpty() || !deadStep || !dead.AccentedBy(deadStep->Modifier).contains(text)) continue;
            return {*deadStep, *letterStep};
        }
    }
    return {};
}

}  // namespace

QString ToString(const TKeySequence& sequence, const TKeyMappingList& mapping) {
    QString text;
    QString waiting;     // the character of a dead key, until the next key
    QString accentedBy;  // and the letters it accents
    for (int step = 0; step < KeySequenceSteps && sequence.KeyCodes[step] != 0; ++step) {
        const std::uint8_t key = sequence.KeyCodes[step];
        const std::uint8_t modifier = sequence.Modifiers[step];
        const QString typed = mapping.GetCharFor(key, modifier);
        if (!waiting.isEmpty()) {
            const QString accented = Accented(accentedBy, typed);
            text += key == SpaceUsage ? waiting : !accented.isEmpty() ? accented : waiting + typed;
            waiting.clear();
            continue;
        }
        TKeyMapping entry;
        if (!typed.isEmpty() && mapping.TryGetEntry(key, entry) && !entry.AccentedBy(modifier).isEmpty()) {
            waiting = typed;
            accentedBy = entry.AccentedBy(modifier);
            continue;
        }
        text += typed;
    }
    // A dead key at the end waits for whatever is typed after the sequence; it still shows.
    return text + waiting;
}

void FromString(TKeySequence& sequence, const QString& text, const TKeyMappingList& mapping) {
    sequence.Clear();
    int step = 0;
    for (const uint character : text.toUcs4()) {
        if (step >= KeySequenceSteps) break;
        const std::vector<TStep> steps = StepsFor(character, mapping);
        // A dead key whose second step does not fit would type nothing.
        if (step + int(steps.size()) > KeySequenceSteps) break;
        for (const TStep& s : steps) {
            sequence.KeyCodes[step] = s.Key;
            sequence.Modifiers[step] = s.Modifier;
            ++step;
        }
        if (steps.empty()) ++step;
    }
}

}  // namespace veltramx
