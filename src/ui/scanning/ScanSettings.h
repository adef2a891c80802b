// How switch scanning is set up for its user, kept in the settings document as
// {"scanning": {"enabled": false, "mode": "automatic" | "step", "interval_ms": 1500,
//               "select_key": "Space", "move_key": "Return", "sound": false}}.
#pragma once

#include "i18n/JsonFile.h"

namespace veltramx::scanning {

enum class TScanMode {
    Automatic,  // the highlight moves by itself; one switch selects
    Step,       // one switch moves the highlight, a second one selects
};

struct TScanSettings {
    static constexpr int MinIntervalMs = 500;
    static constexpr int MaxIntervalMs = 5000;
    static constexpr int DefaultIntervalMs = 1500;

    bool Enabled = false;
    TScanMode Mode = TScanMode::Automatic;
    int IntervalMs = DefaultIntervalMs;
    int SelectKey;  // a Qt::Key; the adapter's switches send plain keys
    int MoveKey;
    bool Sound = false;

    TScanSettings();
    bool operator==(const TScanSettings&) const = default;

    // The scanning member of a settings document. Whatever is missing, of the wrong kind or
    // out of range takes its default: the interval is held to 0.5 to 5 s, and keys that
    // cannot be told apart from each other (the same key, or no key) fall back to the
    // defaults, Space and Enter.
    static TScanSettings FromJSON(const TJson& scanning);
    TJson ToJSON() const;
};

// The settings document's member that holds the scanning settings.
constexpr const char* ScanningMember = "scanning";

// The defaults when the document, the member or its values are missing or unreadable.
TScanSettings LoadScanSettings(const QString& settingsPath);
// Keeps every other setting; throws EDataFileError when the file cannot be written.
void SaveScanSettings(const QString& settingsPath, const TScanSettings& settings);

// "Space", "Return", "F5": the key's portable name, as the settings document keeps it.
QString KeyName(int key);
// 0 for a name that is not one key.
int KeyFromName(const QString& name);
// The key as the user reads it, in the user's language.
QString KeyDisplayName(int key);

}  // namespace veltramx::scanning
