/*
 * Drives the switch scanner over a real window with a manual clock and a simulated switch user.
 * The fixture builds two regions holding a line edit, a spin box, a 30-entry combo box and a key
 * capture edit, plus a bare Ok button, then hands the shown window to the scanner with scanning
 * enabled. The tests check scan order and Back steps, step mode, blocked list entries, message-box
 * answers, and the boards that fill text and key fields.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTest>

#include "i18n/DataFiles.h"
#include "i18n/KeyMapping.h"
#include "support/ManualScanClock.h"
#include "support/QtApp.h"
#include "support/ScanSwitchUser.h"
#include "ui/KeyCaptureEdit.h"
#include "ui/scanning/ScanBoard.h"
#include "ui/scanning/ScanHighlight.h"
#include "ui/scanning/Scanner.h"

namespace veltramx::scanning {
namespace {

// A window of two named regions and a control of its own, scanned by the select key alone.
class ScannerTest : public ::testing::Test {
protected:
    // The window is shown and made active before SetHomeWindow is called, and each test expects
    // the scan to start at the Left region.
    ScannerTest() {
        auto* layout = new QHBoxLayout(&Window);
        Left = Region("Left");
        layout->addWidget(Left);
        Name = new QLineEdit(Left);
        Name->setAccessibleName("Name");
        // Only letters and spaces are accepted, and the length is capped at 5, so the board test
        // can show a digit being refused.
        Name->setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Za-z ]*"), Name));
        Name->setMaxLength(5);
        Left->layout()->addWidget(Name);
        Count = new QSpinBox(Left);
        Count->setAccessibleName("Count");
        Left->layout()->addWidget(Count);
        Right = Region("Right");
        layout->addWidget(Right);
        Choice = new QComboBox(Right);
        Choice->setAccessibleName("Choice");
        // Thirty entries make the list long enough to be scanned in blocks, the first covering
        // Entry 0 to Entry 7.
        for (int i = 0; i < 30; ++i) Choice->addItem(QStringLiteral("Entry %1").arg(i));
        Right->layout()->addWidget(Choice);
        Key = new TKeyCaptureEdit(Right);
        Key->setAccessibleName("Key");
        Layout = std::make_shared<TKeyMappingList>();
        // The key capture edit names keys from this layout, and the scanner receives the same list
        // through SetKeyLayoutSource.
        Layout->LoadFromJSON(QStringLiteral("keyboard_layout_en_us_windows.json"));
        Key->SetKeyMappingList(Layout);
        Key->SetDisplayLang("en");
        Right->layout()->addWidget(Key);
        Ok = new QPushButton("Ok", &Window);
        layout->addWidget(Ok);
        QObject::connect(Ok, &QPushButton::clicked, [this] { ++OkClicks; });

        Window.show();
        Window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
        Scanner.SetHomeWindow(&Window);
        Scanner.SetKeyLayoutSource([this] { return Layout; });
        TScanSettings settings;
        settings.Enabled = true;
        Scanner.SetSettings(settings);
        test::TScanSwitchUser::Settle();
    }
    // A region is a plain widget flagged with RegionProperty. The scanner steps over it as one
    // group and reaches its children only after it is picked.
    QWidget* Region(const char* name) {
        auto* region = new QWidget(&Window);
        region->setProperty(RegionProperty, true);
        region->setAccessibleName(name);
        new QHBoxLayout(region);
        return region;
    }
    // Records the name under the scan, then advances the clock by one interval. With four steps
    // over three top items, the first name therefore appears again at the end.
    QStringList Round(int steps) {
        QStringList names;
        for (int i = 0; i < steps; ++i) {
            names << Scanner.CurrentName();
            Clock.Advance(Scanner.Settings().IntervalMs);
        }
        return names;
    }

    // Widgets need the application object before the fixture's members exist.
    struct TApp {
        TApp() { test::QtApp<QApplication>(); }
    } App;
    QWidget Window;
    QWidget *Left, *Right;
    QLineEdit* Name;
    QSpinBox* Count;
    QComboBox* Choice;
    TKeyCaptureEdit* Key;
    QPushButton* Ok;
    int OkClicks = 0;
    std::shared_ptr<TKeyMappingList> Layout;
    test::TManualScanClock Clock;
    // Declared after Clock and before User, so members are built in this order and User can refer
    // to both.
    TScanner Scanner{Clock, nullptr};
    test::TScanSwitchUser User{Scanner, Clock};
};

TEST_F(ScannerTest, RegionsThenTheirControlsWithABackStepAndTheHighlightFollows) {
    EXPECT_EQ(Scanner.Highlight()->Style(), TScanHighlight::TStyle::Group);
    EXPECT_EQ(Scanner.Highlight()->Badge(), "Left");
    EXPECT_TRUE(Scanner.Highlight()->FramedRect().contains(Left->geometry())) << "the frame lies around the group";
    // The top level holds Left, Right and Ok, so the fourth step wraps round to Left.
    EXPECT_EQ(Round(4), QStringList({"Left", "Right", "Ok", "Left"})) << "the window has no Back step";

    User.Pick("Left");
    // Inside a region, a Back step follows its controls.
    EXPECT_EQ(Round(4), QStringList({"Name", "Count", "Back", "Name"}));
    User.Pick("Count");
    EXPECT_TRUE(Count->hasFocus()) << "the screen reader hears the focused control";
    // Increase is one of the steps offered for the picked spin box, and each pick raises its value
    // by one, from 0 to 2.
    User.Pick("Increase");
    User.Pick("Increase");
    EXPECT_EQ(Count->value(), 2) << "the steps stay for picking again";
    User.Pick("Back");
    User.Pick("Back");
    EXPECT_EQ(Scanner.CurrentName(), "Left") << "two Back steps lead to the top";

    User.Pick("Ok");
    EXPECT_EQ(OkClicks, 1);
    EXPECT_EQ(Scanner.CurrentName(), "Left") << "after a pick the scan starts again at the top";
}

TEST_F(ScannerTest, TheSwitchKeysAreTheScansAloneAndStepScanningMovesOnlyOnTheMoveKey) {
    Name->setFocus();
    // Space, the default select key, is consumed by the scanner, so only the B reaches the field.
    QTest::keyClick(Name, Qt::Key_Space);
    QTest::keyClick(Name, Qt::Key_B);
    EXPECT_EQ(Name->text(), "b") << "only the switch keys are taken";

    TScanSettings step = Scanner.Settings();
    step.Mode = TScanMode::Step;
    Scanner.SetSettings(step);
    const QString before = Scanner.CurrentName();
    // In step mode, a minute of clock time leaves the scan in place, and Return, the default move
    // key, is what advances it.
    Clock.Advance(60000);
    EXPECT_EQ(Scanner.CurrentName(), before) << "step scanning never moves by itself";
    User.Press(Qt::Key_Return);
    EXPECT_NE(Scanner.CurrentName(), before);
}

TEST_F(ScannerTest, LongListsAreScannedInBlocksAndAnEntryIsTakenAsTheKeyboardWould) {
    User.Pick("Right");
    User.Pick("Choice");
    ASSERT_TRUE(Choice->view()->isVisible());
    const auto block = Scanner.Current();
    ASSERT_TRUE(block && block->Kind == TItemKind::Entries);
    // The open list is scanned as blocks of entries rather than one entry per step.
    EXPECT_EQ(Scanner.CurrentName(), "Entry 0 to Entry 7");
    User.PickEntry(Choice, 21);
    EXPECT_EQ(Choice->currentIndex(), 21);
    EXPECT_FALSE(Choice->view()->isVisible());
}

TEST_F(ScannerTest, AQuestionScansItsSafeAnswerFirstAndALongPressAnswersIt) {
    struct Case {
        QMessageBox::StandardButtons Buttons;
        QMessageBox::StandardButton Escape;
        QString First;
    };
    // In each case the escape button is the one scanned first, and a long press clicks it.
    const Case cases[] = {
        {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel, "Cancel"},
        {QMessageBox::Discard | QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel, "Cancel"},
        {QMessageBox::Reset | QMessageBox::No, QMessageBox::No, "No"},
    };
    for (const Case& c : cases) {
        QMessageBox question(QMessageBox::Question, "Question", "Go on?", c.Buttons, &Window);
        question.setEscapeButton(c.Escape);
        question.open();
        test::TScanSwitchUser::Settle();
        EXPECT_EQ(Scanner.CurrentName(), c.First);
        // Holding for exactly LongPressMs is enough for the release to cancel rather than select.
        User.HoldSelect(TScanSwitches::LongPressMs);
        EXPECT_FALSE(question.isVisible());
        EXPECT_EQ(question.standardButton(question.clickedButton()), c.Escape) << "a long press takes the safe answer";
    }
    EXPECT_EQ(Scanner.CurrentName(), "Left") << "back in the window";
}

TEST_F(ScannerTest, TheCharacterBoardTypesWhatTheFieldTakesAndSaysWhatItRefuses) {
    Name->setText("Bo");
    User.Pick("Left");
    User.Pick("Name");
    auto* board = qobject_cast<TScanBoard*>(QApplication::activeModalWidget());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->FieldName(), "Name");
    // The board is nested: Letters opens letter blocks, A to G holds B, and the digit 1 is picked
    // but refused by the field's validator.
    for (const char* key : {"Letters", "A to G", "Letter B", "Digits", "Digit 1"}) User.Pick(key);
    EXPECT_EQ(Name->text(), "BoB") << "digits are refused by this field";
    EXPECT_EQ(board->HintText(), "\"1\" cannot be added here.");
    // Delete takes the text from BoB back to Bo, and Done closes the board and returns the scan to
    // the top.
    for (const char* key : {"Space, delete, done", "Delete", "Space, delete, done", "Done"}) User.Pick(key);
    EXPECT_EQ(Name->text(), "Bo");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Scanner.CurrentName(), "Left");
}

TEST_F(ScannerTest, TheKeyBoardSetsACombinationWithTheModifiersThatAreOn) {
    User.Pick("Right");
    User.Pick("Key");
    ASSERT_NE(QApplication::activeModalWidget(), nullptr);
    for (const char* key :
         {"Modifiers", "Ctrl", "Modifiers", "Shift", "Letters", "A to", "Key A", "Clear, done", "Done"})
        User.Pick(key);
    const THIDKeyConfig combo = Key->KeyCombo();
    // Ctrl and Shift together give the modifier value 0x03, and A is stored as 0x04.
    EXPECT_EQ(combo.Modifiers, 0x03);
    EXPECT_EQ(combo.Keys[0], 0x04);
    EXPECT_EQ(Key->text(), "Shift+Ctrl+A");

    // A long press leaves a board without a change.
    User.Pick("Right");
    User.Pick("Key");
    for (const char* key : {"Letters", "A to", "Key B"}) User.Pick(key);
    // Holding past LongPressMs leaves the board, but the key B picked before stays set.
    User.HoldSelect(TScanSwitches::LongPressMs + 100);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Key->text(), "B") << "what was picked stays; the board closes";
}

}  // namespace
}  // namespace veltramx::scanning
