#include "editor/ProfileListEditor.h"

#include <QFileInfo>
#include <algorithm>
#include <stdexcept>

#include "profile/ProfileDocument.h"
#include "profile/ProfileSetBuilder.h"
#include "profile/TextEncoding.h"

namespace veltramx {

namespace {
constexpr int MaxNameBytes = NameLength - 1;
}

TProfileListEditor::TProfileListEditor(QObject* parent) : QObject(parent) {}

QString TProfileListEditor::ProfileNameText(const TProfile& profile) {
    return QString::fromStdString(NameToUtf8(profile.ProfileName));
}

void TProfileListEditor::SetProfileName(TProfile& profile, const QString& name) {
    // One byte is kept free so the device always finds a terminating zero.
    const std::string bytes = Utf8ToCp1252(name.toStdString());
    std::memset(profile.ProfileName, 0, NameLength);
    std::memcpy(profile.ProfileName, bytes.data(), std::min<std::size_t>(bytes.size(), MaxNameBytes));
}

TProfile TProfileListEditor::NewProfile(const QString& name) {
    TProfile profile{};
    profile.Clear();
    profile.ProfileVersion = 2;
    SetProfileName(profile, name);
    profile.HIDInput.EnabledUSB = 1;
    profile.HIDInput.EnabledBT = 1;
    return profile;
}

void TProfileListEditor::RescaleOlderMotionValues(TProfile& profile) {
    auto& motion = profile.SwitchMotionSpeed;
    if (motion.PointerSpeed > 10) motion.PointerSpeed = std::uint8_t(std::clamp((motion.PointerSpeed + 2) / 3, 1, 10));
    if (motion.RampUpLevel > 10) motion.RampUpLevel = std::uint8_t(std::clamp((motion.RampUpLevel + 2) / 3, 0, 10));
}

TSaveAnswer TProfileListEditor::AskSaveQuestion() const { return FSaveQuestion ? FSaveQuestion() : TSaveAnswer::No; }

void TProfileListEditor::AskToSaveToDevice() {
    if (AskSaveQuestion() == TSaveAnswer::Yes) SaveAllProfilesToDevice();
}

bool TProfileListEditor::IsActiveProfileModified() const {
    return IsValid(CurrentProfileIndex) && ActiveProfile != FProfiles[CurrentProfileIndex];
}

void TProfileListEditor::LoadIntoEditor(int index) {
    CurrentProfileIndex = index;
    ActiveProfile = FProfiles[index];
    ProfileHistory.LoadInitial(ActiveProfile);
    FRecorded = ActiveProfile;
    RescaleOlderMotionValues(ActiveProfile);
    emit activeProfileShown();
    emit historyChanged();
}

void TProfileListEditor::SelectionChanged(int n) {
    FSelected = n;
    // The edits belong to the profile the editor shows, which is the one selected before.
    const int shown = CurrentProfileIndex;
    if (IsActiveProfileModified() && IsValid(FLastProfileIndex)) {
        const TProfile kept = FProfiles[shown];
        if (FUiReader) FUiReader();
        switch (AskSaveQuestion()) {
        case TSaveAnswer::Cancel: return;
        case TSaveAnswer::Yes:
            FProfiles[shown] = ActiveProfile;
            FEntries[shown] = ProfileNameText(ActiveProfile);
            emit entriesChanged();
            SaveAllProfilesToDevice();
            break;
        case TSaveAnswer::No:
            FProfiles[shown] = kept;
            FEntries[shown] = ProfileNameText(kept);
            emit entriesChanged();
            break;
        }
    }
    if (IsValid(n)) LoadIntoEditor(n);
    FLastProfileIndex = n;
}

void TProfileListEditor::AddProfile() {
    const QString base = QStringLiteral("New Profile");
    QString candidate = base;
    for (int counter = 1;;) {
        const bool taken = std::any_of(FProfiles.begin(), FProfiles.end(), [&](const TProfile& p) {
            return ProfileNameText(p).compare(candidate, Qt::CaseInsensitive) == 0;
        });
        if (!taken) break;
        candidate = QStringLiteral("%1 %2").arg(base).arg(++counter);
    }
    FProfiles.push_back(NewProfile(candidate));
    FEntries.append(candidate);
    FSelected = int(FProfiles.size()) - 1;
    emit entriesChanged();
    SelectionChanged(FSelected);
    FLastProfileIndex = FSelected;
    AskToSaveToDevice();
}

void TProfileListEditor::DeleteSelectedProfile() {
    const int i = FSelected;
    if (IsValid(i)) {
        FProfiles.erase(FProfiles.begin() + i);
        FEntries.removeAt(i);
        FLastProfileIndex = -1;
        FSelected = FProfiles.empty() ? -1 : std::min(i, int(FProfiles.size()) - 1);
        emit entriesChanged();
        if (FSelected >= 0) {
            LoadIntoEditor(FSelected);
            FLastProfileIndex = FSelected;
        }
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
    const bool sameProfile = CurrentProfileIndex == i;
    if (IsValid(CurrentProfileIndex)) FProfiles[CurrentProfileIndex] = ActiveProfile;
    std::swap(FProfiles[i], FProfiles[j]);
    FEntries.swapItemsAt(i, j);
    FSelected = j;
    FLastProfileIndex = j;
    emit entriesChanged();
    CurrentProfileIndex = j;
    ActiveProfile = FProfiles[j];
    if (!sameProfile) {
        ProfileHistory.LoadInitial(ActiveProfile);
        FRecorded = ActiveProfile;
    }
    emit activeProfileShown();
    emit historyChanged();
    AskToSaveToDevice();
}

void TProfileListEditor::SetActiveProfileName(const QString& name) { SetProfileName(ActiveProfile, name); }

void TProfileListEditor::ReadNameAndMotion(const QString& name, int pointerSpeed, int rampUpLevel) {
    SetProfileName(ActiveProfile, name);
    auto& motion = ActiveProfile.SwitchMotionSpeed;
    motion.PointerSpeed = std::uint8_t(std::clamp(pointerSpeed, 1, 10));
    motion.RampUpLevel = std::uint8_t(std::clamp(rampUpLevel, 0, 10));
    if (motion.ScrollSpeed == 0) motion.ScrollSpeed = 6;
}

void TProfileListEditor::StoreActiveProfileInList() {
    // Stored at the shown profile, not at the selected entry: after a cancelled
    // selection change the two differ, and the selected profile must stay untouched.
    if (FSelected < 0 || !IsValid(CurrentProfileIndex)) return;
    FProfiles[CurrentProfileIndex] = ActiveProfile;
    FEntries[CurrentProfileIndex] = ProfileNameText(ActiveProfile);
    emit entriesChanged();
}

void TProfileListEditor::BuildProfileSetFromList() {
    FProfileSet = veltramx::BuildProfileSetFromList(FProfiles, CurrentProfileIndex);
}

void TProfileListEditor::SaveAllProfilesToDevice() {
    BuildProfileSetFromList();
    emit sendProfileSet(FProfileSet);
}

void TProfileListEditor::SaveActiveProfileToDevice() {
    StoreActiveProfileInList();
    const int index = CurrentProfileIndex;
    if (index >= 0 && index < MaxProfiles) {
        // Slots between the set's last profile and this one are taken from the list,
        // so the device never receives empty profiles in their place.
        for (int k = FProfileSet.ProfileCount; k < index && k < int(FProfiles.size()); ++k)
            FProfileSet.Profiles[k] = FProfiles[k];
        FProfileSet.Profiles[index] = ActiveProfile;
        if (FProfileSet.ProfileCount < index + 1) FProfileSet.ProfileCount = std::uint8_t(index + 1);
        FProfileSet.ActiveProfileIndex = std::uint8_t(index);
        if (index < FEntries.size()) {
            FEntries[index] = ProfileNameText(ActiveProfile);
            emit entriesChanged();
        }
    }
    emit sendProfileSet(FProfileSet);
}

void TProfileListEditor::ShowSetFromDevice(const TProfileSet& set) {
    FProfileSet = set;
    const int count = std::min<int>(set.ProfileCount, MaxProfiles);
    FProfiles.assign(set.Profiles, set.Profiles + count);
    FEntries.clear();
    for (const TProfile& p : FProfiles) FEntries.append(ProfileNameText(p));
    FSelected = count == 0 ? -1 : std::clamp<int>(set.ActiveProfileIndex, 0, count - 1);
    FLastProfileIndex = FSelected;
    if (!IsValid(CurrentProfileIndex)) CurrentProfileIndex = 0;
    emit entriesChanged();
    // A new set shows a possibly different profile: its history starts afresh,
    // so an undo cannot bring back a snapshot of another profile.
    if (count > 0) LoadIntoEditor(FSelected);
}

void TProfileListEditor::ClearProfiles() {
    FProfiles.clear();
    FEntries.clear();
    FSelected = -1;
    for (auto& config : ActiveProfile.SwitchConfigs) config.ShortPress.SwitchType = TSwitchType::stNone;
    emit entriesChanged();
}

QString TProfileListEditor::LoadProfilesFromFile(const QString& fileName) {
    FProfiles.clear();
    QString message;
    if (QFileInfo::exists(fileName)) message = ReadProfileList(fileName);
    CurrentProfileIndex = 0;
    if (!FProfiles.empty()) ActiveProfile = FProfiles.front();
    FEntries.clear();
    for (const TProfile& p : FProfiles) FEntries.append(ProfileNameText(p));
    FSelected = FProfiles.empty() ? -1 : 0;
    emit entriesChanged();
    SelectionChanged(FSelected);
    BuildProfileSetFromList();
    return message;
}

QString TProfileListEditor::ReadProfileList(const QString& fileName) {
    TJson document;
    try {
        document = ParseDocumentText(ReadProfileFileText(fileName.toStdString()));
    } catch (const EJsonReadError&) {
        return QStringLiteral("Fehler: Datei beschädigt. Starte mit leerer Profil-Liste.");
    } catch (const std::exception& e) {
        return QStringLiteral("Fehler beim Laden der Profile: ") + QString::fromStdString(e.what());
    }
    if (!document.is_array()) return QStringLiteral("Fehler: Datei beschädigt. Starte mit leerer Profil-Liste.");
    // One entry per element; after a failing element the rest stay cleared profiles.
    FProfiles.resize(document.size());
    for (TProfile& p : FProfiles) p.Clear();
    for (std::size_t i = 0; i < document.size(); ++i) {
        try {
            FProfiles[i].FromJSON(document[i]);
        } catch (const std::exception& e) {
            FProfiles[i].Clear();
            return QStringLiteral("Fehler beim Laden der Profile: ") + QString::fromStdString(e.what());
        }
    }
    return {};
}

void TProfileListEditor::SaveProfilesToFile(const QString& fileName) {
    WriteProfileListFile(fileName.toStdString(), FProfiles);
}

void TProfileListEditor::RecordEdit() {
    // Reading controls back without a change must not leave an undo step that does nothing.
    if (ProfileHistory.Count() > 0 && ActiveProfile == FRecorded) return;
    ProfileHistory.AddVersion(ActiveProfile);
    FRecorded = ActiveProfile;
    emit historyChanged();
}

bool TProfileListEditor::Undo() {
    TProfile restored{};
    if (!ProfileHistory.Undo(restored)) return false;
    ActiveProfile = restored;
    FRecorded = restored;
    emit activeProfileRestored();
    emit historyChanged();
    return true;
}

bool TProfileListEditor::Redo() {
    TProfile restored{};
    if (!ProfileHistory.Redo(restored)) return false;
    ActiveProfile = restored;
    FRecorded = restored;
    emit activeProfileRestored();
    emit historyChanged();
    return true;
}

}  // namespace veltramx
