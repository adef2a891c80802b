#include <gtest/gtest.h>

#include <deque>

#include "editor/ProfileListEditor.h"
#include "profile/ProfileDocument.h"
#include "support/TempDir.h"

namespace veltramx {
namespace {

TProfile Named(const QString& name) { return TProfileListEditor::NewProfile(name); }

// An editor whose save question answers from a queue and counts how often it was asked.
class ProfileListEditorTest : public ::testing::Test {
protected:
    ProfileListEditorTest() {
        Editor.SetSaveQuestion([this] {
            ++Questions;
            if (Answers.empty()) return TSaveAnswer::No;
            const TSaveAnswer a = Answers.front();
            Answers.pop_front();
            return a;
        });
        QObject::connect(&Editor, &TProfileListEditor::sendProfileSet,
                         [this](const TProfileSet& set) { Sent.push_back(set); });
    }

    // A list of named profiles as the device would give it, first one shown.
    void Fill(std::initializer_list<const char*> names) {
        TProfileSet set{};
        set.Clear();
        for (const char* name : names) set.Profiles[set.ProfileCount++] = Named(name);
        Editor.ShowSetFromDevice(set);
    }

    QStringList Names() const {
        QStringList names;
        for (const TProfile& p : Editor.FProfiles) names << TProfileListEditor::ProfileNameText(p);
        return names;
    }

    void ModifyShownProfile() {
        Editor.ActiveProfile.SwitchConfigs[2].ShortPress.SwitchType = TSwitchType::stMouseWheel;
    }

    TProfileListEditor Editor;
    std::deque<TSaveAnswer> Answers;
    int Questions = 0;
    std::vector<TProfileSet> Sent;
};

TEST_F(ProfileListEditorTest, NewProfileNamesSkipTakenNamesIgnoringCase) {
    Fill({"New Profile", "new profile 2"});
    Editor.AddProfile();
    EXPECT_EQ(Names().last(), "New Profile 3");
    const TProfile added = Editor.FProfiles.back();
    const int version = added.ProfileVersion;
    EXPECT_EQ(version, 2);
    EXPECT_EQ(added.HIDInput.EnabledUSB, 1);
    EXPECT_EQ(added.HIDInput.EnabledBT, 1);
    EXPECT_EQ(Editor.SelectedIndex(), 2);
    EXPECT_EQ(Editor.CurrentProfileIndex, 2);
    EXPECT_EQ(Questions, 1) << "an unmodified profile brings only the question after adding";
}

TEST_F(ProfileListEditorTest, SelectionChangeWithEachAnswer) {
    struct Case {
        TSaveAnswer Answer;
        bool EditKeptInList;
        bool Sent;
        int Shown;
    };
    for (const Case c : {Case{TSaveAnswer::Yes, true, true, 1}, Case{TSaveAnswer::No, false, false, 1},
                         Case{TSaveAnswer::Cancel, false, false, 0}}) {
        Sent.clear();
        Fill({"A", "B", "C"});
        ModifyShownProfile();
        const TProfile edited = Editor.ActiveProfile;
        Answers = {c.Answer};
        Editor.SelectionChanged(1);
        EXPECT_EQ(Editor.FProfiles[0] == edited, c.EditKeptInList);
        EXPECT_EQ(!Sent.empty(), c.Sent);
        EXPECT_EQ(Editor.SelectedIndex(), 1);
        EXPECT_EQ(Editor.CurrentProfileIndex, c.Shown);
        if (c.Answer == TSaveAnswer::Cancel) {
            EXPECT_EQ(Editor.ActiveProfile, edited) << "the editor keeps the modified profile";
            EXPECT_EQ(Editor.FLastProfileIndex, 0);
        } else {
            EXPECT_EQ(Editor.ActiveProfile, Editor.FProfiles[1]);
            EXPECT_EQ(Editor.FLastProfileIndex, 1);
        }
    }
}

TEST_F(ProfileListEditorTest, AfterCancelStoringNeverOverwritesTheSelectedProfile) {
    Fill({"A", "B"});
    ModifyShownProfile();
    Answers = {TSaveAnswer::Cancel};
    Editor.SelectionChanged(1);
    Editor.StoreActiveProfileInList();
    EXPECT_EQ(Names(), QStringList({"A", "B"}));
    EXPECT_EQ(Editor.FProfiles[1], Named("B"));
    EXPECT_EQ(Editor.FProfiles[0], Editor.ActiveProfile);
}

TEST_F(ProfileListEditorTest, DeleteSelectsTheNextEntryAndAlwaysAsks) {
    Fill({"A", "B", "C"});
    Editor.SelectionChanged(2);
    Editor.DeleteSelectedProfile();
    EXPECT_EQ(Names(), QStringList({"A", "B"}));
    EXPECT_EQ(Editor.SelectedIndex(), 1);
    EXPECT_EQ(Editor.ActiveProfile, Editor.FProfiles[1]);
    Editor.DeleteSelectedProfile();
    Editor.DeleteSelectedProfile();
    EXPECT_TRUE(Editor.FProfiles.empty());
    EXPECT_EQ(Editor.SelectedIndex(), -1);
    Answers = {TSaveAnswer::Yes};
    Editor.DeleteSelectedProfile();
    EXPECT_EQ(Questions, 4) << "asked after every click, also with nothing selected";
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].ProfileCount, 0);
}

TEST_F(ProfileListEditorTest, MovingCarriesTheEditsAndStopsAtTheEnds) {
    Fill({"A", "B", "C"});
    Editor.MoveSelectedUp();
    EXPECT_EQ(Questions, 0);
    ModifyShownProfile();
    const TProfile edited = Editor.ActiveProfile;
    Editor.MoveSelectedDown();
    EXPECT_EQ(Names(), QStringList({"B", "A", "C"}));
    EXPECT_EQ(Editor.FProfiles[1], edited);
    EXPECT_EQ(Editor.SelectedIndex(), 1);
    EXPECT_EQ(Editor.CurrentProfileIndex, 1);
    EXPECT_EQ(Editor.EntryTexts(), QStringList({"B", "A", "C"}));
    Editor.MoveSelectedDown();
    Editor.MoveSelectedDown();
    EXPECT_EQ(Names(), QStringList({"B", "C", "A"}));
    EXPECT_EQ(Questions, 2) << "the move beyond the end asks nothing";
}

TEST_F(ProfileListEditorTest, SetFromListTakesTheFirstTenProfiles) {
    Fill({});
    for (int i = 0; i < 11; ++i) Editor.AddProfile();
    EXPECT_EQ(Editor.FProfiles.size(), 11u);
    Editor.BuildProfileSetFromList();
    EXPECT_EQ(Editor.FProfileSet.ProfileCount, 10);
    EXPECT_EQ(Editor.FProfileSet.ActiveProfileIndex, 0) << "the shown eleventh profile is not in the set";
}

TEST_F(ProfileListEditorTest, SaveToDeviceFillsSetSlotsUpToTheShownProfile) {
    Fill({"A"});
    Editor.AddProfile();
    Editor.AddProfile();
    Editor.SaveActiveProfileToDevice();
    ASSERT_FALSE(Sent.empty());
    const TProfileSet& set = Sent.back();
    EXPECT_EQ(set.ProfileCount, 3);
    EXPECT_EQ(set.ActiveProfileIndex, 2);
    EXPECT_EQ(set.Profiles[1], Editor.FProfiles[1]) << "no empty profile in the gap";
}

TEST_F(ProfileListEditorTest, OlderMotionScaleIsBroughtToTen) {
    struct Case {
        int Stored, Shown;
    };
    for (const Case c : {Case{30, 10}, Case{15, 5}, Case{11, 4}, Case{10, 10}}) {
        TProfile p = Named("P");
        p.SwitchMotionSpeed.PointerSpeed = std::uint8_t(c.Stored);
        p.SwitchMotionSpeed.RampUpLevel = std::uint8_t(c.Stored);
        TProfileListEditor::RescaleOlderMotionValues(p);
        EXPECT_EQ(p.SwitchMotionSpeed.PointerSpeed, c.Shown);
        EXPECT_EQ(p.SwitchMotionSpeed.RampUpLevel, c.Shown);
    }
    Editor.ReadNameAndMotion("A name far longer than fifteen", 0, 1);
    EXPECT_EQ(TProfileListEditor::ProfileNameText(Editor.ActiveProfile), "A name far long");
    EXPECT_EQ(Editor.ActiveProfile.SwitchMotionSpeed.PointerSpeed, 1);
    EXPECT_EQ(Editor.ActiveProfile.SwitchMotionSpeed.RampUpLevel, 1);
    EXPECT_EQ(Editor.ActiveProfile.SwitchMotionSpeed.ScrollSpeed, 6);
}

TEST_F(ProfileListEditorTest, UndoRedoWithinOneProfileOnly) {
    Fill({"A", "B"});
    ModifyShownProfile();
    Editor.RecordEdit();
    Editor.ActiveProfile.SwitchConfigs[3].ShortPress.SwitchType = TSwitchType::stMouseMove;
    Editor.RecordEdit();
    EXPECT_TRUE(Editor.Undo());
    EXPECT_EQ(Editor.ActiveProfile.SwitchConfigs[3].ShortPress.SwitchType, TSwitchType::stNone);
    EXPECT_TRUE(Editor.Undo());
    EXPECT_EQ(Editor.ActiveProfile, Editor.FProfiles[0]);
    EXPECT_FALSE(Editor.Undo());
    EXPECT_TRUE(Editor.Redo());
    EXPECT_TRUE(Editor.Redo());
    EXPECT_EQ(Editor.ActiveProfile.SwitchConfigs[3].ShortPress.SwitchType, TSwitchType::stMouseMove);
    Answers = {TSaveAnswer::No};
    Editor.SelectionChanged(1);
    EXPECT_FALSE(Editor.Undo()) << "the history starts afresh for the newly shown profile";
    TProfileSet set = Editor.FProfileSet;
    Editor.ShowSetFromDevice(set);
    EXPECT_FALSE(Editor.ProfileHistory.CanUndo());
}

class ProfileFileTest : public ProfileListEditorTest {
protected:
    std::filesystem::path Write(const std::string& text) {
        const auto path = Dir.File("list.profj");
        test::WriteFile(path, text);
        return path;
    }
    test::TempDir Dir;
};

TEST_F(ProfileFileTest, LoadErrorsAndTheirMessages) {
    const std::string good = ProfileListToText({Named("One"), Named("Two")});
    struct Case {
        std::string Text;
        QString Message;
        QStringList Names;
    };
    const QString corrupt = "Fehler: Datei beschädigt. Starte mit leerer Profil-Liste.";
    const std::vector<Case> cases = {
        {"[]", "", {}},
        {"{\"profile_name\":\"x\"}", corrupt, {}},
        {"not json", corrupt, {}},
        {"[{\"profile_name\":\"Kept\"},{\"profile_name\":\"Bad\",\"switch_configs\":[1]},{\"profile_name\":\"Later\"}]",
         "Fehler beim Laden der Profile: ",
         {"Kept", "", ""}},
        {good, "", {"One", "Two"}},
    };
    for (const Case& c : cases) {
        const QString message = Editor.LoadProfilesFromFile(QString::fromStdString(Write(c.Text).string()));
        EXPECT_TRUE(c.Message.isEmpty() ? message.isEmpty() : message.startsWith(c.Message))
            << c.Text << " -> " << message.toStdString();
        EXPECT_EQ(Names(), c.Names) << c.Text;
        EXPECT_EQ(Editor.EntryTexts(), c.Names);
        EXPECT_EQ(Editor.SelectedIndex(), c.Names.isEmpty() ? -1 : 0);
    }
    EXPECT_EQ(Questions, 0);
    EXPECT_TRUE(Sent.empty()) << "loading a file sends nothing to the device";
    EXPECT_TRUE(Editor.LoadProfilesFromFile(QString::fromStdString(Dir.File("missing.profj").string())).isEmpty());
    EXPECT_TRUE(Editor.FProfiles.empty());
}

TEST_F(ProfileFileTest, SaveAndLoadRoundTrip) {
    Fill({"A", "B"});
    Editor.AddProfile();
    const QString path = QString::fromStdString(Dir.File("saved.profj").string());
    Editor.SaveProfilesToFile(path);
    const auto before = Editor.FProfiles;
    Fill({"X"});
    EXPECT_TRUE(Editor.LoadProfilesFromFile(path).isEmpty());
    EXPECT_EQ(Editor.FProfiles, before);
    EXPECT_EQ(Editor.FProfileSet.ProfileCount, 3);
    EXPECT_THROW(Editor.SaveProfilesToFile(QString::fromStdString(Dir.File("no/such/folder.profj").string())),
                 std::exception);
}

}  // namespace
}  // namespace veltramx
