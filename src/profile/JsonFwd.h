// The JSON value type of the documents, declared without the whole library.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace veltramx {

// Keeps members in the order they are written.
using TJson = nlohmann::ordered_json;

}  // namespace veltramx
