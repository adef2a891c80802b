/*
 * Tests the profile list editor. It holds a list of profiles taken from a device set, shows one of
 * them for editing with its own undo history, asks a save question when the selection leaves a
 * changed profile, and emits signals for a set to send and for a refused save. The fixture answers
 * the question from a queue, counts how often it is asked, and records what was sent and refused.
 * Most tests start with Fill, which shows a set with ID 7 named "Factory". They then drive edits,
 * selection changes, moves, deletes and file loads or saves, and compare the list, the entry
 * texts, the modified flag and the sent sets.
 */
#include <gtest/gtest.h>

#include <deque>

#include "editor/ProfileListEditor.h"
#include "profile/ProfileDocument.h"
#include "support/AnswerQueue.h"
#include "support/ProfileBuilders.h"
#include "support/TempDir.h"

namespace veltramx {
namespace {

// New profiles come from the editor's own NewProfile, so they carry its defaults.
TProfile Named(const QString& name) { return TProfileListEditor::NewProfile(name); }

// A short press that changes to the profile at a list index. These indexes are list positions,
// which the editor must renumber when profiles move or are deleted.
TSwitchBehavior ChangeTo(int target) {
    return test::Behavior(TSwitchType::stChangeProfile, {int(TProfileChangeKind::pcSpecific), target});
}

TSwitchBehavior Wheel() { return test::Behavior(TSwitchType::stMouseWheel, {1}); }

// An editor whose save question answers from a queue and counts how often it was asked,
// and which records what it sends and refuses.
class ProfileListEditorTest : public ::testing::Test {
protected:
    ProfileListEditorTest() {
        // Every question is counted and answered with the next queued answer, with No passed to
        // NextAnswer as the fallback.
        Editor.SetSaveQuestion([this] {
            ++Questions;
            return test::NextAnswer(Answers, TSaveAnswer::No);
        });
        QObject::connect(&Editor, &TProfileListEditor::sendProfileSet,
                         [this](const TProfileSet& set) { Sent.push_back(set); });
        QObject::connect(&Editor, &TProfileListEditor::saveNotPossible,
                         [this](const QString& reason) { Refusals << reason; });
    }

    // A set as the device would give it (ID 7, name "Factory"), first profile shown.
    TProfileSet DeviceSet(std::initializer_list<const char*> names) {
        TProfileSet set{};
        // Clearing first resets the slots that no profile fills.
        set.Clear();
        set.ID = 7;
        std::memcpy(set.Name, "Factory", 7);
        for (const char* name : names) {
            TProfile p = Named(name);
            // Profiles are normalised as the editor would show them, so comparisons with the
            // editor's list do not differ in motion values alone.
            TProfileListEditor::NormaliseMotion(p);
            set.Profiles[set.ProfileCount++] = p;
        }
        return set;
    }
    void Fill(std::initializer_list<const char*> names) { Editor.ShowSetFromDevice(DeviceSet(names)); }

    QStringList Names() const {
        QStringList names;
        // Uses ProfileNameText, the same text the editor gives its entries.
        for (const TProfile& p : Editor.Profiles()) names << TProfileListEditor::ProfileNameText(p);
        return names;
    }
    int Target(int profile, int sw) const {
        return Editor.Profiles()[std::size_t(profile)].SwitchConfigs[sw].ShortPress.ProfileChange.TargetProfileIndex;
    }
    TSwitchType Type(int profile, int sw) const {
        return Editor.Profiles()[std::size_t(profile)].SwitchConfigs[sw].ShortPress.SwitchType;
    }
    // Changes switch 2 of the shown profile to the mouse wheel, a value no new profile has, so the
    // profile becomes modified.
    void ModifyShownProfile() { Editor.SetShortPress(2, Wheel()); }

    TProfileListEditor Editor;
    std::deque<TSaveAnswer> Answers;
    int Questions = 0;
    std::vector<TProfileSet> Sent;
    QStringList Refusals;
};

TEST_F(ProfileListEditorTest, NewProfileNamesSkipTakenNamesIgnoringCase) {
    // "New Profile" is taken, and "new profile 2" is taken when case is ignored, so the next free
    // name is "New Profile 3".
    Fill({"New Profile", "new profile 2"});
    Editor.AddProfile();
    EXPECT_EQ(Names().last(), "New Profile 3");
    const TProfile added = Editor.Profiles().back();
    const int version = added.ProfileVersion;
    EXPECT_EQ(version, 2);
    EXPECT_EQ(added.HIDInput.EnabledUSB, 1);
    EXPECT_EQ(added.HIDInput.EnabledBT, 1);
    // The added profile becomes both selected and shown at index 2.
    EXPECT_EQ(Editor.SelectedIndex(), 2);
    EXPECT_EQ(Editor.CurrentProfileIndex(), 2);
    EXPECT_EQ(Questions, 1) << "an unmodified profile brings only the question after adding";
    EXPECT_TRUE(Editor.IsModified());
}

TEST_F(ProfileListEditorTest, SelectionChangeWithEachAnswer) {
    struct Case {
        TSaveAnswer Answer;
        bool EditKeptInList;
        bool Sent;
        int Shown;
    };
    // The selection moves to 1 with every answer. Yes stores the edit in the list and sends the
    // set. No drops the edit and shows B. Cancel also leaves the edit in the list entry, but keeps
    // profile 0 shown in the editor.
    for (const Case c : {Case{TSaveAnswer::Yes, true, true, 1}, Case{TSaveAnswer::No, false, false, 1},
                         Case{TSaveAnswer::Cancel, true, false, 0}}) {
        // Sent is cleared and Fill reloads the list, so each case starts from the same state.
        Sent.clear();
        Fill({"A", "B", "C"});
        ModifyShownProfile();
        const TProfile edited = Editor.ActiveProfile();
        Answers = {c.Answer};
        Editor.SelectionChanged(1);
        EXPECT_EQ(Editor.Profiles()[0] == edited, c.EditKeptInList);
        EXPECT_EQ(!Sent.empty(), c.Sent);
        EXPECT_EQ(Editor.SelectedIndex(), 1);
        EXPECT_EQ(Editor.CurrentProfileIndex(), c.Shown);
        if (c.Answer == TSaveAnswer::Cancel) {
            EXPECT_EQ(Editor.ActiveProfile(), edited) << "the editor keeps the modified profile";
        } else {
            EXPECT_EQ(Editor.ActiveProfile(), Editor.Profiles()[1]);
        }
    }
}

TEST_F(ProfileListEditorTest, AfterCancelTheShownProfileKeepsItsEditsAndItsEntry) {
    Fill({"A", "B"});
    ModifyShownProfile();
    Answers = {TSaveAnswer::Cancel};
    Editor.SelectionChanged(1);
    // After Cancel the selected entry is 1 but the shown profile is still 0, so the rename goes to
    // entry 0.
    Editor.SetProfileName("A2");
    EXPECT_EQ(Editor.EntryTexts(), QStringList({"A2", "B"})) << "the renamed entry is the shown one, not the selected";
    Editor.SelectionChanged(0);
    EXPECT_EQ(Questions, 1) << "back to the shown profile asks nothing";
    EXPECT_TRUE(Editor.CanUndo()) << "and keeps its history";
    EXPECT_EQ(Type(0, 2), TSwitchType::stMouseWheel);
    // The selected but unshown profile B stays as it was read.
    EXPECT_EQ(Editor.Profiles()[1], Editor.ProfileSet().Profiles[1]);
}

TEST_F(ProfileListEditorTest, DeleteSelectsTheNextEntryAndNeverSendsAnEmptyList) {
    Fill({"A", "B", "C"});
    // Selecting another entry while nothing is modified asks nothing, so all four questions come
    // from the four delete clicks.
    Editor.SelectionChanged(2);
    // Deleting the last entry selects the new last one, index 1. Deleting the rest leaves
    // selection -1 and nothing shown.
    Editor.DeleteSelectedProfile();
    EXPECT_EQ(Names(), QStringList({"A", "B"}));
    EXPECT_EQ(Editor.SelectedIndex(), 1);
    EXPECT_EQ(Editor.ActiveProfile(), Editor.Profiles()[1]);
    Editor.DeleteSelectedProfile();
    Editor.DeleteSelectedProfile();
    EXPECT_TRUE(Editor.Profiles().empty());
    EXPECT_EQ(Editor.SelectedIndex(), -1);
    EXPECT_FALSE(Editor.HasActiveProfile());
    Answers = {TSaveAnswer::Yes};
    // With an empty list, even a Yes answer sends nothing; the editor emits a refusal instead.
    Editor.DeleteSelectedProfile();
    EXPECT_EQ(Questions, 4) << "asked after every click, also with nothing selected";
    EXPECT_TRUE(Sent.empty());
    EXPECT_EQ(Refusals, QStringList({"There are no profiles to save."}));
}

TEST_F(ProfileListEditorTest, MovingCarriesTheEditsAndStopsAtTheEnds) {
    Fill({"A", "B", "C"});
    // Moving the first entry up does nothing and asks nothing.
    Editor.MoveSelectedUp();
    EXPECT_EQ(Questions, 0);
    ModifyShownProfile();
    const TProfile edited = Editor.ActiveProfile();
    // The move carries the modified profile and its undo history to index 1.
    Editor.MoveSelectedDown();
    EXPECT_EQ(Names(), QStringList({"B", "A", "C"}));
    EXPECT_EQ(Editor.Profiles()[1], edited);
    EXPECT_EQ(Editor.SelectedIndex(), 1);
    EXPECT_EQ(Editor.CurrentProfileIndex(), 1);
    EXPECT_EQ(Editor.EntryTexts(), QStringList({"B", "A", "C"}));
    EXPECT_TRUE(Editor.CanUndo()) << "the moved profile is still the shown one, with its history";
    Editor.MoveSelectedDown();
    // Each real move asks once, and the third move, already at the end, asks nothing, so there are
    // two questions in all.
    Editor.MoveSelectedDown();
    EXPECT_EQ(Names(), QStringList({"B", "C", "A"}));
    EXPECT_EQ(Questions, 2) << "the move beyond the end asks nothing";
}

TEST_F(ProfileListEditorTest, TheSetForTheDeviceIsTheListKeepingTheSetsIdentity) {
    Fill({"A"});
    // Ten additions give eleven profiles, but the sent set holds only the first ten. It keeps the
    // read set's ID and name, and its active index is the selection, 3. A verified write therefore
    // leaves the list modified.
    for (int i = 0; i < 10; ++i) Editor.AddProfile();
    EXPECT_EQ(Editor.ProfileCount(), 11);
    Editor.SelectionChanged(3);
    Editor.SaveAllProfilesToDevice();
    ASSERT_EQ(Sent.size(), 1u);
    const TProfileSet& set = Sent.back();
    EXPECT_EQ(set.ProfileCount, 10);
    EXPECT_EQ(set.ActiveProfileIndex, 3);
    EXPECT_EQ(set.ID, 7);
    EXPECT_STREQ(set.Name, "Factory");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(set.Profiles[i], Editor.Profiles()[std::size_t(i)]) << i;
    Editor.DeviceWriteFinished(true);
    EXPECT_TRUE(Editor.IsModified()) << "the eleventh profile is on no device";
}

TEST_F(ProfileListEditorTest, MotionValuesAreWhatTheEditorShows) {
    struct Case {
        int Stored, Speed, Ramp;
    };
    // Stored values above 10 are divided by three and rounded: 30 gives 10, 15 gives 5, and 11
    // gives 3.67, rounded to 4. 10 is kept. A pointer speed of 0 becomes 1 while a ramp of 0 stays
    // 0, and the scroll speed is set to 6.
    for (const Case c : {Case{30, 10, 10}, Case{15, 5, 5}, Case{11, 4, 4}, Case{10, 10, 10}, Case{0, 1, 0}}) {
        TProfile p = Named("P");
        p.SwitchMotionSpeed.PointerSpeed = std::uint8_t(c.Stored);
        p.SwitchMotionSpeed.RampUpLevel = std::uint8_t(c.Stored);
        TProfileListEditor::NormaliseMotion(p);
        EXPECT_EQ(p.SwitchMotionSpeed.PointerSpeed, c.Speed) << c.Stored;
        EXPECT_EQ(p.SwitchMotionSpeed.RampUpLevel, c.Ramp) << c.Stored;
        EXPECT_EQ(p.SwitchMotionSpeed.ScrollSpeed, 6);
    }
    Fill({"A"});
    // Names are cut to fifteen characters. The setters clamp as well: pointer speed 0 becomes 1,
    // and ramp 11 becomes 10.
    Editor.SetProfileName("A name far longer than fifteen");
    EXPECT_EQ(TProfileListEditor::ProfileNameText(Editor.ActiveProfile()), "A name far long");
    Editor.SetPointerSpeed(0);
    EXPECT_EQ(Editor.ActiveProfile().SwitchMotionSpeed.PointerSpeed, 1);
    Editor.SetRampUpLevel(11);
    EXPECT_EQ(Editor.ActiveProfile().SwitchMotionSpeed.RampUpLevel, 10);
}

TEST_F(ProfileListEditorTest, EveryEditIsOneUndoStepAndMarksTheList) {
    THIDInputConfig input = Named("x").HIDInput;
    input.EnabledUSB = 0;
    THID_OutputConfig output{};
    output.Clear();
    output.HID_DeviceType = THID_DeviceType::HIDJoystick;
    struct Case {
        const char* Name;
        std::function<void(TProfileListEditor&)> Edit;
    };
    const std::vector<Case> cases = {
        {"rename", [](TProfileListEditor& e) { e.SetProfileName("Renamed"); }},
        {"pointer speed", [](TProfileListEditor& e) { e.SetPointerSpeed(9); }},
        {"ramp up", [](TProfileListEditor& e) { e.SetRampUpLevel(5); }},
        {"type change", [](TProfileListEditor& e) { e.SetShortPress(1, test::Behavior(TSwitchType::stMouseMove)); }},
        {"key capture",
         [](TProfileListEditor& e) {
             e.SetShortPress(0, test::Behavior(TSwitchType::stKeyCombination, {0x08, 0x3D}));
         }},
        {"input settings", [input](TProfileListEditor& e) { e.SetInputSettings(input); }},
        {"output settings", [output](TProfileListEditor& e) { e.SetOutputSettings(output); }},
    };
    // Every edit kind goes through the same check. Applying the same edit twice makes one undo
    // step. Undoing it returns the profile to its state before the edit, clears the modified flag
    // and leaves nothing more to undo. Redo brings the edit back, and the entry text follows.
    for (const Case& c : cases) {
        Fill({"A", "B"});
        const TProfile before = Editor.ActiveProfile();
        c.Edit(Editor);
        const TProfile after = Editor.ActiveProfile();
        EXPECT_NE(after, before) << c.Name;
        EXPECT_TRUE(Editor.IsModified()) << c.Name;
        c.Edit(Editor);
        ASSERT_TRUE(Editor.Undo()) << c.Name;
        EXPECT_EQ(Editor.ActiveProfile(), before) << c.Name << ": the same value again is no second step";
        EXPECT_FALSE(Editor.IsModified()) << c.Name;
        EXPECT_FALSE(Editor.CanUndo()) << c.Name;
        ASSERT_TRUE(Editor.Redo()) << c.Name;
        EXPECT_EQ(Editor.ActiveProfile(), after) << c.Name;
        EXPECT_EQ(Editor.EntryTexts()[0], TProfileListEditor::ProfileNameText(after)) << c.Name;
    }
}

TEST_F(ProfileListEditorTest, TypingIsOneStepUntilAnotherEditComesBetween) {
    Fill({"A"});
    // Successive name changes merge into one step, and so do successive key-sequence edits of
    // switch 3. The type change, and each edit of another kind that comes between, starts a new
    // step. That makes four steps in all, undone below in reverse order.
    for (const char* name : {"Ab", "Abc", "Abcd"}) Editor.SetProfileName(name);
    Editor.SetShortPress(3, test::Behavior(TSwitchType::stKeySequence));
    for (int steps = 1; steps <= 3; ++steps) Editor.SetShortPress(3, test::KeySequenceBehavior(steps, 4));
    Editor.SetProfileName("Abcde");
    ASSERT_TRUE(Editor.Undo());
    EXPECT_EQ(Editor.EntryTexts()[0], "Abcd");
    ASSERT_TRUE(Editor.Undo());
    EXPECT_TRUE(Editor.ActiveProfile().SwitchConfigs[3].ShortPress.KeySequence.IsEmpty())
        << "the typed sequence was one step";
    ASSERT_TRUE(Editor.Undo());
    EXPECT_EQ(Type(0, 3), TSwitchType::stNone) << "the type change another";
    ASSERT_TRUE(Editor.Undo());
    EXPECT_EQ(Editor.EntryTexts()[0], "A") << "so was the typed name";
    EXPECT_FALSE(Editor.Undo());
}

TEST_F(ProfileListEditorTest, UndoStaysWithinTheShownProfile) {
    Fill({"A", "B"});
    ModifyShownProfile();
    Answers = {TSaveAnswer::No};
    // Showing another profile starts a fresh history, and so does showing a new set.
    Editor.SelectionChanged(1);
    EXPECT_FALSE(Editor.Undo()) << "the history starts afresh for the newly shown profile";
    ModifyShownProfile();
    Editor.ShowSetFromDevice(DeviceSet({"X"}));
    EXPECT_FALSE(Editor.CanUndo());
}

TEST_F(ProfileListEditorTest, ChangeProfileSwitchesKeepTheirProfile) {
    // A: SW1 -> C, SW2 -> B (long press -> C); C: SW1 -> A.
    TProfileSet set = DeviceSet({"A", "B", "C", "D"});
    set.Profiles[0].SwitchConfigs[0].ShortPress = ChangeTo(2);
    set.Profiles[0].SwitchConfigs[1].ShortPress = ChangeTo(1);
    set.Profiles[0].SwitchConfigs[1].LongPress = ChangeTo(2);
    set.Profiles[2].SwitchConfigs[0].ShortPress = ChangeTo(0);
    Editor.ShowSetFromDevice(set);
    // Entries read "name: SWn" with 1-based switch numbers, and a long press gains the suffix.
    EXPECT_EQ(Editor.SwitchesPointingAt(2), QStringList({"A: SW1", "A: SW2 (long press)"}));
    EXPECT_TRUE(Editor.SwitchesPointingAt(3).isEmpty());

    // The shown profile A is made modified before the moves. Tracing the list: A B C D, then B A C
    // D, then B A D C, then A B D C, and after deleting B it is A D C. Each change-profile target
    // follows the profile it named.
    Editor.SetShortPress(5, Wheel());
    Editor.MoveSelectedDown();  // B A C D
    Editor.SelectionChanged(3);
    Editor.MoveSelectedUp();  // B A D C
    EXPECT_EQ(Names(), QStringList({"B", "A", "D", "C"}));
    EXPECT_EQ(Target(1, 0), 3) << "A's SW1 still changes to C";
    EXPECT_EQ(Target(1, 1), 0) << "A's SW2 still changes to B";
    EXPECT_EQ(Target(3, 0), 1) << "C's SW1 still changes to A";

    Editor.SelectionChanged(1);
    Editor.MoveSelectedUp();  // A B D C
    EXPECT_EQ(Target(0, 0), 3);
    Editor.SelectionChanged(1);
    Editor.DeleteSelectedProfile();  // B goes: A's SW2 did change to it
    EXPECT_EQ(Names(), QStringList({"A", "D", "C"}));
    // The short press that changed to the deleted profile B becomes a switch with no type. The
    // long press, which changed to C, is renumbered to C's new index, 2.
    EXPECT_EQ(Type(0, 1), TSwitchType::stNone);
    EXPECT_EQ(Editor.Profiles()[0].SwitchConfigs[1].LongPress.ProfileChange.TargetProfileIndex, 2)
        << "its long press changes to C, now third";
    EXPECT_EQ(Target(0, 0), 2);
    EXPECT_EQ(Target(2, 0), 0);
}

TEST_F(ProfileListEditorTest, UndoAfterAMoveKeepsTheTargetsOfTheMovedList) {
    Fill({"A", "B", "C"});
    Editor.SetShortPress(0, ChangeTo(1));  // A: SW1 -> B
    Editor.SetShortPress(1, Wheel());
    Editor.MoveSelectedDown();  // B A C
    Editor.SetShortPress(0, ChangeTo(2));
    // After the move, B sits at index 0. Two undos bring back the first short press, with its
    // target translated to the moved list, so it reads 0 rather than 1.
    ASSERT_TRUE(Editor.Undo());
    ASSERT_TRUE(Editor.Undo());
    EXPECT_EQ(Editor.ActiveProfile().SwitchConfigs[0].ShortPress.ProfileChange.TargetProfileIndex, 0) << "B, now first";
}

// The chains that lost profiles or edits, each from a set read from the adapter.
TEST_F(ProfileListEditorTest, DataLossChains) {
    test::TempDir dir;
    const QString damaged = QString::fromStdString(dir.File("damaged.profj").string());
    // Valid JSON, but an object instead of a list of profiles.
    test::WriteFile(dir.File("damaged.profj"), "{\"a\":1}");
    const QString saved = QString::fromStdString(dir.File("saved.profj").string());
    struct Chain {
        const char* Name;
        std::function<void(TProfileListEditor&)> Steps;
        bool Modified;
        QStringList Names;
    };
    const std::vector<Chain> chains = {
        {"damaged file",
         [&](TProfileListEditor& e) { EXPECT_FALSE(e.LoadProfilesFromFile(damaged).Loaded); },
         false,
         {"A", "B", "C", "D", "E"}},
        {"damaged file over edits",
         [&](TProfileListEditor& e) {
             e.SetProfileName("Mine");
             e.LoadProfilesFromFile(damaged);
         },
         true,
         {"Mine", "B", "C", "D", "E"}},
        {"edit undone",
         [](TProfileListEditor& e) {
             e.SetProfileName("X");
             e.Undo();
         },
         false,
         {"A", "B", "C", "D", "E"}},
        {"write not verified",
         [](TProfileListEditor& e) {
             e.SetProfileName("X");
             e.SaveAllProfilesToDevice();
             e.DeviceWriteFinished(false);
         },
         true,
         {"X", "B", "C", "D", "E"}},
        {"write verified",
         [](TProfileListEditor& e) {
             e.SetProfileName("X");
             e.SaveAllProfilesToDevice();
             e.DeviceWriteFinished(true);
         },
         false,
         {"X", "B", "C", "D", "E"}},
        {"edit while writing",
         [](TProfileListEditor& e) {
             e.SetProfileName("X");
             e.SaveAllProfilesToDevice();
             e.SetProfileName("XY");
             e.DeviceWriteFinished(true);
         },
         true,
         {"XY", "B", "C", "D", "E"}},
        {"saved to a file",
         [&](TProfileListEditor& e) {
             e.SetProfileName("X");
             e.SaveProfilesToFile(saved);
         },
         false,
         {"X", "B", "C", "D", "E"}},
        {"adapter gone", [](TProfileListEditor& e) { e.Clear(); }, false, {}},
        {"every profile deleted",
         [](TProfileListEditor& e) {
             for (int i = 0; i < 5; ++i) e.DeleteSelectedProfile();
         },
         true,
         {}},
    };
    // Each chain starts from the same five profiles. A failed load keeps both the edits and the
    // modified flag. An undo back to the read state clears the flag. An unverified write keeps the
    // flag and a verified one clears it, unless an edit came during the write. Saving to a file
    // clears it. Clear empties the list unmodified, while deleting every profile leaves it
    // modified.
    for (const Chain& c : chains) {
        Fill({"A", "B", "C", "D", "E"});
        const TProfileSet read = Editor.ProfileSet();
        Sent.clear();
        c.Steps(Editor);
        EXPECT_EQ(Editor.IsModified(), c.Modified) << c.Name;
        EXPECT_EQ(Names(), c.Names) << c.Name;
        EXPECT_EQ(Editor.EntryTexts(), c.Names) << c.Name;
        // With nothing shown, an edit is ignored, ActiveProfile stays a cleared profile, and a
        // save sends nothing.
        if (Names().isEmpty()) {
            // Nothing is shown, so nothing can be edited or brought back by undo.
            EXPECT_FALSE(Editor.HasActiveProfile()) << c.Name;
            EXPECT_FALSE(Editor.CanUndo()) << c.Name;
            EXPECT_EQ(Editor.ActiveProfile(), test::ClearedProfile()) << c.Name;
            Editor.SetShortPress(0, Wheel());
            EXPECT_EQ(Editor.ActiveProfile(), test::ClearedProfile()) << c.Name;
            Sent.clear();
            Editor.SaveAllProfilesToDevice();
            EXPECT_TRUE(Sent.empty()) << c.Name;
        } else if (!c.Modified) {
            // What goes to the adapter is exactly what the list shows.
            Sent.clear();
            Editor.SaveAllProfilesToDevice();
            ASSERT_EQ(Sent.size(), 1u) << c.Name;
            EXPECT_EQ(Sent[0].ProfileCount, 5) << c.Name;
            for (int i = 0; i < 5; ++i) EXPECT_EQ(Sent[0].Profiles[i], Editor.Profiles()[std::size_t(i)]) << c.Name;
            if (c.Names == QStringList({"A", "B", "C", "D", "E"})) {
                // With the names unchanged, the sent set equals the one that was read, ID and name
                // included.
                EXPECT_EQ(Sent[0], read) << c.Name << ": the adapter gets back the set it holds";
            }
            // Ends the pending write, since a save is refused while an earlier write is
            // unfinished.
            Editor.DeviceWriteFinished(true);
        }
    }
}

TEST_F(ProfileListEditorTest, ASetMatchesWhatWasLastReadOrWritten) {
    TProfileSet read = DeviceSet({"A", "B"});
    read.Profiles[0].SwitchMotionSpeed.PointerSpeed = 30;  // shown as 10: still the same set
    Editor.ShowSetFromDevice(read);
    Editor.SetProfileName("Mine");
    // IsLastSaved compares with the set last read or written, after normalising motion. The 30
    // shown as 10 still matches, edits in the list do not count, and after a verified write the
    // read set no longer matches.
    EXPECT_TRUE(Editor.IsLastSaved(read));
    EXPECT_FALSE(Editor.IsLastSaved(DeviceSet({"A"})));
    Editor.SaveAllProfilesToDevice();
    Editor.DeviceWriteFinished(true);
    EXPECT_FALSE(Editor.IsLastSaved(read));
}

TEST_F(ProfileListEditorTest, ASecondSaveWaitsForTheFirstWrite) {
    Fill({"A"});
    Editor.SaveAllProfilesToDevice();
    Editor.SaveAllProfilesToDevice();
    EXPECT_EQ(Sent.size(), 1u);
    ASSERT_EQ(Refusals.size(), 1);
    EXPECT_TRUE(Refusals[0].contains("still being written"));
    // Once the first write has finished, even unverified, the next save is sent.
    Editor.DeviceWriteFinished(false);
    Editor.SaveAllProfilesToDevice();
    EXPECT_EQ(Sent.size(), 2u);
}

class ProfileFileTest : public ProfileListEditorTest {
protected:
    // Writes the given text as list.profj in the test's own temporary directory.
    QString Write(const std::string& text) {
        const auto path = Dir.File("list.profj");
        test::WriteFile(path, text);
        return QString::fromStdString(path.string());
    }
    test::TempDir Dir;
};

TEST_F(ProfileFileTest, AFileThatCannotBeLoadedChangesNothing) {
    // An object instead of a list, text that is not JSON, and a list with one bad entry. For the
    // last one the good entries are not loaded either: the load is all or nothing.
    const std::vector<std::string> damaged = {
        "{\"profile_name\":\"x\"}",
        "not json",
        "[{\"profile_name\":\"Kept\"},{\"profile_name\":\"Bad\",\"switch_configs\":[1]},{\"profile_name\":\"Later\"}]",
    };
    Fill({"A", "B"});
    Editor.SetShortPress(4, Wheel());
    const auto before = Editor.Profiles();
    for (const std::string& text : damaged) {
        const TLoadResult result = Editor.LoadProfilesFromFile(Write(text));
        EXPECT_FALSE(result.Loaded) << text;
        EXPECT_TRUE(result.Message.startsWith("The file list.profj was not loaded: ")) << result.Message.toStdString();
        EXPECT_TRUE(result.Message.endsWith("The profile list is unchanged.")) << result.Message.toStdString();
        // A failed load leaves the list, the entry texts and the undo history as they were. It
        // asks no question and sends nothing.
        EXPECT_EQ(Editor.Profiles(), before) << text;
        EXPECT_EQ(Editor.EntryTexts(), QStringList({"A", "B"}));
        EXPECT_TRUE(Editor.CanUndo()) << "the edit can still be undone";
    }
    EXPECT_FALSE(Editor.LoadProfilesFromFile(QString::fromStdString(Dir.File("missing.profj").string())).Loaded);
    EXPECT_EQ(Editor.Profiles(), before);
    EXPECT_EQ(Questions, 0);
    EXPECT_TRUE(Sent.empty()) << "loading a file sends nothing to the device";

    // An empty list loads successfully and leaves nothing shown.
    EXPECT_TRUE(Editor.LoadProfilesFromFile(Write("[]")).Loaded);
    EXPECT_TRUE(Editor.Profiles().empty());
    EXPECT_FALSE(Editor.HasActiveProfile());
}

TEST_F(ProfileFileTest, SaveAndLoadRoundTrip) {
    Fill({"A", "B"});
    Editor.AddProfile();
    Editor.SetShortPress(1, Wheel());
    const QString path = QString::fromStdString(Dir.File("saved.profj").string());
    // Saving into a missing folder throws, and the list stays modified.
    EXPECT_THROW(Editor.SaveProfilesToFile(QString::fromStdString(Dir.File("no/such/folder.profj").string())),
                 std::exception);
    EXPECT_TRUE(Editor.IsModified()) << "a failed save marks nothing";
    Editor.SaveProfilesToFile(path);
    EXPECT_FALSE(Editor.IsModified());
    const auto before = Editor.Profiles();
    Fill({"X"});
    // Loading the file back after another set was shown reproduces the three profiles, selects the
    // first, and leaves the list unmodified.
    EXPECT_TRUE(Editor.LoadProfilesFromFile(path).Loaded);
    EXPECT_EQ(Editor.Profiles(), before);
    EXPECT_FALSE(Editor.IsModified());
    EXPECT_EQ(Editor.SelectedIndex(), 0);
    EXPECT_EQ(Editor.ProfileSet().ProfileCount, 3);
}

}  // namespace
}  // namespace veltramx
