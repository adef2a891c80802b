/*
 * Reads and writes the scanning group of the settings document, and converts switch keys between
 * Qt key codes and their portable names. FromJSON checks each member for kind and range and keeps
 * the default for anything unusable. LoadScanSettings reads the group through ReadSettingsGroup
 * and FromJSON, while SaveScanSettings replaces only that group through UpdateSettingsDocument.
 * Key names go through KeyFromName, which turns anything but one plain, non-modifier key into 0,
 * so FromJSON can reject the pair.
 */
#include "ui/scanning/ScanSettings.h"

#include <QKeySequence>

#include "i18n/SettingsFile.h"

#include <algorithm>

namespace veltramx::scanning {

namespace {
constexpr const char* EnabledMember = "enabled";
constexpr const char* ModeMember = "mode";
constexpr const char* IntervalMember = "interval_ms";
constexpr const char* SelectKeyMember = "select_key";
constexpr const char* MoveKeyMember = "move_key";
constexpr const char* SoundMember = "sound";
constexpr const char* AutomaticName = "automatic";
constexpr const char* StepName = "step";

// Returns the fallback unless the member is present and a JSON boolean; a number, or a string such
// as "true", does not count.
bool BoolMember(const TJson& object, const char* name, bool fallback) {
    const TJson* value = PresentMember(object, name);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

// 0 stands for no usable key: the member is missing, is not a string, or names something
// KeyFromName rejects.
int KeyMember(const TJson& object, const char* name) {
    const TJson* value = PresentMember(object, name);
    return value && value->is_string() ? KeyFromName(JsonString(*value)) : 0;
}

// Keys that are modifiers on their own; KeyFromName refuses them as switch keys.
bool IsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

}  // namespace

// Space and Return are the default switch keys; every other member takes its in-class default.
TScanSettings::TScanSettings() : SelectKey(Qt::Key_Space), MoveKey(Qt::Key_Return) {}

TScanSettings TScanSettings::FromJSON(const TJson& scanning) {
    TScanSettings settings;
    // Null, an array or a number gives all defaults.
    if (!scanning.is_object()) return settings;
    settings.Enabled = BoolMember(scanning, EnabledMember, settings.Enabled);
    settings.Sound = BoolMember(scanning, SoundMember, settings.Sound);
    // Any string other than "step" means Automatic, so an unknown mode name falls back without
    // error; a non-string leaves the default.
    if (const TJson* mode = PresentMember(scanning, ModeMember); mode && mode->is_string())
        settings.Mode = mode->get<std::string>() == StepName ? TScanMode::Step : TScanMode::Automatic;
    if (const TJson* interval = PresentMember(scanning, IntervalMember)) {
        // Clamped as long long before the cast, so a huge value cannot overflow int: 200 becomes
        // 500 and 9000 becomes 5000.
        if (const std::optional<long long> ms = JsonNumber(*interval))
            settings.IntervalMs = static_cast<int>(std::clamp<long long>(*ms, MinIntervalMs, MaxIntervalMs));
    }
    const int select = KeyMember(scanning, SelectKeyMember);
    const int move = KeyMember(scanning, MoveKeyMember);
    // The keys are taken only as a pair. Stored select "Return" with move missing keeps both
    // defaults, so a stored key can never collide with a default one.
    if (select != 0 && move != 0 && select != move) {
        settings.SelectKey = select;
        settings.MoveKey = move;
    }
    return settings;
}

TJson TScanSettings::ToJSON() const {
    TJson json = TJson::object();
    json[EnabledMember] = Enabled;
    // Written as "step" or "automatic", the two names FromJSON tells apart.
    json[ModeMember] = Mode == TScanMode::Step ? StepName : AutomaticName;
    json[IntervalMember] = IntervalMs;
    // Stored by portable name, so FromJSON reads it back through KeyFromName.
    json[SelectKeyMember] = KeyName(SelectKey).toStdString();
    json[MoveKeyMember] = KeyName(MoveKey).toStdString();
    json[SoundMember] = Sound;
    return json;
}

TScanSettings LoadScanSettings(const QString& settingsPath) {
    // An unreadable file starts without scanning, as a first start does.
    return TScanSettings::FromJSON(ReadSettingsGroup(settingsPath, ScanningMember));
}

void SaveScanSettings(const QString& settingsPath, const TScanSettings& settings) {
    // The lambda replaces only the scanning member and leaves the rest of the document as it was.
    UpdateSettingsDocument(settingsPath,
                           [&settings](TJson& document) { document[ScanningMember] = settings.ToJSON(); });
}

// PortableText is the untranslated name kept in the file, unlike KeyDisplayName's localized text.
QString KeyName(int key) { return QKeySequence(key).toString(QKeySequence::PortableText); }

int KeyFromName(const QString& name) {
    const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
    // A name that parses to no key, or to several comma-separated keys, is rejected.
    if (sequence.count() != 1) return 0;
    const QKeyCombination combination = sequence[0];
    // A switch sends one plain key; a modifier alone is held down by other keys.
    if (combination.keyboardModifiers() != Qt::NoModifier || IsModifierKey(combination.key())) return 0;
    // A name Qt cannot parse becomes Key_unknown, which is also reported as 0.
    return combination.key() == Qt::Key_unknown ? 0 : combination.key();
}

// NativeText is the localized form the panel's key combo boxes show.
QString KeyDisplayName(int key) { return QKeySequence(key).toString(QKeySequence::NativeText); }

}  // namespace veltramx::scanning
