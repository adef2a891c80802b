/*
 * Keeps whole copies of one profile in a vector, with a cursor on the current copy. A cursor of -1
 * means the history is empty, and then neither undo nor redo is possible.
 */
#include "profile/ProfileHistory.h"

namespace veltramx {

void TProfileHistory::LoadInitial(const TProfile& profile) {
    Clear();
    FVersions.push_back(profile);
    FCursor = 0;
}

void TProfileHistory::AddVersion(const TProfile& profile) {
    // Cutting to FCursor + 1 drops every redo version. From an empty history (cursor -1) this
    // empties the vector, and the new version lands at 0.
    FVersions.resize(static_cast<std::size_t>(FCursor + 1));
    FVersions.push_back(profile);
    ++FCursor;
    // Past 100 versions the oldest is erased and the cursor moves down with it, so it still points
    // at the new version.
    if (Count() > MaxVersions) {
        FVersions.erase(FVersions.begin());
        --FCursor;
    }
}

bool TProfileHistory::CanUndo() const { return FCursor > 0; }

bool TProfileHistory::CanRedo() const { return FCursor < Count() - 1; }

bool TProfileHistory::Undo(TProfile& profile) {
    if (!CanUndo()) return false;
    profile = FVersions[static_cast<std::size_t>(--FCursor)];
    return true;
}

bool TProfileHistory::Redo(TProfile& profile) {
    if (!CanRedo()) return false;
    profile = FVersions[static_cast<std::size_t>(++FCursor)];
    return true;
}

void TProfileHistory::Clear() {
    FVersions.clear();
    FCursor = -1;
}

void TProfileHistory::ChangeEveryVersion(const std::function<void(TProfile&)>& change) {
    for (TProfile& version : FVersions) change(version);
}

}  // namespace veltramx
