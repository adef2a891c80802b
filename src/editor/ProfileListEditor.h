// The profile list being edited, the working copy of the shown profile, the set for the
// device, the undo history and whether the list holds changes that are saved nowhere.
// They are private: every change is one of the operations below, and those decide in one
// place what becomes an undo step and what counts as a change. Free of widgets: the window
// shows the state, mirrors the entries and the selection, and answers the save question
// through a callback.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "profile/ProfileHistory.h"
#include "profile/ProfileTypes.h"

namespace veltramx {

enum class TSaveAnswer { Yes, No, Cancel };

// A profile file either loads whole or changes nothing.
struct TLoadResult {
    bool Loaded = false;
    QString Message;  // why it was not loaded
};

class TProfileListEditor : public QObject {
    Q_OBJECT
public:
    // Bytes of a name the adapter keeps: the field holds 16, one stays free for the
    // terminating zero the device looks for.
    static constexpr int MaxNameBytes = NameLength - 1;

    // "The current profile has been changed. Do you want to save the changes?"
    using TSaveQuestion = std::function<TSaveAnswer()>;

    explicit TProfileListEditor(QObject* parent = nullptr);

    void SetSaveQuestion(TSaveQuestion question) { FSaveQuestion = std::move(question); }

    // --- What is being edited.
    // The list with the shown profile's edits in their place: what a save writes.
    std::vector<TProfile> Profiles() const;
    int ProfileCount() const { return int(FProfiles.size()); }
    // The working copy of the shown profile; all zero while no profile is shown.
    const TProfile& ActiveProfile() const { return FActiveProfile; }
    bool HasActiveProfile() const { return IsValid(FCurrentProfileIndex); }
    // Index of the shown profile in the list; -1 while none is shown.
    int CurrentProfileIndex() const { return FCurrentProfileIndex; }
    // The set as last read from, or last prepared for, the device.
    const TProfileSet& ProfileSet() const { return FProfileSet; }
    // The list's entries (the shown profile's entry follows its name as it is typed) and
    // its selected entry (-1: none). After a cancelled selection change the selected
    // entry is not the shown profile.
    const QStringList& EntryTexts() const { return FEntries; }
    int SelectedIndex() const { return FSelected; }
    bool CanUndo() const { return FHistory.CanUndo(); }
    bool CanRedo() const { return FHistory.CanRedo(); }
    // The shown profile differs from its entry in the list.
    bool IsActiveProfileModified() const;
    // The list differs from what was last read from or written to the adapter or a file.
    bool IsModified() const;
    // The set holds the profiles last read, written or loaded: showing it would bring nothing new.
    bool IsLastSaved(const TProfileSet& set) const;

    // --- Edits of the shown profile. Each change is one undo step; typing into the name
    // or into one switch's key sequence stays one step until another edit comes between.
    // Nothing happens while no profile is shown or when the value stays the same.
    void SetProfileName(const QString& name);
    void SetPointerSpeed(int speed);
    void SetRampUpLevel(int level);
    void SetShortPress(int switchIndex, const TSwitchBehavior& behavior);
    void SetInputSettings(const THIDInputConfig& input);
    void SetOutputSettings(const THID_OutputConfig& output);
    bool Undo();
    bool Redo();

    // --- The list. Moving and deleting keep every "Change Profile" switch pointing at the
    // same profile (the device stores a list position, so the positions are re-mapped).
    // The user (or an operation) selected entry n.
    void SelectionChanged(int n);
    void AddProfile();
    // "Office: SW5" for every switch of another profile that changes to profile `index`.
    QStringList SwitchesPointingAt(int index) const;
    // Removes the selected profile; the switches that changed to it become unassigned.
    void DeleteSelectedProfile();
    void MoveSelectedUp();
    void MoveSelectedDown();

    // --- Whole lists.
    // A set read from the device replaces the list and shows its active profile.
    void ShowSetFromDevice(const TProfileSet& set);
    // Everything empties, the undo history too: the adapter went away and nothing was unsaved.
    void Clear();
    TLoadResult LoadProfilesFromFile(const QString& fileName);
    // Throws std::runtime_error when the file cannot be written; the list then stays modified.
    void SaveProfilesToFile(const QString& fileName);
    // Stores the shown profile in the list and sends the list (its first ten profiles) as
    // the set: sendProfileSet, or saveNotPossible when the list is empty or a write still runs.
    void SaveAllProfilesToDevice();
    // The outcome of the last sendProfileSet. Only a write that was verified marks the
    // list as saved.
    void DeviceWriteFinished(bool verified);

    static QString ProfileNameText(const TProfile& profile);
    static void WriteProfileName(TProfile& profile, const QString& name);
    // Bytes the name takes in the adapter's code page.
    static int NameBytes(const QString& name);
    static TProfile NewProfile(const QString& name);
    // Motion values as the editor shows them: the older 1..30 scale brought to 1..10, a
    // pointer speed of at least 1, a scroll speed of 0 replaced by 6.
    static void NormaliseMotion(TProfile& profile);

signals:
    // Entries or selection changed in code: the list box must mirror EntryTexts() and SelectedIndex().
    void entriesChanged();
    // The text of one entry changed (the shown profile was renamed).
    void entryRenamed(int index);
    // Another profile (or none) is shown: the editor must show it with switch 0 selected.
    void activeProfileShown();
    // Undo or redo replaced the working copy: the editor refreshes and keeps the shown switch.
    void activeProfileRestored();
    // An edit operation changed the working copy: captions, glows and rows that derive from it follow.
    void activeProfileEdited();
    void historyChanged();
    void modifiedChanged(bool modified);
    void sendProfileSet(const veltramx::TProfileSet& set);
    void saveNotPossible(const QString& reason);

private:
    // Which edits typing continues: a rename, or the key sequence of one switch.
    struct TEditKey {
        enum TKind { Single, Rename, KeySequence } Kind = Single;
        int Switch = -1;
        bool Continues(const TEditKey& previous) const {
            return Kind != Single && Kind == previous.Kind && Switch == previous.Switch;
        }
    };

    // The one place where an edit reaches the working copy and the history.
    void Apply(const TProfile& edited, TEditKey key);
    // Makes a profile brought back by undo or redo the working copy.
    void Restore(const TProfile& restored);
    void LoadIntoEditor(int index);
    void ShowNothing();
    // Shows a new or changed list with `selected` (-1: none) in the editor, its history
    // started afresh, so an undo cannot bring back a snapshot of another profile.
    void ShowListWithSelected(int selected);
    void StoreActiveProfileInList();
    void BuildProfileSetFromList();
    void SyncShownEntry();
    void UpdateModified();
    // Re-maps the targets of "Change Profile" switches everywhere they are kept; a target
    // mapped to -1 becomes an unassigned switch.
    void RemapProfileTargets(const std::function<int(int target)>& map);
    bool IsValid(int index) const { return index >= 0 && index < int(FProfiles.size()); }
    TSaveAnswer AskSaveQuestion() const;
    void AskToSaveToDevice();
    void MoveSelected(int delta);
    void SetList(std::vector<TProfile> profiles);

    std::vector<TProfile> FProfiles;
    TProfile FActiveProfile{};
    TProfileSet FProfileSet{};
    int FCurrentProfileIndex = -1;
    int FLastProfileIndex = -1;
    TProfileHistory FHistory;
    TEditKey FLastEdit;
    QStringList FEntries;
    int FSelected = -1;
    // What was last read from or written to the adapter or a file, and what is being written.
    std::vector<TProfile> FSaved;
    std::optional<std::vector<TProfile>> FPendingWrite;
    bool FModified = false;
    TSaveQuestion FSaveQuestion;
};

}  // namespace veltramx
