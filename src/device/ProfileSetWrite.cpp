/*
 * Maps each write outcome to a translated sentence for the user. Only the not-sent and mismatch
 * outcomes append Detail, and only when it is not empty.
 */
#include "device/ProfileSetWrite.h"

namespace veltramx {

namespace {

QString WithDetail(const QString& text, const QString& detail) {
    // E.g. "verify failed" with the detail "byte 12 differs" gives "verify failed: byte 12
    // differs".
    return detail.isEmpty() ? text : text + QStringLiteral(": ") + detail;
}

}  // namespace

QString ProfileSetWriteText(const TProfileSetWriteResult& result) {
    switch (result.Outcome) {
    case TProfileSetWriteOutcome::woVerified: return TProfileSetWriteText::tr("written, read back and verified");
    case TProfileSetWriteOutcome::woNotSent:
        return WithDetail(TProfileSetWriteText::tr("nothing was sent"), result.Detail);
    case TProfileSetWriteOutcome::woNotReadBack:
        return TProfileSetWriteText::tr(
            "the set was sent but could not be read back: the adapter probably holds the new set");
    case TProfileSetWriteOutcome::woCutShort:
        return TProfileSetWriteText::tr(
            "the write was cut short: unplug the adapter and plug it in again before the next try");
    case TProfileSetWriteOutcome::woMismatch:
        return WithDetail(TProfileSetWriteText::tr("verify failed"), result.Detail);
    }
    // Reached only for a value outside the named cases, which gets an empty text.
    return {};
}

}  // namespace veltramx
