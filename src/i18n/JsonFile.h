#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

namespace veltramx {

// A data file that cannot be read or holds something other than what its reader expects.
// The message says what is wrong without naming the file; the caller names it.
class EDataFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whole file as UTF-8 text: a UTF-8 byte-order mark is dropped, UTF-16 text
// (recognised by its byte-order mark) is converted. Throws EDataFileError when
// the file cannot be read, is not a regular file or is larger than a data file can be.
std::string ReadTextFile(const QString& path);

// JSON values keep their members in file order ("first member" rules depend on it).
using TJson = nlohmann::ordered_json;

// The text parsed as JSON within the limits of small documents; throws EDataFileError
// saying why when it is not such a document.
TJson ParseDataDocument(const std::string& text);

// The document at `path`; a discarded value when there is no such file. Throws
// EDataFileError when it cannot be read or is not such a document.
TJson ReadOptionalDocument(const QString& path);

// Member `name` of an object; nullptr when it is absent or null.
const TJson* PresentMember(const TJson& object, const char* name);

QString JsonString(const TJson& value);

// The value of a JSON number, rounded toward zero; nullopt for every other kind.
std::optional<long long> JsonNumber(const TJson& value);

}  // namespace veltramx
