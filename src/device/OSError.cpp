/*
 * Builds an exception whose text is the caller's prefix plus the system's description of the
 * errno, keeping the code.
 */
#include "device/OSError.h"

#include <cstring>

namespace veltramx {

EOSError::EOSError(const std::string& prefix, int code)
    : std::runtime_error(prefix + std::strerror(code)), FCode(code) {}

}  // namespace veltramx
