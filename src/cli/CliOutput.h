// What the commands print: text or one JSON document on standard output, progress on
// standard error only when a person watches it.
#pragma once

#include "profile/JsonFwd.h"

#include <string>

namespace veltramx::cli {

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
