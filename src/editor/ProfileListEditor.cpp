/*
 * Keeps the profile list, a working copy of the shown profile with its undo history, the list-box
 * texts and selection, and the last saved list, and turns each user operation into changes of
 * them. Edits pass through Apply into the working copy and the history. List operations store the
 * working copy back, re-map "Change Profile" targets in the list, the working copy and every
 * history version, then show a profile again. Unsaved state is Profiles() compared with FSaved. A
 * device save records what it sent, and only a verified DeviceWriteFinished makes that the saved
 * state.
 */
#include "editor/ProfileListEditor.h"

#include <QFileInfo>
#include <algorithm>
#include <stdexcept>

#include "profile/ProfileDocument.h"
#include "profile/ProfileSetBuilder.h"
#include "profile/TextEncoding.h"

namespace veltramx {

namespace {

bool ChangesToSpecificProfile(const TSwitchBehavior& b) {
    return b.SwitchType == TSwitchType::stChangeProfile && b.ProfileChange.Kind == TProfileChangeKind::pcSpecific;
}

// Both presses of every switch are re-mapped. A target mapped below 0 makes the behaviour
// unassigned rather than leaving it pointing at the wrong profile.
void RemapTargetsOf(TProfile& profile, const std::function<int(int)>& map) {
    for (TSwitchConfig& config : profile.SwitchConfigs)
        for (TSwitchBehavior* b : {&config.ShortPress, &config.LongPress}) {
            if (!ChangesToSpecificProfile(*b)) continue;
            const int target = map(b->ProfileChange.TargetProfileIndex);
            if (target < 0)
                b->Clear();
            else
                b->ProfileChange.TargetProfileIndex = std::uint8_t(target);
        }
}

}  // namespace

TProfileListEditor::TProfileListEditor(QObject* parent) : QObject(parent) {
    FActiveProfile.Clear();
    FProfileSet.Clear();
}

// --- names and new profiles ------------------------------------------------------------

QString TProfileListEditor::ProfileNameText(const TProfile& profile) {
    return QString::fromStdString(NameToUtf8(profile.ProfileName));
}

// The whole field is zeroed and at most MaxNameBytes converted bytes are copied, so the last byte
// always stays zero and a longer name is cut at the byte limit.
void TProfileListEditor::WriteProfileName(TProfile& profile, const QString& name) {
    const std::string bytes = Utf8ToCp1252(name.toStdString());
    std::memset(profile.ProfileName, 0, NameLength);
    std::memcpy(profile.ProfileName, bytes.data(), std::min<std::size_t>(bytes.size(), MaxNameBytes));
}

int TProfileListEditor::NameBytes(const QString& name) { return int(Utf8ToCp1252(name.toStdString()).size()); }

TProfile TProfileListEditor::NewProfile(const QString& name) {
    TProfile profile{};
    profile.Clear();
    profile.ProfileVersion = 2;
    WriteProfileName(profile, name);
    profile.HIDInput.EnabledUSB = 1;
    profile.HIDInput.EnabledBT = 1;
    return profile;
}

void TProfileListEditor::NormaliseMotion(TProfile& profile) {
    auto& motion = profile.SwitchMotionSpeed;
    // Values above 10 are treated as the older 1..30 scale and divided by 3, rounding up: 30 gives
    // 10 and 11 gives 4. Pointer speed is then kept in 1..10, so 0 becomes 1, and 255 gives 85 and
    // then 10.
    if (motion.PointerSpeed > 10) motion.PointerSpeed = std::uint8_t((motion.PointerSpeed + 2) / 3);
    if (motion.RampUpLevel > 10) motion.RampUpLevel = std::uint8_t((motion.RampUpLevel + 2) / 3);
    motion.PointerSpeed = std::uint8_t(std::clamp<int>(motion.PointerSpeed, 1, 10));
    motion.RampUpLevel = std::uint8_t(std::min<int>(motion.RampUpLevel, 10));
    if (motion.ScrollSpeed == 0) motion.ScrollSpeed = 6;
}

// --- state -----------------------------------------------------------------------------

std::vector<TProfile> TProfileListEditor::Profiles() const {
    std::vector<TProfile> profiles = FProfiles;
    if (HasActiveProfile()) profiles[FCurrentProfileIndex] = FActiveProfile;
    return profiles;
}

bool TProfileListEditor::IsActiveProfileModified() const {
    return HasActiveProfile() && FActiveProfile != FProfiles[FCurrentProfileIndex];
}

// The working copy stands in its place, so an edit not yet stored in the list already counts as a
// change.
bool TProfileListEditor::IsModified() const { return Profiles() != FSaved; }

bool TProfileListEditor::IsLastSaved(const TProfileSet& set) const {
    // The set is capped at MaxProfiles and normalised as SetList does, so a set read back holding
    // the same profiles compares equal to FSaved.
    std::vector<TProfile> profiles(set.Profiles, set.Profiles + std::min<int>(set.ProfileCount, MaxProfiles));
    for (TProfile& p : profiles) NormaliseMotion(p);
    return profiles == FSaved;
}

void TProfileListEditor::UpdateModified() {
    const bool modified = IsModified();
    if (modified == FModified) return;
    FModified = modified;
    emit modifiedChanged(modified);
}

void TProfileListEditor::SyncShownEntry() {
    if (!HasActiveProfile()) return;
    const QString name = ProfileNameText(FActiveProfile);
    if (FEntries[FCurrentProfileIndex] == name) return;
    FEntries[FCurrentProfileIndex] = name;
    emit entryRenamed(FCurrentProfileIndex);
}

// --- edits of the shown profile --------------------------------------------------------

void TProfileListEditor::Apply(const TProfile& edited, TEditKey key) {
    if (!HasActiveProfile() || edited == FActiveProfile) return;
    // Typing goes on: the step of the previous keystroke is replaced, not added to.
    if (key.Continues(FLastEdit) && FHistory.CanUndo()) {
        TProfile replaced{};
        FHistory.Undo(replaced);
    }
    FActiveProfile = edited;
    FHistory.AddVersion(FActiveProfile);
    FLastEdit = key;
    SyncShownEntry();
    emit activeProfileEdited();
    emit historyChanged();
    UpdateModified();
}

void TProfileListEditor::SetProfileName(const QString& name) {
    TProfile edited = FActiveProfile;
    WriteProfileName(edited, name);
    Apply(edited, {TEditKey::Rename});
}

void TProfileListEditor::SetPointerSpeed(int speed) {
    TProfile edited = FActiveProfile;
    edited.SwitchMotionSpeed.PointerSpeed = std::uint8_t(std::clamp(speed, 1, 10));
    Apply(edited, {});
}

void TProfileListEditor::SetRampUpLevel(int level) {
    TProfile edited = FActiveProfile;
    edited.SwitchMotionSpeed.RampUpLevel = std::uint8_t(std::clamp(level, 0, 10));
    Apply(edited, {});
}

void TProfileListEditor::SetShortPress(int switchIndex, const TSwitchBehavior& behavior) {
    if (switchIndex < 0 || switchIndex >= SwitchCount) return;
    TProfile edited = FActiveProfile;
    TSwitchBehavior& press = edited.SwitchConfigs[switchIndex].ShortPress;
    const bool typing =
        press.SwitchType == TSwitchType::stKeySequence && behavior.SwitchType == TSwitchType::stKeySequence;
    press = behavior;
    // The old type is read before press is overwritten. Only a key sequence replacing a key
    // sequence on the same switch continues typing; a change of type is always its own step.
    Apply(edited, typing ? TEditKey{TEditKey::KeySequence, switchIndex} : TEditKey{});
}

void TProfileListEditor::SetInputSettings(const THIDInputConfig& input) {
    TProfile edited = FActiveProfile;
    edited.HIDInput = input;
    Apply(edited, {});
}

void TProfileListEditor::SetOutputSettings(const THID_OutputConfig& output) {
    TProfile edited = FActiveProfile;
    edited.HIDOutput = output;
    Apply(edited, {});
}

bool TProfileListEditor::Undo() {
    TProfile restored{};
    if (!FHistory.Undo(restored)) return false;
    Restore(restored);
    return true;
}

bool TProfileListEditor::Redo() {
    TProfile restored{};
    if (!FHistory.Redo(restored)) return false;
    Restore(restored);
    return true;
}

void TProfileListEditor::Restore(const TProfile& restored) {
    FActiveProfile = restored;
    // Resetting FLastEdit makes typing after an undo start a new step instead of replacing the
    // restored version.
    FLastEdit = {};
    SyncShownEntry();
    emit activeProfileRestored();
    emit historyChanged();
    UpdateModified();
}

// --- the list --------------------------------------------------------------------------

TSaveAnswer TProfileListEditor::AskSaveQuestion() const { return FSaveQuestion ? FSaveQuestion() : TSaveAnswer::No; }

void TProfileListEditor::AskToSaveToDevice() {
    if (AskSaveQuestion() == TSaveAnswer::Yes) SaveAllProfilesToDevice();
}

// index must be valid. The previous working copy is dropped without being stored, so callers store
// or discard it first.
void TProfileListEditor::LoadIntoEditor(int index) {
    FCurrentProfileIndex = index;
    FActiveProfile = FProfiles[index];
    FHistory.LoadInitial(FActiveProfile);
    FLastEdit = {};
    emit activeProfileShown();
    emit historyChanged();
}

void TProfileListEditor::ShowNothing() {
    FCurrentProfileIndex = -1;
    FActiveProfile.Clear();
    FHistory.Clear();
    FLastEdit = {};
    emit activeProfileShown();
    emit historyChanged();
}

void TProfileListEditor::ShowListWithSelected(int selected) {
    FSelected = selected;
    FLastProfileIndex = selected;
    emit entriesChanged();
    if (selected >= 0)
        LoadIntoEditor(selected);
    else
        ShowNothing();
}

void TProfileListEditor::StoreActiveProfileInList() {
    if (!HasActiveProfile()) return;
    FProfiles[FCurrentProfileIndex] = FActiveProfile;
    SyncShownEntry();
}

void TProfileListEditor::SelectionChanged(int n) {
    FSelected = n;
    // Back to the profile the editor still shows (after a cancelled change): its edits
    // and its history stay as they are.
    if (HasActiveProfile() && n == FCurrentProfileIndex) {
        FLastProfileIndex = n;
        return;
    }
    // The edits belong to the profile the editor shows, which is the one selected before.
    const int shown = FCurrentProfileIndex;
    // The question is asked only when the shown profile has unstored edits. Cancel returns with
    // FSelected already at n while the editor still shows the old profile; FLastProfileIndex
    // stays, so the next selection asks again.
    if (IsActiveProfileModified() && IsValid(FLastProfileIndex)) {
        const TProfile kept = FProfiles[shown];
        switch (AskSaveQuestion()) {
        case TSaveAnswer::Cancel: return;
        case TSaveAnswer::Yes:
            // The edits are stored before the save, so they stay in the list even if the save is
            // refused.
            StoreActiveProfileInList();
            SaveAllProfilesToDevice();
            break;
        case TSaveAnswer::No:
            FActiveProfile = kept;
            SyncShownEntry();
            break;
        }
    }
    // An invalid n, such as -1, loads nothing, and the editor goes on showing the previous
    // profile.
    if (IsValid(n)) LoadIntoEditor(n);
    FLastProfileIndex = n;
    UpdateModified();
}

void TProfileListEditor::AddProfile() {
    const QString base = QStringLiteral("New Profile");
    QString candidate = base;
    // The first name that is free, compared without case. With "New Profile" and "new profile 2"
    // taken, the result is "New Profile 3"; the counter is pre-incremented, so numbering starts at
    // 2.
    for (int counter = 1;;) {
        const bool taken = std::any_of(FEntries.begin(), FEntries.end(), [&](const QString& name) {
            return name.compare(candidate, Qt::CaseInsensitive) == 0;
        });
        if (!taken) break;
        candidate = QStringLiteral("%1 %2").arg(base).arg(++counter);
    }
    TProfile added = NewProfile(candidate);
    NormaliseMotion(added);
    FProfiles.push_back(added);
    FEntries.append(ProfileNameText(added));
    FSelected = int(FProfiles.size()) - 1;
    emit entriesChanged();
    // Goes through the normal selection change, which may ask about the previous profile's edits.
    // After a Cancel the new entry is in the list, but the editor still shows the old profile.
    SelectionChanged(FSelected);
    FLastProfileIndex = FSelected;
    AskToSaveToDevice();
}

QStringList TProfileListEditor::SwitchesPointingAt(int index) const {
    QStringList switches;
    // Built from Profiles(), so unstored edits count. A profile's switches that point at itself
    // are not listed.
    const std::vector<TProfile> profiles = Profiles();
    for (int p = 0; p < int(profiles.size()); ++p) {
        if (p == index) continue;
        const QString name = ProfileNameText(profiles[p]);
        for (int s = 0; s < SwitchCount; ++s) {
            const TSwitchConfig& config = profiles[p].SwitchConfigs[s];
            if (ChangesToSpecificProfile(config.ShortPress) &&
                config.ShortPress.ProfileChange.TargetProfileIndex == index)
                switches << tr("%1: SW%2").arg(name).arg(s + 1);
            if (ChangesToSpecificProfile(config.LongPress) &&
                config.LongPress.ProfileChange.TargetProfileIndex == index)
                switches << tr("%1: SW%2 (long press)").arg(name).arg(s + 1);
        }
    }
    return switches;
}

void TProfileListEditor::RemapProfileTargets(const std::function<int(int)>& map) {
    for (TProfile& profile : FProfiles) RemapTargetsOf(profile, map);
    RemapTargetsOf(FActiveProfile, map);
    // Every history version is re-mapped too, so an undo after a move or delete cannot bring back
    // a target that now names another profile.
    FHistory.ChangeEveryVersion([&map](TProfile& version) { RemapTargetsOf(version, map); });
}

void TProfileListEditor::DeleteSelectedProfile() {
    const int i = FSelected;
    if (IsValid(i)) {
        // Edits of a shown profile other than the deleted one stay in the list.
        if (FCurrentProfileIndex != i) StoreActiveProfileInList();
        const int count = int(FProfiles.size());
        FProfiles.erase(FProfiles.begin() + i);
        FEntries.removeAt(i);
        FCurrentProfileIndex = -1;
        // count is the size before the erase. The deleted position becomes -1, later positions
        // move down by one, and positions already beyond the list stay: deleting 1 of 4 maps 0 to
        // 0, 1 to -1, 2 to 1, 3 to 2 and 7 to 7.
        RemapProfileTargets([i, count](int target) {
            if (target == i) return -1;
            return target > i && target < count ? target - 1 : target;
        });
        // The same position stays selected, or the new last one: deleting index 2 of 3 selects 1.
        // An empty list shows nothing.
        ShowListWithSelected(FProfiles.empty() ? -1 : std::min(i, int(FProfiles.size()) - 1));
        UpdateModified();
    }
    AskToSaveToDevice();
}

void TProfileListEditor::MoveSelectedUp() { MoveSelected(-1); }
void TProfileListEditor::MoveSelectedDown() { MoveSelected(+1); }

void TProfileListEditor::MoveSelected(int delta) {
    const int i = FSelected;
    const int j = i + delta;
    if (!IsValid(i) || !IsValid(j)) return;
    // The shown profile's edits move with it; they are stored where they belong.
    const bool sameProfile = FCurrentProfileIndex == i;
    StoreActiveProfileInList();
    std::swap(FProfiles[i], FProfiles[j]);
    FEntries.swapItemsAt(i, j);
    // The two positions swap in every target: moving 2 up maps 2 to 1 and 1 to 2.
    RemapProfileTargets([i, j](int target) { return target == i ? j : target == j ? i : target; });
    FSelected = j;
    FLastProfileIndex = j;
    emit entriesChanged();
    FCurrentProfileIndex = j;
    FActiveProfile = FProfiles[j];
    // If the moved profile was already shown, its history is kept, already re-mapped, so undo
    // still works. Otherwise another profile's edits were stored above and the history restarts.
    if (!sameProfile) {
        FHistory.LoadInitial(FActiveProfile);
        FLastEdit = {};
    }
    emit activeProfileShown();
    emit historyChanged();
    UpdateModified();
    AskToSaveToDevice();
}

// --- whole lists -----------------------------------------------------------------------

void TProfileListEditor::SetList(std::vector<TProfile> profiles) {
    // FSaved becomes the new list, so a list just read or loaded counts as unmodified. The pending
    // write is forgotten so its late result cannot mark this list saved. Selection and editor are
    // left to the caller.
    for (TProfile& p : profiles) NormaliseMotion(p);
    FProfiles = std::move(profiles);
    FEntries.clear();
    for (const TProfile& p : FProfiles) FEntries.append(ProfileNameText(p));
    FSaved = FProfiles;
    FPendingWrite.reset();
}

void TProfileListEditor::ShowSetFromDevice(const TProfileSet& set) {
    FProfileSet = set;
    const int count = std::min<int>(set.ProfileCount, MaxProfiles);
    SetList(std::vector<TProfile>(set.Profiles, set.Profiles + count));
    // The active index is clamped: 9 with 3 profiles shows index 2.
    ShowListWithSelected(count == 0 ? -1 : std::clamp<int>(set.ActiveProfileIndex, 0, count - 1));
    UpdateModified();
}

void TProfileListEditor::Clear() {
    FProfileSet.Clear();
    SetList({});
    ShowListWithSelected(-1);
    UpdateModified();
}

TLoadResult TProfileListEditor::LoadProfilesFromFile(const QString& fileName) {
    std::vector<TProfile> profiles;
    try {
        profiles = ReadProfileListFile(fileName.toStdString());
    } catch (const std::exception& e) {
        QString reason = QString::fromUtf8(e.what());
        // The full stop goes because the reason sits inside a sentence. The list is untouched,
        // since nothing changes until the read has succeeded.
        if (reason.endsWith(QLatin1Char('.'))) reason.chop(1);
        return {false, tr("The file %1 was not loaded: %2. The profile list is unchanged.")
                           .arg(QFileInfo(fileName).fileName(), reason)};
    }
    SetList(std::move(profiles));
    ShowListWithSelected(FProfiles.empty() ? -1 : 0);
    BuildProfileSetFromList();
    UpdateModified();
    return {true, {}};
}

void TProfileListEditor::SaveProfilesToFile(const QString& fileName) {
    StoreActiveProfileInList();
    // The working copy is stored first so the file holds it. If the write throws, FSaved is not
    // updated and the list stays modified.
    WriteProfileListFile(fileName.toStdString(), FProfiles);
    FSaved = FProfiles;
    UpdateModified();
}

void TProfileListEditor::BuildProfileSetFromList() {
    // The set keeps the identity (ID and name) of the one last read from the device, so a
    // list written back unchanged leaves the device's set as it was.
    TProfileSet set = veltramx::BuildProfileSetFromList(FProfiles, FCurrentProfileIndex);
    set.ID = FProfileSet.ID;
    std::memcpy(set.Name, FProfileSet.Name, NameLength);
    FProfileSet = set;
}

void TProfileListEditor::SaveAllProfilesToDevice() {
    if (FProfiles.empty()) {
        emit saveNotPossible(tr("There are no profiles to save."));
        return;
    }
    if (FPendingWrite) {
        emit saveNotPossible(tr("The profiles are still being written to the Veltra MX. Try again when it is done."));
        return;
    }
    StoreActiveProfileInList();
    BuildProfileSetFromList();
    // The pending copy is taken from the set, not the list, so after verification FSaved equals
    // what the adapter holds. If the set holds fewer profiles than the list, IsModified stays
    // true.
    FPendingWrite = std::vector<TProfile>(FProfileSet.Profiles, FProfileSet.Profiles + FProfileSet.ProfileCount);
    emit sendProfileSet(FProfileSet);
}

void TProfileListEditor::DeviceWriteFinished(bool verified) {
    // FSaved becomes the snapshot that was sent, so edits made during the write stay modified. The
    // pending mark clears either way, which allows the next save.
    if (verified && FPendingWrite) FSaved = *FPendingWrite;
    FPendingWrite.reset();
    UpdateModified();
}

}  // namespace veltramx
