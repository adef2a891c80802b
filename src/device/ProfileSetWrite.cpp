#include "device/ProfileSetWrite.h"

#include <QCoreApplication>

namespace veltramx {

namespace {

QString Text(const char* text) { return QCoreApplication::translate("TProfileSetWrite", text); }

QString WithDetail(const QString& text, const QString& detail) {
    return detail.isEmpty() ? text : text + QStringLiteral(": ") + detail;
}

}  // namespace

QString ProfileSetWriteText(const TProfileSetWriteResult& result) {
    switch (result.Outcome) {
    case TProfileSetWriteOutcome::woVerified: return Text("written, read back and verified");
    case TProfileSetWriteOutcome::woNotSent: return WithDetail(Text("nothing was sent"), result.Detail);
    case TProfileSetWriteOutcome::woNotReadBack:
        return Text("the set was sent but could not be read back: the adapter probably holds the new set");
    case TProfileSetWriteOutcome::woCutShort:
        return Text("the write was cut short: unplug the adapter and plug it in again before the next try");
    case TProfileSetWriteOutcome::woMismatch: return WithDetail(Text("verify failed"), result.Detail);
    }
    return {};
}

}  // namespace veltramx
