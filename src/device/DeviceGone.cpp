/*
 * Decides whether an exception means the adapter went away, checking three ways in turn: its type,
 * an errno it carries, and words in its message.
 */
#include "device/DeviceGone.h"

#include "device/OSError.h"

#include <cerrno>
#include <system_error>

namespace veltramx {

bool IsDeviceGoneCode(int errnoCode) {
    return errnoCode == EIO || errnoCode == ENXIO || errnoCode == ENODEV || errnoCode == EBADF;
}

// Only the generic category is read, because only its values are errno numbers that
// IsDeviceGoneCode can compare.
std::optional<int> OsErrorCode(const std::exception& e) {
    if (const auto* os = dynamic_cast<const EOSError*>(&e)) return os->Code();
    if (const auto* sys = dynamic_cast<const std::system_error*>(&e);
        sys && sys->code().category() == std::generic_category())
        return sys->code().value();
    return std::nullopt;
}

// Matches substrings without regard to case, so the texts may appear anywhere in a longer message.
bool MessageSaysDeviceGone(const QString& message) {
    for (const char* text : {"I/O error 105", "device not connected", "not ready"})
        if (message.contains(QLatin1String(text), Qt::CaseInsensitive)) return true;
    return false;
}

// The errno test is tried before the message text. A message can still mark an exception as
// device-gone when it carries no errno.
bool IsDeviceGoneError(const std::exception& e) {
    if (dynamic_cast<const EDeviceGone*>(&e)) return true;
    const std::optional<int> code = OsErrorCode(e);
    return (code && IsDeviceGoneCode(*code)) || MessageSaysDeviceGone(QString::fromUtf8(e.what()));
}

}  // namespace veltramx
