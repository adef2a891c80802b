// What the commands print: text or one JSON document on standard output, progress on
// standard error only when a person watches it.
#pragma once

#include "profile/JsonFwd.h"

#include <string>
#include <string_view>

namespace veltramx::cli {

// The text as the text output shows names and labels from files and from the adapter:
// control characters (and bytes that are not UTF-8) as visible escapes, "\n", "\r",
// "\t" or "\xHH", and a backslash as "\\", so they can neither steer the terminal nor
// forge a line. The JSON output needs none of this: its strings are escaped already.
std::string Visible(std::string_view utf8);

// One line on standard error: "veltramx-cli: warning: LINE" or "veltramx-cli: note: LINE".
void Warn(const std::string& line);
void Note(const std::string& line);

// The document, indented, on standard output.
void PrintJson(const TJson& document);

// True when standard error is a terminal: progress is shown there, never to a pipe or file.
bool ProgressWanted();
// One progress line on standard error, when wanted.
void ShowProgress(const std::string& line);
// Rewrites the current progress line ("Uploading firmware: 42%"), when wanted.
void ShowProgressValue(const std::string& label, int percent);
// Ends a line begun by ShowProgressValue.
void EndProgressValue();

}  // namespace veltramx::cli
