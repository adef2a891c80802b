/*
 * Checks the key capture field, which turns key presses into a modifier mask and a key usage and
 * shows them as text in the chosen display language. A key mapping list loaded from a JSON
 * keyboard layout decides the usages; without one, the Qt key code is taken as the usage. Key
 * presses change the combination silently, while SetKeyCombo, ClearKeyCombo and
 * HandleVirtualKeyDown report it to the callback. A second fixture puts the field in a real,
 * active window to check Tab capture and keyboard grabbing.
 */
#include "support/QtApp.h"
#include "ui/KeyCaptureEdit.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QVBoxLayout>

using namespace veltramx;

namespace {

// A window with a capture field and another field to move the focus to.
class HostWindow : public QWidget {
public:
    HostWindow() {
        auto* layout = new QVBoxLayout(this);
        Edit = new TKeyCaptureEdit(this);
        Other = new QLineEdit(this);
        layout->addWidget(Edit);
        layout->addWidget(Other);
    }
    TKeyCaptureEdit* Edit;
    QLineEdit* Other;
};

class KeyCaptureEditTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        veltramx::test::QtApp<QApplication>();
        auto german = std::make_shared<TKeyMappingList>();
        // The layout file is found by a relative name, so it must be reachable from the working
        // directory the tests run in.
        german->LoadFromJSON("keyboard_layout_de_windows.json");
        German = german;
    }
    // Released when the suite ends rather than during static destruction.
    static void TearDownTestSuite() { German.reset(); }
    void SetUp() override {
        Edit.SetOnKeyComboChanged([this](TKeyCaptureEdit* sender, const THIDKeyConfig& combo) {
            // Each report must name the fixture's own field as its sender.
            EXPECT_EQ(sender, &Edit);
            Reported.push_back(combo);
        });
    }
    static std::shared_ptr<const TKeyMappingList> German;
    TKeyCaptureEdit Edit;
    std::vector<THIDKeyConfig> Reported;
};

std::shared_ptr<const TKeyMappingList> KeyCaptureEditTest::German;

TEST_F(KeyCaptureEditTest, StartsEmptyReadOnlyAndFocusable) {
    EXPECT_TRUE(Edit.isReadOnly());
    EXPECT_EQ(Edit.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(Edit.DisplayLang(), "de");
    THIDKeyConfig empty;
    empty.Clear();
    EXPECT_EQ(Edit.KeyCombo(), empty);
}

TEST_F(KeyCaptureEditTest, KeyPressWithListStoresModifiersAndUsage) {
    Edit.SetKeyMappingList(German);
    QTest::keyClick(&Edit, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    // The masks used in these tests are Ctrl 0x01, Shift 0x02, Alt 0x04 and GUI 0x08, so
    // Ctrl+Shift gives 0x03.
    EXPECT_EQ(Edit.KeyCombo().Modifiers, 0x03);
    EXPECT_EQ(Edit.KeyCombo().Keys[0], 0x04);
    // Shift is shown before Ctrl, whatever order the modifiers were given in.
    EXPECT_EQ(Edit.text(), "Shift+Ctrl+A");
    QTest::keyClick(&Edit, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(Edit.text(), "Alt+Rücktaste");
    Edit.SetDisplayLang("en");
    EXPECT_EQ(Edit.text(), "Alt+Backspace");
    EXPECT_TRUE(Reported.empty());  // a key press does not report
}

TEST_F(KeyCaptureEditTest, LayoutDecidesTheUsageOfALetter) {
    Edit.SetKeyMappingList(German);
    QTest::keyClick(&Edit, Qt::Key_Z);
    EXPECT_EQ(Edit.KeyCombo().Keys[0], 0x1C);  // Z sits where a US board has Y
}

TEST_F(KeyCaptureEditTest, KeyOutsideTheListKeepsOnlyTheModifiers) {
    Edit.SetKeyMappingList(German);
    QTest::keyClick(&Edit, Qt::Key_F20, Qt::ControlModifier);
    EXPECT_EQ(Edit.KeyCombo().Modifiers, 0x01);
    EXPECT_EQ(Edit.KeyCombo().Keys[0], 0);
    // An unknown key keeps a modifier prefix; with no modifiers the text is empty.
    EXPECT_EQ(Edit.text(), "Ctrl+");
    QTest::keyClick(&Edit, Qt::Key_F20);
    EXPECT_EQ(Edit.text(), "");
}

TEST_F(KeyCaptureEditTest, ModifierAloneIsAPrefixOnceReleased) {
    Edit.SetKeyMappingList(German);
    THIDKeyConfig ctrlA;
    ctrlA.Clear();
    ctrlA.Modifiers = 0x01;
    ctrlA.Keys[0] = 0x04;
    Edit.SetKeyCombo(ctrlA);
    // As the windowing system sends it: the state before the press; Qt adds Shift itself.
    QKeyEvent shiftDown(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(&Edit, &shiftDown);
    // Pressing a modifier alone leaves the earlier key in place, since a combination may still
    // follow.
    EXPECT_EQ(Edit.KeyCombo().Keys[0], 0x04) << "a combination may follow";
    QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(&Edit, &shiftUp);
    // Only the release of a lone modifier clears the key, leaving the modifier as a prefix.
    EXPECT_EQ(Edit.KeyCombo().Keys[0], 0);
    EXPECT_EQ(Edit.text(), "Shift+");

    // Ctrl, then Ctrl+Tab: the field is left, and what it held stays.
    Edit.SetKeyCombo(ctrlA);
    const QString held = Edit.text();
    QKeyEvent ctrlDown(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    QApplication::sendEvent(&Edit, &ctrlDown);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    QApplication::sendEvent(&Edit, &tab);
    QKeyEvent ctrlUp(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    QApplication::sendEvent(&Edit, &ctrlUp);
    // Ctrl+Tab leaves the field, and the following Ctrl release must not turn what it held into a
    // lone-modifier prefix.
    EXPECT_EQ(Edit.text(), held);
}

TEST_F(KeyCaptureEditTest, WithoutListTheVirtualKeyIsTheUsage) {
    QTest::keyClick(&Edit, Qt::Key_A);
    // Qt::Key_A is 65, which becomes the usage as it stands.
    EXPECT_EQ(Edit.KeyCombo().Keys[0], 65);
    EXPECT_EQ(Edit.text(), "[HID 65]");
}

TEST_F(KeyCaptureEditTest, CharacterOnlyEvents) {
    // Key code 0 with text only, as an input method or dead key may deliver it.
    QKeyEvent umlaut(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("ü"));
    QApplication::sendEvent(&Edit, &umlaut);
    EXPECT_EQ(Edit.KeyCombo().Keys[0], 0);  // no list: no usage
    Edit.SetKeyMappingList(German);
    QApplication::sendEvent(&Edit, &umlaut);
    // With the layout list the character alone finds its usage, and the text shows it in upper
    // case.
    EXPECT_EQ(Edit.KeyCombo().Keys[0], 0x2F);
    EXPECT_EQ(Edit.text(), "Ü");
    Edit.setText("unchanged");
    QKeyEvent nothing(QEvent::KeyPress, 0, Qt::NoModifier, QString());
    QApplication::sendEvent(&Edit, &nothing);
    // An event with neither key nor text changes nothing.
    EXPECT_EQ(Edit.text(), "unchanged");
}

TEST_F(KeyCaptureEditTest, SetAndClearReport) {
    Edit.SetKeyMappingList(German);
    THIDKeyConfig combo;
    combo.Clear();
    combo.Modifiers = 0x04;
    combo.Keys[0] = 0x3D;
    Edit.SetKeyCombo(combo);
    EXPECT_EQ(Edit.text(), "Alt+F4");
    Edit.ClearKeyCombo();
    EXPECT_EQ(Edit.text(), "");
    ASSERT_EQ(Reported.size(), 2u);
    EXPECT_EQ(Reported[0], combo);
    // Clearing reports an empty combination, not nothing.
    EXPECT_EQ(Reported[1].Modifiers, 0);
    EXPECT_EQ(Reported[1].Keys[0], 0);
}

TEST_F(KeyCaptureEditTest, SameLanguageDoesNotRedraw) {
    Edit.SetKeyMappingList(German);
    Edit.setText("kept");
    Edit.SetDisplayLang("de");
    // Setting the language already in use keeps the text as it is; a new language rebuilds it from
    // the combination, which is empty here.
    EXPECT_EQ(Edit.text(), "kept");
    Edit.SetDisplayLang("en");
    EXPECT_EQ(Edit.text(), "");
}

TEST_F(KeyCaptureEditTest, HandedOverKeyShowsTheKeyNameAndReports) {
    Edit.SetKeyMappingList(German);
    // A handed-over key with no usage reports nothing.
    Edit.HandleVirtualKeyDown(0, Qt::AltModifier);
    EXPECT_TRUE(Reported.empty());
    Edit.HandleVirtualKeyDown(0x2E, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Edit.text(), "Ctrl+Alt + Delete");
    ASSERT_EQ(Reported.size(), 1u);
    // Ctrl and Alt give 0x01 | 0x04 = 0x05, and the handed-over key 0x2E becomes the usage 0x4C.
    EXPECT_EQ(Reported[0].Modifiers, 0x05);
    EXPECT_EQ(Reported[0].Keys[0], 0x4C);
}

class KeyCaptureHostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { veltramx::test::QtApp<QApplication>(); }
    void SetUp() override {
        Window.show();
        Window.activateWindow();
        // Focus and keyboard grabbing need an active window; the ASSERT stops the test when the
        // platform cannot activate one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        Window.Edit->setFocus();
        ASSERT_TRUE(Window.Edit->hasFocus());
    }
    HostWindow Window;
};

TEST_F(KeyCaptureHostTest, TabIsCapturedAndKeepsTheFocus) {
    // Tab is taken as a key rather than moving the focus to the other field.
    QTest::keyClick(Window.Edit, Qt::Key_Tab);
    EXPECT_EQ(Window.Edit->text(), "Tab");
    EXPECT_TRUE(Window.Edit->hasFocus());
    QTest::keyClick(Window.Edit, Qt::Key_Backtab, Qt::ShiftModifier);
    // Backtab with Shift is shown as Shift + Tab with only the Shift mask, 0x02.
    EXPECT_EQ(Window.Edit->text(), "Shift + Tab");
    EXPECT_EQ(Window.Edit->KeyCombo().Modifiers, 0x02);
    EXPECT_TRUE(Window.Edit->hasFocus());
}

TEST_F(KeyCaptureHostTest, HoldsTheKeyboardWhileFocusedAndCapturesDesktopKeys) {
    ASSERT_TRUE(TKeyCaptureEdit::CanGrabKeyboard());
    // Focus alone is enough for the field to hold the keyboard.
    EXPECT_EQ(QWidget::keyboardGrabber(), Window.Edit);
    QTest::keyClick(Window.Edit, Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(Window.Edit->KeyCombo().Modifiers, 0x04);
    QTest::keyClick(Window.Edit, Qt::Key_E, Qt::MetaModifier);
    EXPECT_EQ(Window.Edit->KeyCombo().Modifiers, 0x08) << "Super is the GUI modifier";
    QTest::keyClick(Window.Edit, Qt::Key_Tab, Qt::AltModifier);
    EXPECT_EQ(Window.Edit->KeyCombo().Modifiers, 0x04);
    EXPECT_EQ(Window.Edit->text(), "Alt + Tab");
    EXPECT_TRUE(Window.Edit->toolTip().isEmpty()) << "where the keyboard can be held, nothing needs saying";
    Window.Other->setFocus();
    // Moving the focus away releases the keyboard, and focusing the field again takes it back.
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
    Window.Edit->setFocus();
    EXPECT_EQ(QWidget::keyboardGrabber(), Window.Edit);
    // close() must return true, since a close request is not captured as a key, and closing
    // releases the keyboard.
    EXPECT_TRUE(Window.close()) << "a close request is no key press";
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
}

}  // namespace
