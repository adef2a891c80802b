/*
 * Collects the tool's terminal output. Visible escapes text code point by code point through
 * NextUtf8, Warn and Note prefix their lines on standard error, and PrintJson writes to standard
 * output. The progress functions write to standard error only when it is a terminal.
 * ShowProgressValue and EndProgressValue share progressLineOpen, so a line rewritten with carriage
 * returns is closed before the next progress line.
 */
#include "cli/CliOutput.h"

#include "profile/TextEncoding.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace veltramx::cli {
namespace {

// Set while a percentage line has been left without its newline.
bool progressLineOpen = false;

std::string HexEscape(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02X", value);
    return text;
}

}  // namespace

std::string Visible(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        char32_t cp;
        if (!NextUtf8(utf8, pos, cp)) {
            // Only the byte at start is escaped; for example, a stray 0xFF byte becomes \xFF.
            out += HexEscape(static_cast<unsigned char>(utf8[start]));
        } else if (cp == '\\') {
            out += "\\\\";
        } else if (cp == '\n') {
            out += "\\n";
        } else if (cp == '\r') {
            out += "\\r";
        } else if (cp == '\t') {
            out += "\\t";
        } else if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) {
            out += HexEscape(cp);
        } else {
            out.append(utf8.substr(start, pos - start));
        }
    }
    return out;
}

void Warn(const std::string& line) { std::cerr << "veltramx-cli: warning: " << Visible(line) << "\n"; }

void Note(const std::string& line) { std::cerr << "veltramx-cli: note: " << Visible(line) << "\n"; }

void PrintJson(const TJson& document) {
    // The replace handler substitutes invalid UTF-8 inside strings instead of throwing.
    std::cout << document.dump(2, ' ', false, TJson::error_handler_t::replace) << "\n";
}

bool ProgressWanted() {
    // Computed once per run, on the first call.
    static const bool wanted = isatty(STDERR_FILENO) == 1;
    return wanted;
}

void ShowProgress(const std::string& line) {
    if (!ProgressWanted()) return;
    EndProgressValue();
    std::cerr << Visible(line) << "\n";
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
