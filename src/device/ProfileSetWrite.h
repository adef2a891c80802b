// How a profile-set write ended, told by what the adapter holds afterwards. The write is
// read back and the raw image compared byte for byte with what was sent, so the outcome
// says whether the adapter holds the new set, the old one, or possibly half of one.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace veltramx {

// The texts of write results and their details: TProfileSetWriteText::tr("...").
class TProfileSetWriteText {
    Q_DECLARE_TR_FUNCTIONS(TProfileSetWrite)
};

enum class TProfileSetWriteOutcome {
    woVerified,     // written, read back, and the image is the one sent
    woNotSent,      // nothing reached the adapter: it holds what it held
    woNotReadBack,  // all of it was sent, but the read-back failed: probably the new set
    woCutShort,     // part of it was sent (or the adapter went away during the write)
    woMismatch,     // read back, and the adapter holds something else
};

struct TProfileSetWriteResult {
    TProfileSetWriteOutcome Outcome = TProfileSetWriteOutcome::woNotSent;
    // Why, where there is more to say: e.g. what the read-back met, or why nothing was sent.
    QString Detail;

    bool Verified() const { return Outcome == TProfileSetWriteOutcome::woVerified; }
};

// The user's words for a result, e.g. "the write was cut short: unplug the adapter and plug
// it in again before the next try". Lower case, so a caller can put it after a prefix.
QString ProfileSetWriteText(const TProfileSetWriteResult& result);

}  // namespace veltramx
