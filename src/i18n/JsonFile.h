#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace veltramx {

// A data file that exists but holds something other than what its reader expects.
class EDataFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whole file as UTF-8 text: a UTF-8 byte-order mark is dropped, UTF-16 text
// (recognised by its byte-order mark) is converted. Throws EDataFileError when
// the file cannot be read.
std::string ReadTextFile(const QString& path);

// The text parsed as JSON; a discarded value when it is not JSON.
nlohmann::json ParseJsonOrDiscarded(const std::string& text);

// Member `name` of an object; nullptr when it is absent or null.
const nlohmann::json* PresentMember(const nlohmann::json& object, const char* name);

QString JsonString(const nlohmann::json& value);

}  // namespace veltramx
