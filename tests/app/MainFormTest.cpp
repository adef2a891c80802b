/*
 * Drives the main window over a fake device connection with scripted dialogs, checking how switch
 * and input edits reach the active profile and the undo history, how list operations, loads and
 * closes ask before dropping changes, and how keyboard, shortcuts, announcements and settings
 * behave. The fixture builds one window per test with the demo set already loaded. Its dialog
 * callbacks take answers from deques and record each question, so a test checks both what was
 * asked and what followed. Tests that touch settings remove the file at UserSettingsPath() before
 * and after, because that file outlives any one window.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <deque>

#include "app/DeviceView.h"
#include "app/InputDevicesRow.h"
#include "app/InputPanel.h"
#include "app/MainForm.h"
#include "app/OutputRow.h"
#include "app/SwitchPanel.h"
#include "i18n/InterfaceLanguage.h"
#include "i18n/SettingsFile.h"
#include "i18n/ThemeSetting.h"
#include "profile/ProfileDocument.h"
#include "support/AnswerQueue.h"
#include "support/DemoProfiles.h"
#include "support/FakeDeviceConnection.h"
#include "support/ProfileBuilders.h"
#include "support/QStringPrinter.h"
#include "support/QtApp.h"
#include "support/TempDir.h"
#include "support/TypeText.h"
#include "ui/FirmwareBadgeLabel.h"
#include "ui/KeyCaptureEdit.h"
#include "ui/LiveStatus.h"
#include "ui/SettingsWindow.h"
#include "ui/ShortcutHelpWindow.h"
#include "ui/SplashForm.h"
#include "ui/Theme.h"

namespace veltramx {
namespace {

// The main window with the demo set from a connected (fake) device, and dialogs that
// answer from queues and record what they were asked.
// Widgets need the application object before the fixture's members exist.
struct TWidgetApp {
    TWidgetApp() {
        test::QtApp<QApplication>();
        // Test mode sends the settings file and other standard paths to a test location, so tests
        // may delete and rewrite it freely.
        QStandardPaths::setTestModeEnabled(true);
    }
};

// Each test gets a fresh window; questions, confirmations and messages accumulate in the members
// below until a test or Reset clears them.
class MainFormTest : public ::testing::Test {
protected:
    MainFormTest() {
        // The dialogs are set before the connection, so anything the connection or the first load
        // asks goes to the scripted answers.
        Window.SetDialogs(Dialogs());
        Window.SetDeviceConnection(&Device);
        emit Device.profilesLoaded(test::DemoProfileSet());
    }

    // Dialogs that answer from the queues and record what they were asked.
    TMainformDialogs Dialogs() {
        TMainformDialogs dialogs;
        // The save question only counts how often it came; NextAnswer is given No as the answer
        // once Answers holds none.
        dialogs.SaveQuestion = [this] {
            ++SaveQuestions;
            return test::NextAnswer(Answers, TSaveAnswer::No);
        };
        // The unsaved-changes question also records the caption of its save button, which says
        // where saving would go; Cancel is the answer when UnsavedAnswers is empty.
        dialogs.UnsavedQuestion = [this](const QString& question, const QString& saveButton) {
            UnsavedQuestions << question;
            SaveButtons << saveButton;
            return test::NextAnswer(UnsavedAnswers, TSaveAnswer::Cancel);
        };
        // Confirmations record their text and whether No is the default; they return
        // ConfirmAnswer, which is false until a test sets it, so confirmed actions are refused by
        // default.
        dialogs.Confirm = [this](const QString& q, bool defaultNo) {
            Confirmations << q;
            ConfirmDefaultsNo.push_back(defaultNo);
            return ConfirmAnswer;
        };
        dialogs.Message = [this](const QString& text) { Messages << text; };
        // Both file dialogs ignore their argument and return the fixture's path, empty unless a
        // test set one.
        dialogs.OpenProfileFile = [this](const QString&) { return FileToOpen; };
        dialogs.SaveProfileFile = [this](const QString&) { return FileToSave; };
        return dialogs;
    }

    // The adapter connected with the demo set, the list as it read it.
    void Reset() {
        // The load from the device replaces whatever the test left behind; No answers its
        // unsaved-changes question, so edits are dropped without a write.
        Device.SetConnected(true);
        UnsavedAnswers = {TSaveAnswer::No};
        Window.findChild<QAction*>("ActionLoadfromVeltra")->trigger();
        // The fake only counts the read request; the set it would read is delivered by emitting it
        // here.
        emit Device.profilesLoaded(test::DemoProfileSet());
        // The records are cleared after the load so the next case counts only its own questions
        // and writes.
        UnsavedAnswers.clear();
        UnsavedQuestions.clear();
        Device.Written.clear();
    }

    template <typename T>
    T* Find(const char* name) {
        // A missing control is a non-fatal failure and the null pointer is returned, so the
        // calling check fails as well but the test goes on.
        T* child = Window.findChild<T*>(name);
        if (!child) ADD_FAILURE() << "no control " << name;
        return child;
    }
    // Rows are looked up in the switch panel's dynamic fields only; null means the current type
    // built no such row.
    QComboBox* Row(const char* name) { return Window.SwitchPanel()->DynamicFields()->findChild<QComboBox*>(name); }
    QStringList RowCaptions() {
        QStringList captions;
        // Captions come in the order findChildren returns the labels.
        for (QLabel* l : Window.SwitchPanel()->DynamicFields()->findChildren<QLabel*>()) captions << l->text();
        return captions;
    }
    static QStringList Entries(QComboBox* combo) {
        QStringList entries;
        // A null combo gives an empty list instead of a crash, so the comparison fails plainly.
        for (int i = 0; combo && i < combo->count(); ++i) entries << combo->itemText(i);
        return entries;
    }
    const TProfile& Active() { return Window.Editor().ActiveProfile(); }
    // Only the short-press behaviour of the active profile's switch is read.
    TSwitchBehavior Shown(int sw) { return Active().SwitchConfigs[sw].ShortPress; }
    void ClickSwitch(int sw) { Window.DeviceView()->SwitchButton(sw)->click(); }
    void Select(int row) { Find<QListWidget>("ListBoxProfiles")->setCurrentRow(row); }
    QStringList ListTexts() {
        QStringList texts;
        auto* list = Find<QListWidget>("ListBoxProfiles");
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        return texts;
    }

    // An edit the list holds and no adapter or file does.
    void EditSomething() { Window.InputRow()->ButtonUSB()->click(); }
    void ShowWindow() {
        Window.show();
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    }

    TWidgetApp App;
    test::TFakeDeviceConnection Device;
    TMainform Window;
    std::deque<TSaveAnswer> Answers, UnsavedAnswers;
    int SaveQuestions = 0;
    QStringList Confirmations, Messages, UnsavedQuestions, SaveButtons;
    std::vector<bool> ConfirmDefaultsNo;
    // Starts false, so any confirmation a test does not expect refuses the action.
    bool ConfirmAnswer = false;
    QString FileToOpen, FileToSave;
};

TEST_F(MainFormTest, StartLogsTheFourRecordSizes) {
    // The first four log lines are the record sizes the window writes at start; the log itself
    // stays hidden.
    EXPECT_EQ(Window.LogLines().mid(0, 4), QStringList({"Size of TSwitchType: 1", "Size of TSwitchBehavior:  65",
                                                        "Size of TSwitchConfig:  131", "Size of TProfile:  1099"}));
    EXPECT_FALSE(Find<QWidget>("MemoLog")->isVisibleTo(&Window));
}

TEST_F(MainFormTest, ClickingASwitchShowsItWithoutChangingTheProfile) {
    // The profile is copied before the click so any change the click made would show in the
    // comparison.
    const TProfile before = Active();
    ClickSwitch(2);
    EXPECT_EQ(Find<QLabel>("Label_SwitchDetail")->text(), "Switch 3 Settings");
    EXPECT_EQ(Find<QComboBox>("ComboBox_Type")->currentText(), "Mouse Move");
    EXPECT_EQ(Row("ComboBox_Direction")->currentText(), "Left");
    EXPECT_TRUE(Find<QWidget>("Layout_Panels")->isVisibleTo(&Window));
    EXPECT_EQ(Active(), before);
    EXPECT_FALSE(Window.Editor().CanUndo());
    EXPECT_FALSE(Window.isWindowModified());
    // The selected switch glows in the theme's selection colour.
    EXPECT_EQ(Window.DeviceView()->SwitchGlow(2)->color(), theme::Current().Selected);
    EXPECT_TRUE(Window.DeviceView()->SwitchGlow(2)->isEnabled());
}

// Every switch type is set in turn on switch 8, checking the rows it builds, the entries of its
// first combo and the caption of the switch button.
TEST_F(MainFormTest, EveryTypeBuildsItsRowsAndCaption) {
    struct Case {
        TSwitchType Type;
        QStringList Captions;
        const char* FirstCombo;
        QStringList Entries;
        QString ButtonCaption;
    };
    const QStringList hat = {"Up", "Right", "Down", "Left", "Up-Right", "Down-Right", "Down-Left", "Up-Left"};
    // An empty ButtonCaption skips the caption check (the consumer control caption depends on the
    // catalogue), as null FirstCombo or empty Entries skip the entry check.
    const std::vector<Case> cases = {
        {TSwitchType::stNone, {}, nullptr, {}, "None"},
        {TSwitchType::stKeyCombination,
         {"Mode:", "Key:"},
         "ComboBox_KeyCombiMode",
         {"Single", "Toggle"},
         "Key Combi\n[]"},
        {TSwitchType::stKeySequence, {"Key Sequence:"}, nullptr, {}, "Key Sequence\nSequence"},
        {TSwitchType::stConsumerControl, {"Category", "Consumer Function"}, "ComboBox_ConsumerKey", {}, ""},
        {TSwitchType::stMouseMove,
         {"Direction:"},
         "ComboBox_Direction",
         {"Left", "Right", "Up", "Down"},
         "Mouse Move\nLeft"},
        {TSwitchType::stMouseButton,
         {"Button:", "Behavior:"},
         "ComboBox_ButtonIndex",
         {"Left", "Right", "Middle"},
         "Mouse Button\nLeft Single"},
        {TSwitchType::stMouseWheel,
         {"Direction:"},
         "ComboBox_WheelDirection",
         {"Up", "Down"},
         "Mouse Wheel\nScroll Up"},
        {TSwitchType::stJoystickMove,
         {"Direction:"},
         "ComboBox_Direction",
         {"Left", "Right", "Up", "Down"},
         "Gamepad Move\nLeft"},
        {TSwitchType::stJoystickButton,
         {"Button:", "Behavior:"},
         "ComboBox_ButtonIndex",
         {"Button 1", "Button 2", "Button 3", "Button 4", "Button 5", "Button 6", "Button 7", "Button 8"},
         "Gamepad Button\nButton 1 Single"},
        {TSwitchType::stJoystickHatSwitch,
         {"Direction:"},
         "ComboBox_HatDirection",
         hat,
         QString::fromUtf8("Gamepad Hat Switch\nUp (0°)")},
        {TSwitchType::stChangeProfile,
         {"Profile Action:"},
         "ComboBox_ChangeProfileKind",
         {"Next", "Previous", "Specific"},
         QString::fromUtf8("Change Profile\n→ Next Profile")},
        {TSwitchType::stTremorFilter,
         {"Action:"},
         "ComboBox_TremorAction",
         {"Increase filter", "Decrease filter", "Toggle filter", "Enable filter", "Disable filter"},
         "Tremor Filter\nIncrease filter"},
    };
    ClickSwitch(7);
    for (const Case& c : cases) {
        // The type box's index is the enum value, so the list order of the box has to match
        // TSwitchType.
        Find<QComboBox>("ComboBox_Type")->setCurrentIndex(int(c.Type));
        EXPECT_EQ(Shown(7).SwitchType, c.Type);
        EXPECT_EQ(RowCaptions(), c.Captions) << int(c.Type);
        if (c.FirstCombo && !c.Entries.isEmpty()) {
            EXPECT_EQ(Entries(Row(c.FirstCombo)), c.Entries) << int(c.Type);
        }
        if (!c.ButtonCaption.isEmpty()) {
            EXPECT_EQ(Window.DeviceView()->SwitchButton(7)->text(), c.ButtonCaption);
        }
    }
    // The loop ended on the tremor filter; one undo brings back the change profile type set just
    // before it.
    ASSERT_TRUE(Window.Editor().CanUndo()) << "a type change is an edit like any other";
    Window.findChild<QAction*>("ActionUndo")->trigger();
    EXPECT_EQ(Shown(7).SwitchType, TSwitchType::stChangeProfile);
    EXPECT_EQ(Find<QComboBox>("ComboBox_Type")->currentText(), "Change Profile");
}

TEST_F(MainFormTest, MouseButtonRowsReadBackIntoTheCaption) {
    ClickSwitch(3);
    Find<QComboBox>("ComboBox_Type")->setCurrentIndex(int(TSwitchType::stMouseButton));
    EXPECT_EQ(Row("ComboBox_ButtonIndex")->currentText(), "Left");
    EXPECT_EQ(Row("ComboBox_ButtonBehavior")->currentText(), "Single");
    // Index 2 of the button box and index 1 of the behaviour box give Middle and Double, both in
    // the caption and in the stored record.
    Row("ComboBox_ButtonIndex")->setCurrentIndex(2);
    Row("ComboBox_ButtonBehavior")->setCurrentIndex(1);
    EXPECT_EQ(Window.DeviceView()->SwitchButton(3)->text(), "Mouse Button\nMiddle Double");
    const TButtonBehavior stored = Shown(3).ButtonBehavior;
    EXPECT_EQ(stored.ButtonIndex, 2);
    EXPECT_EQ(stored.Behavior, TButtonBehaviorKind::mbDouble);
}

// Three edits are made: two direction changes on switch 3 and turning USB input off, each a
// separate undo step.
TEST_F(MainFormTest, UndoAndRedoAcrossSwitchAndInputEdits) {
    ClickSwitch(2);
    Row("ComboBox_Direction")->setCurrentIndex(1);  // Right
    Row("ComboBox_Direction")->setCurrentIndex(2);  // Up
    Window.InputRow()->ButtonUSB()->click();
    EXPECT_EQ(Active().HIDInput.EnabledUSB, 0);
    auto* undo = Window.findChild<QAction*>("ActionUndo");
    auto* redo = Window.findChild<QAction*>("ActionRedo");
    ASSERT_TRUE(undo->isEnabled());
    // The first undo reverts the last edit, the USB input, and leaves the direction at Up.
    undo->trigger();
    EXPECT_EQ(Active().HIDInput.EnabledUSB, 1);
    EXPECT_EQ(Row("ComboBox_Direction")->currentText(), "Up");
    EXPECT_EQ(Find<QLabel>("Label_SwitchDetail")->text(), "Switch 3 Settings") << "undo keeps the shown switch";
    undo->trigger();
    EXPECT_EQ(Row("ComboBox_Direction")->currentText(), "Right");
    undo->trigger();
    // After three undos the demo profile's Left is back and nothing is left to undo.
    EXPECT_EQ(Shown(2).Direction, TDirection::dirLeft);
    EXPECT_FALSE(undo->isEnabled());
    // Redo replays the edits in their order: Right, Up, then USB off.
    redo->trigger();
    redo->trigger();
    EXPECT_EQ(Row("ComboBox_Direction")->currentText(), "Up");
    redo->trigger();
    EXPECT_EQ(Active().HIDInput.EnabledUSB, 0);
    EXPECT_FALSE(redo->isEnabled());
}

TEST_F(MainFormTest, KeyAndConsumerRowsStoreWhatThePickerShows) {
    ClickSwitch(0);
    auto* key = Window.SwitchPanel()->KeyComboEdit();
    ASSERT_NE(key, nullptr);
    // One key click is enough for the field to store the combination and relabel the button.
    QTest::keyClick(key, Qt::Key_B, Qt::ShiftModifier);
    const THIDKeyConfig stored = Shown(0).KeyCombination.HIDKeyConfig;
    EXPECT_EQ(stored.Modifiers, 0x02);
    EXPECT_EQ(stored.Keys[0], 0x05) << "the B key";
    EXPECT_EQ(Window.DeviceView()->SwitchButton(0)->text(), "Key Combi\n[Shift+B]");

    Find<QComboBox>("ComboBox_Type")->setCurrentIndex(int(TSwitchType::stConsumerControl));
    QComboBox* category = Row("ComboBox_ConsumerCategory");
    ASSERT_NE(category, nullptr);
    ASSERT_GT(category->count(), 1);
    // Picking a category selects its first function and stores that function's usage code at once.
    category->setCurrentIndex(1);
    QComboBox* function = Row("ComboBox_ConsumerKey");
    ASSERT_GT(function->count(), 0);
    EXPECT_EQ(function->currentIndex(), 0);
    const THIDConsumerSysConfig consumer = Shown(0).ConsumerControl;
    EXPECT_EQ(Window.DeviceView()->SwitchButton(0)->text(), "Consumer Control\n" + function->itemText(0));
    const int code = consumer.UsageCode;
    EXPECT_NE(code, 0);

    // Copying takes the active profile's whole configuration of switch 1 along with its index.
    Window.findChild<QAction*>("ActionSwitchCopy")->trigger();
    EXPECT_TRUE(Window.SwitchClipboard().HasContent);
    EXPECT_EQ(Window.SwitchClipboard().SourceIndex, 0);
    EXPECT_EQ(Window.SwitchClipboard().Config, Active().SwitchConfigs[0]);
}

TEST_F(MainFormTest, ChangeProfileTargetRowComesAndGoes) {
    // Switch 5 of the demo profile changes to a specific profile, so the target row lists the
    // names of the three profiles.
    ClickSwitch(4);
    ASSERT_EQ(Entries(Row("ComboBox_ChangeProfileTarget")), QStringList({"Office", "Gaming", "Reading"}));
    Row("ComboBox_ChangeProfileTarget")->setCurrentIndex(2);
    EXPECT_EQ(Window.DeviceView()->SwitchButton(4)->text(), QString::fromUtf8("Change Profile\n→ Reading"));
    // Choosing Next removes the target row and resets the stored target index to 0; choosing
    // Specific again builds the row anew.
    Row("ComboBox_ChangeProfileKind")->setCurrentIndex(0);
    EXPECT_EQ(Row("ComboBox_ChangeProfileTarget"), nullptr);
    EXPECT_EQ(Shown(4).ProfileChange.TargetProfileIndex, 0);
    Row("ComboBox_ChangeProfileKind")->setCurrentIndex(2);
    EXPECT_NE(Row("ComboBox_ChangeProfileTarget"), nullptr);
}

TEST_F(MainFormTest, MotionRowFollowsMoveTypesAndLongPressGlows) {
    auto* motion = Find<QWidget>("RectangleMotionSettings");
    // The demo's first profile has a mouse move on SW3, which is why the motion row is shown, and
    // a long press on switch 8, which glows.
    EXPECT_TRUE(motion->isVisibleTo(&Window)) << "SW3 moves the mouse";
    EXPECT_TRUE(Window.DeviceView()->SwitchGlow(7)->isEnabled());
    EXPECT_EQ(Window.DeviceView()->SwitchGlow(7)->color(), theme::Current().LongPress);
    // The second profile has no move type, so the motion row goes until switch 6 becomes a gamepad
    // move.
    Select(1);
    EXPECT_FALSE(motion->isVisibleTo(&Window));
    ClickSwitch(5);
    Find<QComboBox>("ComboBox_Type")->setCurrentIndex(int(TSwitchType::stJoystickMove));
    EXPECT_TRUE(motion->isVisibleTo(&Window));
}

TEST_F(MainFormTest, TremorFilterAndMouseButtonSwitches) {
    Select(1);  // all filters 0
    Window.InputRow()->ButtonFX()->click();
    auto* tremor = Find<QAbstractButton>("Switch_Enable_TremorFilter");
    EXPECT_FALSE(tremor->isChecked());
    // Enabling the tremor filter sets all three strengths to 5; disabling sets them to 0 and
    // disables the strength box.
    tremor->click();
    const THIDInputConfig on = Active().HIDInput;
    EXPECT_EQ(on.TremorFilterStrengthMouseMovement, 5);
    EXPECT_EQ(on.TremorFilterStrengthMouseClicks, 5);
    EXPECT_EQ(on.TremorFilterStrengthKeyboard, 5);
    tremor->click();
    EXPECT_EQ(Active().HIDInput.TremorFilterStrengthKeyboard, 0);
    EXPECT_FALSE(Find<QSpinBox>("SpinBox_MouseFilter")->isEnabled());

    auto* buttons = Find<QAbstractButton>("Switch_Disable_MouseButton");
    // Enabling the button lock checks the left button, mask 1; adding the middle button gives 5,
    // so the middle bit is 4; disabling clears the mask to 0.
    buttons->click();
    EXPECT_TRUE(Find<QAbstractButton>("CheckBox_MouseButton_left")->isChecked());
    EXPECT_EQ(Active().HIDInput.MouseButtonsDisabledMask, 1);
    Find<QAbstractButton>("CheckBox_MouseButton_middle")->click();
    EXPECT_EQ(Active().HIDInput.MouseButtonsDisabledMask, 5);
    buttons->click();
    EXPECT_EQ(Active().HIDInput.MouseButtonsDisabledMask, 0);
}

TEST_F(MainFormTest, KeyGroupRadiosFollowTheToggleMode) {
    // The panel is checked with both toggle modes, loading a set each time with the keyboard
    // joystick mode enabled.
    for (const bool toggle : {false, true}) {
        TProfileSet set = test::DemoProfileSet();
        set.Profiles[0].HIDInput.KeyboardJoystickModeEnabled = 1;
        set.Profiles[0].HIDInput.KeyboardJoystickControlToggleMode = toggle;
        set.Profiles[0].HIDInput.KeyboardMotionControlToggleMode = toggle;
        emit Device.profilesLoaded(set);
        Window.InputRow()->ButtonFX()->click();
        EXPECT_EQ(Find<QAbstractButton>("RadioButton_JMC_Toggle")->isChecked(), toggle);
        EXPECT_EQ(Find<QAbstractButton>("RadioButton_JMC_While")->isChecked(), !toggle);
        // Button2 closes the panel; closing must write nothing back and leave no undo step.
        Find<QPushButton>("Button2")->click();
        EXPECT_EQ(Active().HIDInput.KeyboardMotionControlToggleMode, toggle) << "closing keeps the mode";
        EXPECT_FALSE(Window.Editor().CanUndo()) << "showing records nothing";
    }
}

TEST_F(MainFormTest, OutputModeAndInputButtons) {
    auto* mode = Window.OutputRow()->OutputMode();
    // Index 1 of the output box is the gamepad mode, and the tooltip follows the selected mode.
    mode->setCurrentIndex(1);
    EXPECT_EQ(Active().HIDOutput.HID_DeviceType, THID_DeviceType::HIDJoystick);
    EXPECT_EQ(mode->toolTip(),
              "Sends as a USB gamepad (e.g., for Xbox Adaptive Controller). Bluetooth is disabled in this mode.");
    mode->setCurrentIndex(0);
    EXPECT_EQ(mode->toolTip(), "Sends as mouse/keyboard via USB and Bluetooth.");

    TInputDevicesRow* row = Window.InputRow();
    EXPECT_EQ(row->LineUSB(), theme::Current().InputEnabled);
    EXPECT_EQ(row->LineBT(), theme::Current().SwitchedOff) << "the demo profile has Bluetooth input off";
    // Turning USB input off changes its line, glow and caption colour to the switched-off look and
    // leaves the button unchecked; the common line and FX glow follow, since Bluetooth was off
    // already.
    row->ButtonUSB()->click();
    EXPECT_EQ(row->LineUSB(), theme::Current().SwitchedOff);
    EXPECT_FALSE(row->GlowUSB()->isEnabled());
    EXPECT_EQ(row->LineCommon(), theme::Current().SwitchedOff);
    EXPECT_FALSE(row->GlowFX()->isEnabled());
    EXPECT_TRUE(row->ButtonUSB()->styleSheet().contains(theme::Current().SwitchedOffText.name()));
    EXPECT_FALSE(row->ButtonUSB()->isChecked()) << "assistive technology hears it is off";
}

// Add, move up and delete each ask the save question; only Yes writes the set, so after three
// operations a Yes case has written three times and the others never.
TEST_F(MainFormTest, ListOperationsWithEachAnswer) {
    struct Case {
        TSaveAnswer Answer;
        size_t Writes;
    };
    // Deleting also needs its confirmation, which is answered yes for every case.
    ConfirmAnswer = true;
    for (const Case c : {Case{TSaveAnswer::Yes, 1}, Case{TSaveAnswer::No, 0}, Case{TSaveAnswer::Cancel, 0}}) {
        // Reset gives every case the same three demo profiles.
        Reset();
        Answers = {c.Answer};
        Find<QPushButton>("ButtonAddProfile")->click();
        EXPECT_EQ(ListTexts(), QStringList({"Office", "Gaming", "Reading", "New Profile"}));
        EXPECT_EQ(Find<QListWidget>("ListBoxProfiles")->currentRow(), 3);
        EXPECT_EQ(Find<QLineEdit>("EditProfileName")->text(), "New Profile");
        EXPECT_EQ(Device.Written.size(), c.Writes);
        Answers = {c.Answer};
        Find<QPushButton>("ButtonMoveUp")->click();
        EXPECT_EQ(ListTexts(), QStringList({"Office", "Gaming", "New Profile", "Reading"}));
        Answers = {c.Answer};
        Find<QPushButton>("ButtonDeleteProfile")->click();
        EXPECT_EQ(ListTexts(), QStringList({"Office", "Gaming", "Reading"}));
        // After the fourth profile is deleted, the selection falls on the profile that took its
        // place.
        EXPECT_EQ(Find<QLineEdit>("EditProfileName")->text(), "Reading");
        EXPECT_EQ(Device.Written.size(), 3 * c.Writes);
    }
}

TEST_F(MainFormTest, CancelKeepsTheNewSelectionAndTheEditedProfile) {
    auto* name = Find<QLineEdit>("EditProfileName");
    // Typing edits the first profile's name, which makes the next selection ask the save question.
    QTest::keyClicks(name, " 2");
    Answers = {TSaveAnswer::Cancel};
    // Cancel does not hold the selection back: the list moves to row 3, and the edited name stays
    // in the list, unsaved.
    Select(2);
    EXPECT_EQ(SaveQuestions, 1);
    EXPECT_EQ(Find<QListWidget>("ListBoxProfiles")->currentRow(), 2);
    EXPECT_EQ(name->text(), "Office 2");
    EXPECT_EQ(TProfileListEditor::ProfileNameText(Active()), "Office 2");
    EXPECT_EQ(ListTexts(), QStringList({"Office 2", "Gaming", "Reading"}));
    // With Yes the next selection writes the edited set once, with all three profiles.
    Answers = {TSaveAnswer::Yes};
    Select(1);
    EXPECT_EQ(ListTexts(), QStringList({"Office 2", "Gaming", "Reading"}));
    ASSERT_EQ(Device.Written.size(), 1u);
    EXPECT_EQ(Device.Written[0].ProfileCount, 3);
}

TEST_F(MainFormTest, NameShowsTheRoomLeftAndTheListAndDisplayFollowIt) {
    auto* name = Find<QLineEdit>("EditProfileName");
    auto* room = Find<QLabel>("NameRoom");
    // The demo name "Office" has 6 characters, so 9 of the 15 remain.
    EXPECT_EQ(room->text(), "Characters left: 9");
    // The 9 typed characters fill the name to exactly 15; the list entry and the display picture
    // follow every keystroke.
    QTest::keyClicks(name, " and more");
    EXPECT_EQ(ListTexts().first(), "Office and more");
    EXPECT_EQ(Find<QLabel>("DisplayLabel")->text(), "Office and more");
    EXPECT_EQ(room->text(), "No characters left: the Veltra MX shows 15 at most");
    // The room left is also the field's accessible description, so a screen reader user hears it.
    EXPECT_EQ(name->accessibleDescription(), room->text());
    QTest::keyClicks(name, "!");
    EXPECT_EQ(name->text(), "Office and more") << "15 characters are all the adapter keeps";
    EXPECT_EQ(TProfileListEditor::ProfileNameText(Active()), "Office and more");
    EXPECT_TRUE(Window.isWindowModified());
    // Undoing the whole typing at once also brings the modified flag back to false.
    Window.findChild<QAction*>("ActionUndo")->trigger();
    EXPECT_EQ(name->text(), "Office") << "the typing was one undo step";
    EXPECT_EQ(ListTexts().first(), "Office");
    EXPECT_FALSE(Window.isWindowModified());
}

TEST_F(MainFormTest, NameRefusesCharactersTheAdapterCannotShowWithAHint) {
    auto* name = Find<QLineEdit>("EditProfileName");
    name->clear();
    name->setFocus();
    // Of the four typed characters only the second and third are kept; the refused ones never
    // reach the profile.
    test::TypeText(name, QStringLiteral("\u0141\u00f3d\u017a"));
    EXPECT_EQ(name->text(), QStringLiteral("\u00f3d"));
    EXPECT_EQ(TProfileListEditor::ProfileNameText(Active()), QStringLiteral("\u00f3d"));
    // The tooltip names the last refused character.
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("\u017a"))) << QToolTip::text().toStdString();
}

TEST_F(MainFormTest, AFileThatCannotBeLoadedChangesNothing) {
    test::TempDir dir;
    const auto corrupt = dir.File("corrupt.profj");
    // The file is valid JSON but an object rather than a list of profiles.
    test::WriteFile(corrupt, "{\"not\":\"a list\"}");
    FileToOpen = QString::fromStdString(corrupt.string());
    Window.findChild<QAction*>("SpeedButton2")->trigger();
    ASSERT_EQ(Messages.size(), 1);
    // The message names the file and ends by saying the list is unchanged.
    EXPECT_TRUE(Messages[0].startsWith("The file corrupt.profj was not loaded: ")) << Messages[0].toStdString();
    EXPECT_TRUE(Messages[0].endsWith("The profile list is unchanged."));
    EXPECT_EQ(ListTexts(), QStringList({"Office", "Gaming", "Reading"}));
    EXPECT_EQ(Find<QLineEdit>("EditProfileName")->text(), "Office");
    EXPECT_FALSE(Window.isWindowModified());
    // Saving to the device after the failed load writes the three profiles the list still holds.
    Window.findChild<QAction*>("ActionSaveProfilestoVeltra")->trigger();
    ASSERT_EQ(Device.Written.size(), 1u);
    EXPECT_EQ(Device.Written[0].ProfileCount, 3);
    EXPECT_EQ(Device.Written[0].Profiles[0], Window.Editor().Profiles()[0]);

    FileToSave = QString::fromStdString(dir.File("saved.profj").string());
    // After a save to file the list is unmodified, so the other set from the device replaces it
    // without a question.
    Window.findChild<QAction*>("ActionSaveProfile")->trigger();
    emit Device.profilesLoaded(test::OtherProfileSet());
    FileToOpen = FileToSave;
    // Opening the saved file brings the demo profiles back with no question and no message beyond
    // the first.
    Window.findChild<QAction*>("SpeedButton2")->trigger();
    EXPECT_EQ(ListTexts(), QStringList({"Office", "Gaming", "Reading"}));
    EXPECT_EQ(Messages.size(), 1);
    EXPECT_TRUE(UnsavedQuestions.isEmpty());
}

TEST_F(MainFormTest, SwitchSocketTestAsksFirst) {
    // Calling the signal emits the click on the sixth socket. Declining the confirmation, whose
    // default is not No, runs no test on the adapter.
    Window.DeviceView()->Picture()->SwitchArea(5)->clicked(5);
    EXPECT_EQ(Confirmations, QStringList({"Perform action for switch 6 on Veltra MX?"}));
    EXPECT_EQ(ConfirmDefaultsNo, std::vector<bool>({false}));
    EXPECT_TRUE(Device.SwitchTests.empty());
    ConfirmAnswer = true;
    // With the second profile selected, the test runs for profile index 1 and switch index 5, and
    // the panel shows switch 6.
    Select(1);
    Window.DeviceView()->Picture()->SwitchArea(5)->clicked(5);
    ASSERT_EQ(Device.SwitchTests.size(), 1u);
    EXPECT_EQ(Device.SwitchTests[0], std::make_pair(1, 5));
    EXPECT_EQ(Find<QLabel>("Label_SwitchDetail")->text(), "Switch 6 Settings");
}

TEST_F(MainFormTest, PictureHotSpotsLightUpAndPressFrontButtons) {
    THotSpot* socket = Window.DeviceView()->Picture()->SwitchArea(0);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // Hot spots highlight on enter and drop the highlight on leave, as sent here directly.
    QApplication::sendEvent(socket, &enter);
    EXPECT_TRUE(socket->IsHighlighted());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(socket, &leave);
    EXPECT_FALSE(socket->IsHighlighted());
    // The front buttons UP, OK and DN are sent to the device as 1, 0 and 2.
    for (int button : {TDevicePicture::FrontButtonUP, TDevicePicture::FrontButtonOK, TDevicePicture::FrontButtonDN})
        emit Window.DeviceView()->Picture()->FrontButtonArea(button)->clicked(button);
    EXPECT_EQ(Device.FrontButtons, std::vector<int>({1, 0, 2}));
}

TEST_F(MainFormTest, SavingWithoutADeviceSaysSo) {
    Device.SetConnected(false);
    // Yes to the save question, but with no adapter the message says so and nothing is written.
    Answers = {TSaveAnswer::Yes};
    Find<QPushButton>("ButtonAddProfile")->click();
    EXPECT_EQ(Messages, QStringList({"No Veltra MX is connected. The profiles were not saved to the device."}));
    EXPECT_TRUE(Device.Written.empty());
}

TEST_F(MainFormTest, SaveToDeviceTellsWhatTheAdapterHolds) {
    // A save cut short is shown as a message with the prefix "Save to Device: " and a full stop
    // added.
    emit Device.profilesWritten(TSaveToDeviceOutcome::sdCutShort,
                                "the write was cut short: unplug the adapter and plug it in again before the next try");
    EXPECT_EQ(Messages, QStringList({"Save to Device: the write was cut short: unplug the adapter and plug it in again "
                                     "before the next try."}));
    // A verified save goes only to the live status, with no message to dismiss.
    emit Device.profilesWritten(TSaveToDeviceOutcome::sdVerified, "written, read back and verified");
    EXPECT_EQ(Messages.size(), 1) << "success needs no click";
    EXPECT_EQ(Window.LiveStatus()->text(), "Saved to Veltra MX: read back and verified.");
}

TEST(SplashTest, GoesAwayAfterItsTimeFromTheFirstPaint) {
    test::QtApp<QApplication>();
    // The splash counts as initialized only once it has been shown, and it hides itself within two
    // seconds.
    TFormSplash splash(20);
    EXPECT_FALSE(splash.IsInitialized());
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    EXPECT_TRUE(QTest::qWaitFor([&splash] { return !splash.isVisible(); }, 2000));
    EXPECT_TRUE(splash.IsInitialized());
}

TEST_F(MainFormTest, TitleMarksChangesSavedNowhere) {
    // "[*]" is the place where Qt shows the window's modified mark.
    EXPECT_TRUE(Window.windowTitle().endsWith("[*]"));
    EXPECT_FALSE(Window.isWindowModified());
    EditSomething();
    EXPECT_TRUE(Window.isWindowModified());
    auto* save = Window.findChild<QAction*>("ActionSaveProfilestoVeltra");
    save->trigger();
    EXPECT_FALSE(Window.isWindowModified()) << "written and verified";
    EditSomething();
    // With AnswerWrites false the fake leaves the write pending until FinishWrite, so the running
    // state can be checked.
    Device.AnswerWrites = false;
    save->trigger();
    EXPECT_FALSE(save->isEnabled()) << "while the write runs";
    // A failed finish re-enables the save action but leaves the changes marked as saved nowhere.
    Device.FinishWrite(false);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(Window.isWindowModified()) << "a write that was not verified saved nothing";
}

// Every way in which changes saved nowhere could go, with each answer to the question.
TEST_F(MainFormTest, UnsavedChangesAreNeverDroppedWithoutAQuestion) {
    // Each case gets a fresh device and window, since a closed window cannot take the next case;
    // the callbacks of Dialogs() still record into this fixture's members.
    test::TempDir dir;
    const TProfileSet other = test::OtherProfileSet();
    const QString otherFile = QString::fromStdString(dir.File("other.profj").string());
    test::WriteFile(dir.File("other.profj"), ProfileListToText({other.Profiles[0], other.Profiles[1]}));
    const QStringList ours = {"Office", "Gaming", "Reading"}, theirs = {"Other A", "Other B"};
    struct Case {
        const char* Situation;
        TSaveAnswer Answer;
        std::size_t Writes;
        QStringList List;
        bool Modified;
        bool Open;
    };
    // Close: Yes writes and closes, No closes without writing, Cancel keeps the window open. Load
    // from the device: only No reads the other set. Load file: Yes writes first, and both Yes and
    // No load it.
    const std::vector<Case> cases = {
        {"close", TSaveAnswer::Yes, 1, ours, false, false},
        {"close", TSaveAnswer::No, 0, ours, true, false},
        {"close", TSaveAnswer::Cancel, 0, ours, true, true},
        {"load from device", TSaveAnswer::Yes, 1, ours, false, true},
        {"load from device", TSaveAnswer::No, 0, theirs, false, true},
        {"load from device", TSaveAnswer::Cancel, 0, ours, true, true},
        {"load file", TSaveAnswer::Yes, 1, theirs, false, true},
        {"load file", TSaveAnswer::No, 0, theirs, false, true},
        {"load file", TSaveAnswer::Cancel, 0, ours, true, true},
    };
    for (const Case& c : cases) {
        const std::string situation = c.Situation;
        test::TFakeDeviceConnection device;
        TMainform window;
        window.SetDialogs(Dialogs());
        window.SetDeviceConnection(&device);
        emit device.profilesLoaded(test::DemoProfileSet());
        window.show();
        // Turning USB input off is the unsaved change every case starts from.
        window.InputRow()->ButtonUSB()->click();
        UnsavedQuestions.clear();
        UnsavedAnswers = {c.Answer};
        if (situation == "close") {
            window.close();
            // Events the close posted are handled before the checks.
            QCoreApplication::processEvents();
        } else if (situation == "load from device") {
            window.findChild<QAction*>("ActionLoadfromVeltra")->trigger();
            // Only the answer No goes on to a read request; the read's result is delivered by
            // emitting the other set.
            EXPECT_EQ(device.ReadRequests, c.List == theirs ? 1 : 0) << situation;
            if (device.ReadRequests > 0) emit device.profilesLoaded(other);
        } else {
            FileToOpen = otherFile;
            window.findChild<QAction*>("SpeedButton2")->trigger();
        }
        // Exactly one question is asked per case, and its save button offers the device while one
        // is connected.
        EXPECT_EQ(UnsavedQuestions.size(), 1) << situation;
        EXPECT_EQ(SaveButtons.last(), "Save to Device") << situation;
        EXPECT_EQ(device.Written.size(), c.Writes) << situation << int(c.Answer);
        EXPECT_EQ(window.Editor().EntryTexts(), c.List) << situation << int(c.Answer);
        EXPECT_EQ(window.isWindowModified(), c.Modified) << situation << int(c.Answer);
        EXPECT_EQ(window.isVisible(), c.Open) << situation << int(c.Answer);
        // A write, when made, carried the edit: USB input off in the first profile.
        if (c.Writes > 0) {
            EXPECT_EQ(device.Written[0].Profiles[0].HIDInput.EnabledUSB, 0) << situation << ": the edit was saved";
        }
    }
}

TEST_F(MainFormTest, WithoutAnAdapterTheChangesCanGoToAFile) {
    test::TempDir dir;
    EditSomething();
    Device.SetConnected(false);
    FileToSave = QString::fromStdString(dir.File("kept.profj").string());
    // With no adapter connected, the question's save button saves to a file, and Yes writes the
    // edit to FileToSave before the window closes.
    UnsavedAnswers = {TSaveAnswer::Yes};
    ShowWindow();
    EXPECT_TRUE(Window.close());
    EXPECT_EQ(SaveButtons, QStringList({"Save to File…"}));
    EXPECT_EQ(ReadProfileListFile(dir.File("kept.profj")).at(0).HIDInput.EnabledUSB, 0);
}

TEST_F(MainFormTest, UnplugWithChangesKeepsThemAndAReadAsksBeforeOtherProfilesReplaceThem) {
    struct Case {
        TSaveAnswer Answer;
        QStringList List;
        std::size_t Writes;
        bool Modified;
    };
    const QStringList ours = {"Office", "Gaming", "Reading"};
    // Per answer: Yes writes the changes and keeps the list, No takes the other set, Cancel keeps
    // the changes unsaved.
    for (const Case& c :
         {Case{TSaveAnswer::Yes, ours, 1, false}, Case{TSaveAnswer::No, {"Other A", "Other B"}, 0, false},
          Case{TSaveAnswer::Cancel, ours, 0, true}}) {
        Reset();
        EditSomething();
        // Unplugging with unsaved changes keeps the list, the edit and the undo history, but
        // disables saving to the device.
        Device.SetConnected(false);
        EXPECT_EQ(ListTexts(), ours);
        EXPECT_EQ(Active().HIDInput.EnabledUSB, 0) << "the edit stays";
        EXPECT_TRUE(Window.isWindowModified());
        EXPECT_TRUE(Find<QLabel>("ConnectionState")->isVisibleTo(&Window)) << "no adapter is connected";
        EXPECT_FALSE(Window.findChild<QAction*>("ActionSaveProfilestoVeltra")->isEnabled());
        EXPECT_TRUE(Window.Editor().CanUndo());

        Device.SetConnected(true);
        EXPECT_FALSE(Find<QLabel>("ConnectionState")->isVisibleTo(&Window));
        emit Device.profilesLoaded(test::DemoProfileSet());
        EXPECT_TRUE(UnsavedQuestions.isEmpty()) << "the adapter holds what the changes were made to";
        EXPECT_EQ(Active().HIDInput.EnabledUSB, 0);
        UnsavedAnswers = {c.Answer};
        // A set that differs from the one the edits were made to must ask before it replaces them.
        emit Device.profilesLoaded(test::OtherProfileSet());
        ASSERT_EQ(UnsavedQuestions.size(), 1);
        EXPECT_TRUE(UnsavedQuestions[0].contains("would replace the changes"));
        EXPECT_EQ(ListTexts(), c.List) << int(c.Answer);
        EXPECT_EQ(Device.Written.size(), c.Writes) << int(c.Answer);
        EXPECT_EQ(Window.isWindowModified(), c.Modified) << int(c.Answer);
    }
}

TEST_F(MainFormTest, UnplugWithoutChangesClearsEveryControl) {
    // An edit and its undo leave the list unmodified but with a redo step, so the unplug below has
    // to drop history too.
    ClickSwitch(2);
    Find<QAbstractButton>("Switch_Disable_MouseButton")->click();
    Window.findChild<QAction*>("ActionUndo")->trigger();
    // With no unsaved changes, unplugging clears the list and every control to its empty state.
    Device.SetConnected(false);
    EXPECT_TRUE(ListTexts().isEmpty());
    EXPECT_TRUE(Find<QLabel>("EmptyListHint")->isVisibleTo(&Window));
    EXPECT_TRUE(Find<QLineEdit>("EditProfileName")->text().isEmpty());
    EXPECT_FALSE(Find<QLineEdit>("EditProfileName")->isEnabled());
    EXPECT_TRUE(Find<QLabel>("DisplayLabel")->text().isEmpty());
    for (int i = 0; i < SwitchCount; ++i) {
        EXPECT_EQ(Window.DeviceView()->SwitchButton(i)->text(), "None") << i;
        EXPECT_FALSE(Window.DeviceView()->SwitchGlow(i)->isEnabled()) << i << ": no long-press or selection glow";
        EXPECT_FALSE(Window.DeviceView()->SwitchButton(i)->isEnabled()) << i;
    }
    EXPECT_FALSE(Find<QWidget>("Layout_Panels")->isVisibleTo(&Window));
    EXPECT_FALSE(Find<QWidget>("RectangleMotionSettings")->isVisibleTo(&Window));
    EXPECT_EQ(Window.InputRow()->LineUSB(), theme::Current().SwitchedOff);
    EXPECT_FALSE(Window.InputRow()->GlowBT()->isEnabled());
    EXPECT_EQ(Window.OutputRow()->OutputMode()->currentIndex(), 0);
    EXPECT_FALSE(Find<QWidget>("Button_BTHost")->isEnabled());
    EXPECT_EQ(Find<QSpinBox>("SpinBox_MouseFilter")->value(), 0);
    EXPECT_FALSE(Find<QAbstractButton>("Switch_Disable_MouseButton")->isChecked());
    EXPECT_FALSE(Window.findChild<QAction*>("ActionUndo")->isEnabled());
    EXPECT_FALSE(Window.isWindowModified());
    // Triggering the disabled undo anyway must not restore the dropped profile; the active profile
    // stays the cleared one.
    Window.findChild<QAction*>("ActionUndo")->trigger();
    EXPECT_EQ(Active(), test::ClearedProfile()) << "no orphan profile comes back";

    Device.SetConnected(true);
    // A new set after reconnecting loads without a question, since nothing was unsaved.
    emit Device.profilesLoaded(test::OtherProfileSet());
    EXPECT_TRUE(UnsavedQuestions.isEmpty());
    EXPECT_EQ(ListTexts(), QStringList({"Other A", "Other B"}));
    EXPECT_TRUE(Find<QLineEdit>("EditProfileName")->isEnabled());
}

TEST_F(MainFormTest, TheCloseRequestClosesAlsoWithAKeyFieldFocused) {
    ShowWindow();
    ClickSwitch(0);
    TKeyCaptureEdit* key = Window.SwitchPanel()->KeyComboEdit();
    ASSERT_NE(key, nullptr);
    key->setFocus();
    EXPECT_EQ(QWidget::keyboardGrabber(), key) << "the field holds the keyboard, so the desktop's keys reach it";
    // While the field holds the keyboard, Alt+F4 becomes the switch's key combination instead of
    // closing the window; Tab is captured the same way.
    QTest::keyClick(key, Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(Shown(0).KeyCombination.HIDKeyConfig.Modifiers, 0x04);
    EXPECT_EQ(Window.DeviceView()->SwitchButton(0)->text(), "Key Combi\n[Alt+F4]");
    QTest::keyClick(key, Qt::Key_Tab);
    EXPECT_EQ(key->text(), "Tab");
    EXPECT_TRUE(key->hasFocus());
    UnsavedAnswers = {TSaveAnswer::No};
    // Closing through the window's own request still works while the field has the focus, and asks
    // about the unsaved change once.
    EXPECT_TRUE(Window.close());
    EXPECT_FALSE(Window.isVisible());
    EXPECT_EQ(UnsavedQuestions.size(), 1);
}

TEST_F(MainFormTest, DeletingAsksAndNamesTheSwitchesThatChangeToTheProfile) {
    Select(1);  // Gaming: Office's SW5 changes to it
    // Moving Gaming down is an edit and asks the save question, which answers No.
    Find<QPushButton>("ButtonMoveDown")->click();
    EXPECT_EQ(ListTexts(), QStringList({"Office", "Reading", "Gaming"}));
    // ConfirmAnswer is still false, so the delete is refused; the confirmation names every switch
    // that changes to the profile, and No is its default.
    Find<QPushButton>("ButtonDeleteProfile")->click();
    ASSERT_EQ(Confirmations.size(), 1);
    EXPECT_EQ(Confirmations[0],
              "Delete the profile \"Gaming\"? These switches change to it and will then do nothing: Office: SW5.");
    EXPECT_EQ(ConfirmDefaultsNo, std::vector<bool>({true}));
    EXPECT_EQ(ListTexts(), QStringList({"Office", "Reading", "Gaming"}));
    EXPECT_EQ(SaveQuestions, 1) << "only the move's; nothing was deleted";

    ConfirmAnswer = true;
    // Reading, now second, is referred to by no switch, so its confirmation lists none.
    Select(1);
    Find<QPushButton>("ButtonDeleteProfile")->click();
    EXPECT_EQ(Confirmations.last(), "Delete the profile \"Reading\"?");
    EXPECT_EQ(ListTexts(), QStringList({"Office", "Gaming"}));
    Select(0);
    // Switch 5 still points to the moved profile after a deletion above it.
    EXPECT_EQ(Window.DeviceView()->SwitchButton(4)->text(), QString::fromUtf8("Change Profile\n→ Gaming"))
        << "the switch still changes to the profile it did";
}

TEST_F(MainFormTest, ConsumerControlStoresWhatItShows) {
    ClickSwitch(7);
    // A new consumer control starts on the catalogue's first category and its first key, and
    // stores that key's page and code.
    Find<QComboBox>("ComboBox_Type")->setCurrentIndex(int(TSwitchType::stConsumerControl));
    const TConsumerSysKey first = Window.SwitchTextContext().Categories().at(0).Keys.at(0);
    EXPECT_EQ(Row("ComboBox_ConsumerCategory")->currentIndex(), 0);
    EXPECT_EQ(Row("ComboBox_ConsumerKey")->currentText(), first.LabelText);
    const THIDConsumerSysConfig stored = Shown(7).ConsumerControl;
    const int page = stored.UsagePage, code = stored.UsageCode;  // packed fields: no references
    EXPECT_EQ(page, first.UsagePage);
    EXPECT_EQ(code, first.UsageCode);

    TProfileSet set = test::DemoProfileSet();
    // Bytes 12, 0x34 and 0x12 give page 0x0C and code 0x1234, a code the catalogue does not list.
    set.Profiles[0].SwitchConfigs[1].ShortPress = test::Behavior(TSwitchType::stConsumerControl, {12, 0x34, 0x12});
    UnsavedAnswers = {TSaveAnswer::No};
    // No answers the unsaved question that the earlier type change raises.
    Window.findChild<QAction*>("ActionLoadfromVeltra")->trigger();
    emit Device.profilesLoaded(set);
    ClickSwitch(1);
    // A code outside the catalogue is shown as hex in the caption, with both combos unselected.
    EXPECT_EQ(Window.DeviceView()->SwitchButton(1)->text(), "Consumer Control\n0x0C:0x1234");
    EXPECT_EQ(Row("ComboBox_ConsumerCategory")->currentIndex(), -1) << "no key of the catalogue is shown for it";
    EXPECT_EQ(Row("ComboBox_ConsumerKey")->currentIndex(), -1);
    EXPECT_FALSE(Window.isWindowModified());
}

// Key presses go where a keyboard user's would: to the control that has the focus.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // With no focus widget the ASSERT returns from Press only.
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

TEST_F(MainFormTest, TabMovesThroughTheWindowAndCtrlTabLeavesAKeyField) {
    ShowWindow();
    auto* name = Find<QLineEdit>("EditProfileName");
    name->setFocus();
    // Tab from the name field goes straight to the output mode box.
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Window.OutputRow()->OutputMode()) << "the output row comes next";
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(name->hasFocus());

    // Activating a switch button takes the keyboard into its settings.
    Window.DeviceView()->SwitchButton(0)->setFocus();
    // Space on a switch button opens its panel and moves the focus to its type box; two Tabs later
    // the key field has it.
    Press(Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), Window.SwitchPanel()->TypeCombo());
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    TKeyCaptureEdit* key = Window.SwitchPanel()->KeyComboEdit();
    ASSERT_TRUE(key && key->hasFocus());
    Press(Qt::Key_Tab);
    // Inside the key field Tab is captured as a key; Ctrl+Tab and Ctrl+Shift+Tab are the ways out,
    // and Shift+Tab from outside returns.
    EXPECT_EQ(key->text(), "Tab") << "Tab is a key here";
    EXPECT_TRUE(key->hasFocus());
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_FALSE(key->hasFocus()) << "Ctrl+Tab leaves the field";
    EXPECT_EQ(key->text(), "Tab");
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(key->hasFocus()) << "Shift+Tab comes back";
    Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(key->hasFocus()) << "Ctrl+Shift+Tab leaves backwards";
    EXPECT_TRUE(Window.SwitchPanel()->isAncestorOf(QApplication::focusWidget())) << "to the row before it";

    // Escape closes the panel and gives the keyboard back to the switch.
    Window.SwitchPanel()->TypeCombo()->setFocus();
    // Escape from inside the panel closes it and gives the focus back to the switch button that
    // opened it.
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Find<QWidget>("Layout_Panels")->isVisible());
    EXPECT_TRUE(Window.DeviceView()->SwitchButton(0)->hasFocus());
}

TEST_F(MainFormTest, ShortcutsWorkEverywhereButInAKeyField) {
    ShowWindow();
    Find<QListWidget>("ListBoxProfiles")->setFocus();
    // F5 and Ctrl+Shift+S work from the profile list, which does not take them for itself.
    Press(Qt::Key_F5);
    EXPECT_EQ(Device.ReadRequests, 1) << "F5 loads from the device";
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Device.Written.size(), 1u) << "Ctrl+Shift+S saves to the device";

    EditSomething();
    ASSERT_TRUE(Window.Editor().CanUndo());
    Window.DeviceView()->SwitchButton(0)->setFocus();
    // Undo and redo shortcuts work from a switch button.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Window.Editor().CanUndo()) << "Ctrl+Z undoes";
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Window.Editor().CanUndo()) << "Ctrl+Shift+Z redoes";

    ClickSwitch(0);
    TKeyCaptureEdit* key = Window.SwitchPanel()->KeyComboEdit();
    key->setFocus();
    // In the key field Ctrl+Z becomes the combination, an edit of its own, and Ctrl+Shift+S saves
    // nothing: the write count stays 1.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Window.DeviceView()->SwitchButton(0)->text(), "Key Combi\n[Ctrl+Z]") << "the field takes the keys";
    EXPECT_TRUE(Window.Editor().CanUndo());
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Device.Written.size(), 1u);

    Window.DeviceView()->SwitchButton(0)->setFocus();
    QStringList helpRows;
    // F1 opens the help modally, so a zero timer reads its table from inside the modal loop and
    // closes it with Escape.
    QTimer::singleShot(0, [&helpRows] {
        auto* help = qobject_cast<TShortcutHelpWindow*>(QApplication::activeModalWidget());
        if (!help) return;
        for (int row = 0; row < help->Table()->rowCount(); ++row)
            helpRows << help->Table()->item(row, 0)->text() + " = " + help->Table()->item(row, 1)->text();
        QTest::keyClick(help, Qt::Key_Escape);
    });
    Press(Qt::Key_F1);
    const QString help = helpRows.join("; ");
    EXPECT_TRUE(help.contains("Save to Device = Ctrl+Shift+S;")) << help.toStdString();
    EXPECT_TRUE(help.contains("Load from Device = F5")) << help.toStdString();
}

TEST_F(MainFormTest, SocketsAndFrontButtonsTakeTheFocusAndActOnSpaceAndEnter) {
    ShowWindow();
    THotSpot* socket = Window.DeviceView()->Picture()->SwitchArea(2);
    // A socket that takes the focus highlights as it does under the pointer.
    socket->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(socket->IsHighlighted());
    EXPECT_EQ(socket->accessibleName(), "Socket SW3: try switch 3 on the Veltra MX");
    // Space asks the same confirmation as a click; it is refused, so no test runs.
    Press(Qt::Key_Space);
    EXPECT_EQ(Confirmations, QStringList({"Perform action for switch 3 on Veltra MX?"}));
    THotSpot* ok = Window.DeviceView()->Picture()->FrontButtonArea(TDevicePicture::FrontButtonOK);
    ok->setFocus(Qt::TabFocusReason);
    // Return on OK presses 0; Tab moves to DN, where Enter presses 2.
    Press(Qt::Key_Return);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Enter);
    EXPECT_EQ(Device.FrontButtons, std::vector<int>({0, 2})) << "OK, then DN to its right";
}

TEST_F(MainFormTest, SwitchButtonsAreNamedByTheirSwitchAndAction) {
    // Each name gives the switch number and its action, and follows the selected profile.
    EXPECT_EQ(Window.DeviceView()->SwitchButton(0)->accessibleName(), "Switch 1: Key Combi, Ctrl+C");
    EXPECT_EQ(Window.DeviceView()->SwitchButton(7)->accessibleName(), "Switch 8: None");
    Select(1);
    EXPECT_EQ(Window.DeviceView()->SwitchButton(0)->accessibleName(), "Switch 1: None");
}

TEST_F(MainFormTest, ConnectionChangesAndSaveOutcomesAreAnnounced) {
    TLiveStatus* status = Window.LiveStatus();
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(status);
    ASSERT_NE(spoken, nullptr);
    // The live status has the Notification role, so screen readers announce its changes.
    EXPECT_EQ(spoken->role(), QAccessible::Notification);
    Device.SetConnected(false);
    EXPECT_EQ(spoken->text(QAccessible::Name), "Disconnected from Veltra MX!");
    Device.SetConnected(true);
    EXPECT_EQ(spoken->text(QAccessible::Name), "Connected to Veltra MX");
    Device.AnswerWrites = false;
    Window.findChild<QAction*>("ActionSaveProfilestoVeltra")->trigger();
    Device.FinishWrite(false);
    // A write that fails read-back is announced in the live status.
    EXPECT_EQ(status->text(), "Save to Device: the set was sent but could not be read back.");
}

TEST_F(MainFormTest, TheHighContrastChoiceIsAppliedAndRemembered) {
    // The test's own settings file (QStandardPaths' test mode).
    QFile::remove(UserSettingsPath());
    TMainform window;
    auto* action = window.findChild<QAction*>("ActionHighContrast");
    ASSERT_NE(action, nullptr);
    // One trigger turns high contrast on, saves the choice and recolours the switch captions; a
    // second trigger turns it back off.
    action->trigger();
    EXPECT_EQ(theme::CurrentChoice(), TThemeChoice::HighContrast);
    EXPECT_EQ(LoadThemeChoice(UserSettingsPath()), TThemeChoice::HighContrast);
    EXPECT_TRUE(window.DeviceView()->SwitchButton(1)->styleSheet().contains(
        theme::ThemeFor(TThemeChoice::HighContrast).SwitchedOffText.name()))
        << "captions are coloured anew";
    action->trigger();
    EXPECT_EQ(LoadThemeChoice(UserSettingsPath()), TThemeChoice::Standard);
    EXPECT_EQ(theme::CurrentChoice(), TThemeChoice::Standard);
    QFile::remove(UserSettingsPath());
}

TEST_F(MainFormTest, ScanningIsSwitchedByItsShortcutAndRemembered) {
    QFile::remove(UserSettingsPath());
    {
        TMainform window;
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Ctrl+Alt+S starts scanning and saves the setting at once.
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
        EXPECT_TRUE(window.Scanner().IsRunning());
        EXPECT_TRUE(scanning::LoadScanSettings(UserSettingsPath()).Enabled);
    }
    // The next window reads the saved setting and starts scanning; the action then stops it and
    // saves that too.
    TMainform again;
    EXPECT_TRUE(again.Scanner().IsRunning()) << "the next start scans from the beginning";
    again.findChild<QAction*>("ActionScanning")->trigger();
    EXPECT_FALSE(again.Scanner().IsRunning());
    EXPECT_FALSE(scanning::LoadScanSettings(UserSettingsPath()).Enabled);
    QFile::remove(UserSettingsPath());
}

// Every text the window shows or names, hidden panels included: captions, hints, names and
// descriptions for assistive technology, list entries and the actions' texts.
QSet<QString> WindowTexts(QMainWindow& window) {
    // Only widgets of this window itself count, not separate windows parented to it; blank texts
    // are skipped, and the set keeps each text once.
    QSet<QString> texts;
    const auto add = [&texts](const QString& text) {
        if (!text.trimmed().isEmpty()) texts.insert(text);
    };
    add(window.windowTitle());
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window) continue;
        add(w->toolTip());
        add(w->accessibleName());
        add(w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w)) add(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) add(button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w)) add(group->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w)) add(edit->placeholderText());
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            add(combo->placeholderText());
            for (int i = 0; i < combo->count(); ++i) add(combo->itemText(i));
        }
    }
    for (QAction* action : window.findChildren<QAction*>()) {
        add(action->text());
        add(action->toolTip());
    }
    return texts;
}

// The language change reaches the window as posted events; the window is then made anew.
void LetTheLanguageChange() {
    // Two passes: events the first pass posts while the window is made anew get their turn in the
    // second.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QJsonObject SavedSettings() {
    QFile file(UserSettingsPath());
    // A missing file gives an empty object, as does text that is not valid JSON.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = file.readAll();
    // A leading UTF-8 byte order mark is removed, since QJsonDocument does not parse past it.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    return QJsonDocument::fromJson(bytes).object();
}

TEST_F(MainFormTest, SwitchesLanguageAtRunTimeAndLeavesNoTextOfThePreviousOne) {
    QFile::remove(UserSettingsPath());
    ShowWindow();
    // An edit, an open switch, two ports and a firmware count make sure state and data texts are
    // present when the window is made anew.
    EditSomething();
    ClickSwitch(2);
    Window.SetPorts({QStringLiteral("/dev/ttyACM0"), QStringLiteral("/dev/ttyACM1")});
    Window.FirmwareBadge()->ShowCount(true, 2);
    const QSet<QString> english = WindowTexts(Window);

    TSettingsWindow* settings = Window.ShowSettings();
    // Setting the index alone is not enough: the window acts on the box's activated signal, as a
    // user's pick sends it.
    const int german = settings->LanguageBox()->findData(QStringLiteral("de"));
    settings->LanguageBox()->setCurrentIndex(german);
    emit settings->LanguageBox()->activated(german);
    LetTheLanguageChange();

    EXPECT_EQ(CurrentInterfaceLanguage(), "de");
    EXPECT_EQ(SavedSettings()["ui"].toObject()["language"].toString(), "de");
    // Names, glyphs, data (the profile's name, the ports, the firmware count) and words German
    // writes as English does.
    const QSet<QString> same{QStringLiteral("Veltra MX"),
                             QStringLiteral("USB"),
                             QStringLiteral("Bluetooth"),
                             QStringLiteral("BT"),
                             QStringLiteral("Standard (BT/USB)"),
                             QStringLiteral("Gamepad (USB)"),
                             QStringLiteral("Host:"),
                             QStringLiteral("Status"),
                             QStringLiteral("Office"),
                             QStringLiteral("/dev/ttyACM0"),
                             QStringLiteral("/dev/ttyACM1"),
                             QStringLiteral("2"),
                             QStringLiteral("+"),
                             QStringLiteral("\u2212"),
                             QStringLiteral("\u2039")};
    // No English text may survive the change, apart from names and data that German writes the
    // same way.
    QStringList left = ((english & WindowTexts(Window)) - same).values();
    left.sort();
    EXPECT_EQ(left, QStringList());
    // The list, its unsaved change and the open switch are as they were.
    EXPECT_TRUE(Window.Editor().IsModified());
    EXPECT_TRUE(Window.SwitchPanel()->isVisibleTo(&Window));
    EXPECT_EQ(Window.SwitchPanel()->CurrentSwitchIndex(), 2);
    EXPECT_EQ(ListTexts(), Window.Editor().EntryTexts());
    EXPECT_EQ(Window.windowTitle(), "Veltra MX Konfigurator[*]");
    EXPECT_EQ(Window.findChild<QComboBox*>("ComboBoxPorts")->count(), 2);
    EXPECT_TRUE(Window.FirmwareBadge()->Wanted());
    EXPECT_EQ(Window.FirmwareBadge()->Count(), 2);

    // Back to the desktop's language (English here): the settings name none.
    settings->LanguageBox()->setCurrentIndex(0);
    emit settings->LanguageBox()->activated(0);
    LetTheLanguageChange();
    EXPECT_EQ(CurrentInterfaceLanguage(), "en");
    // Index 0 is the desktop's language, which the settings store as an empty string.
    EXPECT_EQ(SavedSettings()["ui"].toObject()["language"].toString(), "");
    // Only new texts are checked here: the window must show no text that the first English window
    // did not.
    QStringList changed = (WindowTexts(Window) - english).values();
    changed.sort();
    EXPECT_EQ(changed, QStringList()) << "the same English texts again";
    QFile::remove(UserSettingsPath());
}

// Picks an entry as the keyboard does: the box takes it and reports it as chosen.
void Pick(QComboBox* box, const QVariant& data) {
    const int index = box->findData(data);
    // An entry that is not in the box fails here and returns from Pick before anything changes.
    ASSERT_GE(index, 0) << data.toString().toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// The character the key with this usage types without modifiers, by the window's layout.
QString Typed(const TMainform& window, int hid) {
    TKeyMapping entry;
    // Empty when the window has no key mapping or the usage is not in it.
    return window.KeyMapping() && window.KeyMapping()->TryGetEntry(hid, entry) ? entry.Char : QString();
}

TEST_F(MainFormTest, TheSettingsOpenFromTheKeyboard) {
    ShowWindow();
    // Ctrl+, opens the settings as a child window of the main window.
    QTest::keyClick(&Window, Qt::Key_Comma, Qt::ControlModifier);
    auto* settings = Window.findChild<TSettingsWindow*>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_TRUE(Window.ShortcutEntries().contains(
        {QStringLiteral("Settings: language, keyboard layout and colours"), QStringLiteral("Ctrl+,")}));
}

TEST_F(MainFormTest, TheKeyboardLayoutAndTheColoursAreChosenInTheSettingsAndSavedAtOnce) {
    QFile::remove(UserSettingsPath());
    TSettingsWindow* settings = Window.ShowSettings();
    constexpr int UsageQ = 0x14;  // types a on a French keyboard
    // With the English default the usage types q.
    ASSERT_EQ(Typed(Window, UsageQ), "q");

    // The French layout is applied and saved at once, with no separate save step.
    Pick(settings->LayoutBox(), QStringLiteral("keyboard_layout_fr_windows.json"));
    EXPECT_EQ(Typed(Window, UsageQ), "a");
    EXPECT_EQ(SavedSettings()["keyboard"].toObject()["layout"].toString(), "keyboard_layout_fr_windows.json");
    // Saving the theme rewrites the file but keeps the layout already in it.
    Pick(settings->ThemeBox(), int(TThemeChoice::HighContrast));
    EXPECT_EQ(theme::CurrentChoice(), TThemeChoice::HighContrast);
    EXPECT_EQ(LoadThemeChoice(UserSettingsPath()), TThemeChoice::HighContrast);
    EXPECT_EQ(SavedSettings()["keyboard"].toObject()["layout"].toString(), "keyboard_layout_fr_windows.json")
        << "the colours keep the layout";

    Pick(settings->ThemeBox(), int(TThemeChoice::Standard));
    // The empty entry means the layout follows the interface language, and it is saved as an empty
    // string.
    Pick(settings->LayoutBox(), QString());
    EXPECT_EQ(Typed(Window, UsageQ), "q") << "the layout follows the language (English here) again";
    EXPECT_EQ(SavedSettings()["keyboard"].toObject()["layout"].toString(), "");
    EXPECT_TRUE(Messages.isEmpty());
    QFile::remove(UserSettingsPath());
}

TEST_F(MainFormTest, AChoiceTheSettingsFileCannotKeepStillHoldsAndIsReported) {
    QFile::remove(UserSettingsPath());
    // A folder where the file should be: it cannot be replaced.
    ASSERT_TRUE(QDir().mkpath(UserSettingsPath()));
    // The chosen layout applies even though the file cannot be written; exactly one message
    // reports the failure.
    Pick(Window.ShowSettings()->LayoutBox(), QStringLiteral("keyboard_layout_fr_windows.json"));
    EXPECT_EQ(Typed(Window, 0x14), "a");
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].startsWith("The settings could not be saved: ")) << Messages[0].toStdString();
    // The folder has to go, or every later test that saves settings would fail.
    ASSERT_TRUE(QDir(UserSettingsPath()).removeRecursively());
}

}  // namespace
}  // namespace veltramx
