// An operating-system failure with its errno and a message that already
// carries the system's text for it.
#pragma once

#include <stdexcept>
#include <string>

namespace veltramx {

class EOSError : public std::runtime_error {
public:
    // Message: prefix followed by strerror(code), e.g. "SetCommState failed: Invalid argument".
    EOSError(const std::string& prefix, int code);

    int Code() const { return FCode; }

private:
    int FCode;
};

}  // namespace veltramx
