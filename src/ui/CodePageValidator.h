// Input for the adapter's names, which are Windows-1252 bytes: a text holding a character
// that code page lacks is refused (the keystroke or paste does not happen), and the
// refused characters are handed to a callback that tells the user why.
#pragma once

#include <QValidator>

#include <functional>

namespace veltramx {

class TCodePageValidator : public QValidator {
    Q_OBJECT
public:
    using TRefused = std::function<void(const QString& characters)>;

    explicit TCodePageValidator(TRefused onRefused, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

    // The characters of the text the code page lacks, each once, in text order.
    static QString MissingCharacters(const QString& text);

private:
    TRefused FOnRefused;
};

}  // namespace veltramx
