/*
 * Builds a scanning board of keys for a QLineEdit and adds the groups through AddGroup in a fixed
 * order: letters, editing, digits, then signs when a layout is given. Each key edits the field at
 * its end and then refreshes the board's preview from the field's text. The field is held by a
 * QPointer, so every key does nothing once the field is gone. The letter buttons returned for the
 * first group are kept so that SetCapitals can relabel them.
 */
#include "ui/scanning/CharacterBoard.h"

#include <QLineEdit>
#include <QPushButton>

#include "i18n/KeyMapping.h"

namespace veltramx::scanning {

namespace {

// The layout's characters that are neither letters nor digits (punctuation, signs), in
// the order of its keys, each once.
QStringList SymbolsOf(const TKeyMappingList& layout) {
    QStringList symbols;
    for (const TKeyMapping& key : layout.Entries())
        for (const QString& text : {key.Char, key.ShiftChar, key.AltGrChar}) {
            // Only single characters count. A sign found on two keys is kept once, at its first
            // key.
            if (text.size() != 1 || symbols.contains(text)) continue;
            const QChar c = text.front();
            // Spaces and unprintable characters are dropped, and Space has its own key.
            if (c.isLetterOrNumber() || c.isSpace() || !c.isPrint()) continue;
            symbols << text;
        }
    return symbols;
}

}  // namespace

TCharacterBoard::TCharacterBoard(QLineEdit* field, const TKeyMappingList* layout)
    : TScanBoard(field, tr("Character board")), FField(field) {
    // With no selection and the cursor at the end, the first key appends to the text instead of
    // replacing selected text.
    field->deselect();
    field->end(false);

    QList<TKey> letters;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QString upper(QChar::fromLatin1(c));
        letters.append(
            {upper, tr("Letter %1").arg(upper), [this, upper] { Type(FCapitals ? upper : upper.toLower()); }});
    }
    FLetters = AddGroup(tr("Letters"), letters);

    QList<TKey> editing = {
        {tr("Space"), {}, [this] { Type(QStringLiteral(" ")); }},
        {tr("Delete"), tr("Delete the last character"), [this] { Erase(false); }},
        {tr("Delete all"), {}, [this] { Erase(true); }},
        {tr("Capitals"), tr("Capital letters on or off"), [this] { SetCapitals(!FCapitals); }},
        {tr("Done"), {}, [this] { accept(); }},
    };
    AddGroup(tr("Space, delete, done"), editing);

    QList<TKey> digits;
    for (char c = '0'; c <= '9'; ++c) {
        const QString digit(QChar::fromLatin1(c));
        digits.append({digit, tr("Digit %1").arg(digit), [this, digit] { Type(digit); }});
    }
    AddGroup(tr("Digits"), digits);

    if (layout) {
        QList<TKey> symbols;
        for (const QString& symbol : SymbolsOf(*layout))
            symbols.append({symbol, tr("Sign %1").arg(symbol), [this, symbol] { Type(symbol); }});
        // A layout that yields no signs adds no empty group.
        if (!symbols.isEmpty()) AddGroup(tr("Punctuation and signs"), symbols);
    }
    SetPreview(field->text());
}

void TCharacterBoard::Type(const QString& text) {
    if (!FField) return;
    const QString before = FField->text();
    FField->end(false);
    // insert() goes through the field's validator and length, and reports an edit, as typing does.
    FField->insert(text);
    // Unchanged text means the field refused the insert. The hint names a refused space "Space",
    // since a blank would be invisible.
    if (FField->text() == before) {
        SetHint(tr("\"%1\" cannot be added here.").arg(text == QStringLiteral(" ") ? tr("Space") : text));
        return;
    }
    SetPreview(FField->text());
}

void TCharacterBoard::Erase(bool all) {
    if (!FField) return;
    FField->end(false);
    // For delete all, home(true) selects from the end back to the start, so backspace removes the
    // whole selection. Otherwise it removes the last character, and on an empty field it removes
    // nothing.
    if (all) FField->home(true);
    FField->backspace();
    SetPreview(FField->text());
}

void TCharacterBoard::SetCapitals(bool on) {
    FCapitals = on;
    for (QPushButton* key : FLetters) {
        // Each label is a single letter, so toUpper and toLower flip "Q" and "q" between each
        // other.
        key->setText(on ? key->text().toUpper() : key->text().toLower());
        // The spoken name follows the case the label now shows.
        key->setAccessibleName(tr("Letter %1").arg(key->text()));
    }
}

}  // namespace veltramx::scanning
