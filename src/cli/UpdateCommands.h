// The two halves of "veltramx-cli update": each lives in a file of its own, and
// UpdateCommand.cpp hands over to them and holds what both need.
#pragma once

#include "update/WebUpdateChecker.h"

#include <string>
#include <vector>

namespace veltramx::cli {

int RunUpdateCheck(const std::vector<std::string>& args);
int RunUpdateDownload(const std::vector<std::string>& args);

// The server's version file at `url`; ECliError when the server gives no usable answer.
TVerInfo FetchServerVerInfo(const TUpdateChecker& checker, const QString& url);

}  // namespace veltramx::cli
