#include "cli/CliOutput.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <iostream>

namespace veltramx::cli {
namespace {

bool progressLineOpen = false;

}  // namespace

void PrintJson(const TJson& document) {
    std::cout << document.dump(2, ' ', false, TJson::error_handler_t::replace) << "\n";
}

bool ProgressWanted() {
    static const bool wanted = isatty(STDERR_FILENO) == 1;
    return wanted;
}

void ShowProgress(const std::string& line) {
    if (!ProgressWanted()) return;
    EndProgressValue();
    std::cerr << line << "\n";
}

void ShowProgressValue(const std::string& label, int percent) {
    if (!ProgressWanted()) return;
    std::cerr << "\r" << label << ": " << percent << "%" << std::flush;
    progressLineOpen = true;
}

void EndProgressValue() {
    if (!progressLineOpen) return;
    std::cerr << "\n";
    progressLineOpen = false;
}

}  // namespace veltramx::cli
