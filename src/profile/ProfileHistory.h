// Undo and redo over whole snapshots of one profile.
#pragma once

#include "profile/ProfileTypes.h"

#include <functional>
#include <vector>

namespace veltramx {

class TProfileHistory {
public:
    static constexpr int MaxVersions = 100;

    // Starts over with the profile as the only, current version.
    void LoadInitial(const TProfile& profile);
    // Records the profile as the newest version and makes it current; versions after the
    // current one are discarded, and the oldest goes once there are more than 100.
    void AddVersion(const TProfile& profile);
    bool CanUndo() const;
    bool CanRedo() const;
    // Steps back (forward) and copies that version into the profile; false, leaving the
    // profile unchanged, when there is nothing to step to.
    bool Undo(TProfile& profile);
    bool Redo(TProfile& profile);
    void Clear();
    // Applies the same change to every kept version, so undo and redo stay true to a
    // change made outside the history (a profile a switch points at moved in the list).
    void ChangeEveryVersion(const std::function<void(TProfile&)>& change);

    int Count() const { return static_cast<int>(FVersions.size()); }
    int Cursor() const { return FCursor; }

private:
    std::vector<TProfile> FVersions;
    int FCursor = -1;
};

}  // namespace veltramx
