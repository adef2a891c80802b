// The profile list being edited, the working copy of the shown profile, the set
// for the device and the undo history, kept in step by the list operations.
// Free of widgets: the window mirrors the entries and the selection, answers the
// save question through a callback, and shows the working copy when told to.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "profile/ProfileHistory.h"
#include "profile/ProfileTypes.h"

namespace veltramx {

enum class TSaveAnswer { Yes, No, Cancel };

class TProfileListEditor : public QObject {
    Q_OBJECT
public:
    // "The current profile has been changed. Do you want to save the changes?"
    using TSaveQuestion = std::function<TSaveAnswer()>;
    // Pulls what the window holds only in its controls (name, motion, input settings) into ActiveProfile.
    using TUiReader = std::function<void()>;

    explicit TProfileListEditor(QObject* parent = nullptr);

    void SetSaveQuestion(TSaveQuestion question) { FSaveQuestion = std::move(question); }
    void SetUiReader(TUiReader reader) { FUiReader = std::move(reader); }

    std::vector<TProfile> FProfiles;
    TProfile ActiveProfile{};
    TProfileSet FProfileSet{};
    int CurrentProfileIndex = 0;
    int FLastProfileIndex = -1;
    TProfileHistory ProfileHistory;

    // The list's entries (which may lag behind a renamed profile) and its selected entry (-1: none).
    const QStringList& EntryTexts() const { return FEntries; }
    int SelectedIndex() const { return FSelected; }

    // The user (or an operation) selected entry n.
    void SelectionChanged(int n);
    void AddProfile();
    void DeleteSelectedProfile();
    void MoveSelectedUp();
    void MoveSelectedDown();

    // The name typed into the name field (already fitted to the display).
    void SetActiveProfileName(const QString& name);
    // The name field and the two motion spin boxes into ActiveProfile.
    void ReadNameAndMotion(const QString& name, int pointerSpeed, int rampUpLevel);
    void StoreActiveProfileInList();
    bool IsActiveProfileModified() const;
    void BuildProfileSetFromList();
    void SaveAllProfilesToDevice();
    // The save-to-device action: the shown profile into the set, then the set out.
    void SaveActiveProfileToDevice();

    // A set read from the device replaces the list and shows its active profile.
    void ShowSetFromDevice(const TProfileSet& set);
    // The device went away: the list empties and the switch buttons show nothing.
    void ClearProfiles();

    // Returns the message to show, empty when the file loaded cleanly (or does not exist).
    QString LoadProfilesFromFile(const QString& fileName);
    // Throws std::runtime_error when the file cannot be written; the old file then stays as it was.
    void SaveProfilesToFile(const QString& fileName);

    // A recorded edit of the working copy.
    void RecordEdit();
    bool Undo();
    bool Redo();

    static QString ProfileNameText(const TProfile& profile);
    static void SetProfileName(TProfile& profile, const QString& name);
    static TProfile NewProfile(const QString& name);
    // Motion values saved on the older 1..30 scale brought to 1..10.
    static void RescaleOlderMotionValues(TProfile& profile);

signals:
    // Entries or selection changed in code: the list box must mirror EntryTexts() and SelectedIndex().
    void entriesChanged();
    // ActiveProfile was replaced: the editor must show it (switch 0 selected).
    void activeProfileShown();
    // ActiveProfile was replaced by undo or redo: the editor refreshes and keeps the shown switch.
    void activeProfileRestored();
    void historyChanged();
    void sendProfileSet(const veltramx::TProfileSet& set);

private:
    void LoadIntoEditor(int index);
    bool IsValid(int index) const { return index >= 0 && index < int(FProfiles.size()); }
    TSaveAnswer AskSaveQuestion() const;
    void AskToSaveToDevice();
    void MoveSelected(int delta);
    // Fills FProfiles from a list document; returns the message to show, if any.
    QString ReadProfileList(const QString& fileName);

    TProfile FRecorded{};  // the history's current version
    QStringList FEntries;
    int FSelected = -1;
    TSaveQuestion FSaveQuestion;
    TUiReader FUiReader;
};

}  // namespace veltramx
