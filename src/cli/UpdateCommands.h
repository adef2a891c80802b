// The two halves of "veltramx-cli update": each lives in a file of its own, and
// UpdateCommand.cpp hands over to them.
#pragma once

#include <string>
#include <vector>

namespace veltramx::cli {

int RunUpdateCheck(const std::vector<std::string>& args);
int RunUpdateDownload(const std::vector<std::string>& args);

}  // namespace veltramx::cli
