// One home for "the adapter went away": the error numbers and message texts that mean
// a lost device. The transport closes the port on them, the process-wide exception
// filter drops them silently, and the retry policy counts them as worth another try.
#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <stdexcept>

namespace veltramx {

// The port went away in the middle of an exchange.
class EDeviceGone : public std::runtime_error {
public:
    EDeviceGone() : std::runtime_error("the adapter was disconnected") {}
};

// EIO, ENXIO, ENODEV and EBADF: what a read, write or poll of an unplugged tty gives.
bool IsDeviceGoneCode(int errnoCode);

// The errno an exception carries: EOSError, or a std::system_error of the generic category.
std::optional<int> OsErrorCode(const std::exception& e);

// Message texts of a lost device ("I/O error 105", "device not connected", "not ready"),
// compared without regard to case.
bool MessageSaysDeviceGone(const QString& message);

// A device-gone error: EDeviceGone, a device-gone errno, or a message that says so.
bool IsDeviceGoneError(const std::exception& e);

}  // namespace veltramx
