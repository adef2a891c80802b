// The PDF report, read back with pdfinfo and pdftotext.
#include "ProfileReportPdf.h"
#include "i18n/InterfaceLanguage.h"
#include "i18n/KeySequenceText.h"
#include "profile/TextEncoding.h"
#include "report/ProfileReportPrint.h"
#include "support/ProfileBuilders.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

using namespace veltramx;
using veltramx::test::Behavior;
using veltramx::test::ReadPdfInfo;
using veltramx::test::ReadPdfPages;
using veltramx::test::TempDir;

namespace {

// Modifier bit and key usages that the expectations below read back as Ctrl, A and C, giving
// Ctrl+A and Ctrl+C.
constexpr std::uint8_t LeftCtrl = 0x01;
constexpr std::uint8_t UsageA = 4, UsageC = 6;

// Builds a cleared profile with the given output settings and button mask, fixed input settings
// (tremor filters 3, 2 and 1, motion control on with Ctrl+A) and short-press actions: Ctrl+C,
// wheel down, change profile, then none for the other switches.
TProfile Profile(const char* name, std::uint8_t buttonsDisabledMask, std::uint8_t btHostEnabled, std::uint8_t btSlot,
                 THID_DeviceType deviceType) {
    TProfile p;
    p.Clear();
    NameFromUtf8(p.ProfileName, name);
    p.HIDInput.EnabledUSB = 1;
    p.HIDInput.TremorFilterStrengthMouseMovement = 3;
    p.HIDInput.TremorFilterStrengthMouseClicks = 2;
    p.HIDInput.TremorFilterStrengthKeyboard = 1;
    p.HIDInput.MouseButtonsDisabledMask = buttonsDisabledMask;
    p.HIDInput.KeyboardMotionControlEnabled = 1;
    p.HIDInput.KeyboardMotionControlKey.Modifiers = LeftCtrl;
    p.HIDInput.KeyboardMotionControlKey.Keys[0] = UsageA;
    p.HIDOutput.BT_HostEnabled = btHostEnabled;
    p.HIDOutput.BT_HostSlot = btSlot;
    p.HIDOutput.HID_DeviceType = deviceType;

    TSwitchBehavior copy = Behavior(TSwitchType::stKeyCombination);
    copy.KeyCombination.HIDKeyConfig.Modifiers = LeftCtrl;
    copy.KeyCombination.HIDKeyConfig.Keys[0] = UsageC;
    TSwitchBehavior wheel = Behavior(TSwitchType::stMouseWheel);
    wheel.WheelDirection = TWheelDirection::wdirDown;
    const TSwitchBehavior behaviors[SwitchCount] = {copy,
                                                    wheel,
                                                    Behavior(TSwitchType::stChangeProfile),
                                                    Behavior(TSwitchType::stNone),
                                                    Behavior(TSwitchType::stNone),
                                                    Behavior(TSwitchType::stNone),
                                                    Behavior(TSwitchType::stNone),
                                                    Behavior(TSwitchType::stNone)};
    for (int i = 0; i < SwitchCount; ++i) p.SwitchConfigs[i].ShortPress = behaviors[i];
    return p;
}

// Three profiles that differ where the report has choices to make. The first name is
// the widest there is: the title must get smaller, never shorter.
TProfileList ThreeProfiles() {
    // Masks 5, 0 and 8 give Left and Middle, no button, and a bit with no known button. Host flags
    // 1, 0, 1 go with slots 3, 7, 0. The last device type, 5, matches no named type and shows as
    // Unknown.
    return {Profile("WWWWWWWWWWWWWWWW", 5, 1, 3, THID_DeviceType::HIDMouseKeyboardCombo),
            Profile("Zwei", 0, 0, 7, THID_DeviceType::HIDJoystick),
            Profile("Drei", 8, 1, 0, static_cast<THID_DeviceType>(5))};
}

// A line that shows the label, then (after spacing) the value at its end.
bool HasLine(const QString& page, const QString& label, const QString& value) {
    // Label and value are escaped, so + and [ in [Ctrl+A] match literally. Only spaces may
    // surround them, so the label Bluetooth enabled cannot match a line reading Bluetooth enabled:
    // because the colon is not a space.
    const QRegularExpression line(
        QStringLiteral("^ *%1 +%2 *$").arg(QRegularExpression::escape(label), QRegularExpression::escape(value)),
        QRegularExpression::MultilineOption);
    return line.match(page).hasMatch();
}

// The application object the report needs for its fonts, destroyed when the tests end
// (before static destruction, which Qt does not survive).
class GuiEnvironment : public ::testing::Environment {
public:
    // argc and argv are static because QGuiApplication keeps references to them for as long as it
    // exists.
    void SetUp() override {
        static int argc = 1;
        static char name[] = "profile-report-tests";
        static char* argv[] = {name, nullptr};
        FApp = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { FApp.reset(); }

private:
    std::unique_ptr<QGuiApplication> FApp;
};

::testing::Environment* const GuiEnvironmentRegistration = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

class ProfileReport : public ::testing::Test {
protected:
    // Every test starts in English with a German Windows keyboard layout. Context hands out the
    // mapping through a lambda whose captured shared pointer keeps it alive as long as Context.
    void SetUp() override {
        UseInterfaceLanguage(QStringLiteral("en"));
        auto keyMapping = std::make_shared<TKeyMappingList>();
        keyMapping->LoadFromJSON(QStringLiteral("keyboard_layout_de_windows.json"));
        Context.KeyMapping = [keyMapping] { return std::shared_ptr<const TKeyMappingList>(keyMapping); };
    }

    QString Export(const TProfileList& profiles) {
        const QString file = QString::fromStdString(Dir.File("report.pdf").string());
        // A fixed time makes the header stamp predictable, so tests can match it in its English
        // and German forms.
        ExportProfilesToPDF(profiles, file, Context, QDateTime(QDate(2025, 12, 9), QTime(14, 21)));
        return file;
    }

    // Restores English even when a test switched to German and then failed, so the next test does
    // not inherit the language.
    void TearDown() override { UseInterfaceLanguage(QStringLiteral("en")); }

    TempDir Dir;
    TSwitchTextContext Context;
};

}  // namespace

TEST_F(ProfileReport, GivesOneA4PagePerProfileWithItsPositionInTheFooter) {
    const QString file = Export(ThreeProfiles());
    const auto info = ReadPdfInfo(file);
    EXPECT_EQ(info.Pages, 3);
    // pdfinfo prints A4 as 595 x 842 points; only these leading dimensions are compared, not the
    // paper name that follows.
    EXPECT_TRUE(info.PageSize.startsWith(QStringLiteral("595 x 842 pts"))) << info.PageSize.toStdString();

    const QStringList pages = ReadPdfPages(file);
    ASSERT_EQ(pages.size(), 3);
    const char* titles[] = {"Profile: WWWWWWWWWWWWWWWW", "Profile: Zwei", "Profile: Drei"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(pages[i].contains(QString::fromUtf8(titles[i])));
        // Only the stamp up to the minutes is matched, so the AM or PM suffix is not checked.
        EXPECT_TRUE(pages[i].contains(QStringLiteral("12/9/2025 2:21")));
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Page %1 / 3").arg(i + 1))) << pages[i].toStdString();
    }
}

TEST_F(ProfileReport, ListsEachSwitchWithTypeActionAndParameter) {
    const QString page = ReadPdfPages(Export(ThreeProfiles())).value(0);
    // S3's parameter is Next; S8 has no parameter, so its row ends after two Nones.
    const QRegularExpression rows[] = {
        QRegularExpression(QStringLiteral("^ *Switch +Type +Action +Parameter *$")),
        QRegularExpression(QStringLiteral("^ *S1 +Key Combi +Key Combi +Ctrl\\+C *$")),
        QRegularExpression(QStringLiteral("^ *S2 +Mouse Wheel +Scroll Down +Scroll Down *$")),
        QRegularExpression(QStringLiteral("^ *S3 +Change Profile +→ Next Profile +Next *$")),
        QRegularExpression(QStringLiteral("^ *S8 +None +None *$")),
    };
    // Each pattern is copied so the multiline option can be set on it; without it ^ and $ would
    // anchor to the whole page.
    for (auto row : rows) {
        row.setPatternOptions(QRegularExpression::MultilineOption);
        EXPECT_TRUE(row.match(page).hasMatch()) << row.pattern().toStdString() << "\n" << page.toStdString();
    }
}

TEST_F(ProfileReport, ShowsOutputAndInputSettings) {
    const QStringList pages = ReadPdfPages(Export(ThreeProfiles()));
    ASSERT_EQ(pages.size(), 3);
    struct TCase {
        int Page;
        const char* Label;
        const char* Value;
    };
    // Labels with a colon belong to the input settings and those without to the output ones, which
    // is why Bluetooth enabled reads Yes and Bluetooth enabled: reads No on page 1.
    const TCase cases[] = {
        {0, "Bluetooth enabled", "Yes"},
        {0, "Bluetooth device", "3"},
        {0, "Device type", "Standard USB/BT"},
        {1, "Bluetooth device", "-"},  // slot 7 is not shown for a disabled host
        {1, "Device type", "Gamepad USB"},
        {2, "Device type", "Unknown"},
        {0, "Mouse buttons disabled:", "Left, Middle"},
        {1, "Mouse buttons disabled:", "None"},
        {2, "Mouse buttons disabled:", "None"},  // mask 8 has no known button
        {0, "USB enabled:", "Yes"},
        {0, "Bluetooth enabled:", "No"},
        {0, "Tremor filter mouse movement:", "3"},
        {0, "Tremor filter mouse clicks:", "2"},
        {0, "Tremor filter keyboard:", "1"},
        {0, "Keyboard motion control enabled:", "Yes"},
        {0, "Keyboard motion control toggle:", "No"},
        {0, "Keyboard motion control key:", "[Ctrl+A]"},
        {0, "Keyboard joystick key:", "[]"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(HasLine(pages[c.Page], QString::fromUtf8(c.Label), QString::fromUtf8(c.Value)))
            << "page " << c.Page + 1 << ": " << c.Label << " " << c.Value << "\n"
            << pages[c.Page].toStdString();
    }
}

TEST_F(ProfileReport, SpeaksTheInterfaceLanguageWithItsKeysAndDates) {
    // The language also changes key names: Ctrl becomes Strg both in the switch table and in the
    // motion-control key.
    UseInterfaceLanguage(QStringLiteral("de-DE"));
    const QStringList pages = ReadPdfPages(Export(ThreeProfiles()));
    ASSERT_EQ(pages.size(), 3);
    const QString& page = pages[0];
    EXPECT_TRUE(page.contains(QStringLiteral("Profil: WWWWWWWWWWWWWWWW"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("09.12.2025 14:21")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Seite 3 / 3")));
    const QRegularExpression row(QStringLiteral("^ *S1 +Tastenkombination +Tastenkombination +Strg\\+C *$"),
                                 QRegularExpression::MultilineOption);
    EXPECT_TRUE(row.match(page).hasMatch()) << page.toStdString();
    EXPECT_TRUE(HasLine(page, QStringLiteral("Deaktivierte Maustasten:"), QStringLiteral("Links, Mitte")));
    EXPECT_TRUE(HasLine(page, QStringLiteral("Taste der Tastatur-Bewegungssteuerung:"), QStringLiteral("[Strg+A]")));
    EXPECT_TRUE(HasLine(pages[2], QStringLiteral("Gerätetyp"), QStringLiteral("Unbekannt")));
    // No English column header may remain on the German page.
    EXPECT_FALSE(page.contains(QStringLiteral("Switch"))) << page.toStdString();
}

TEST_F(ProfileReport, ACellTooLongForItsColumnGoesOnInTheNextLine) {
    // Only the first profile, so the report has a single page.
    TProfileList profiles = {ThreeProfiles()[0]};
    TSwitchBehavior sequence = Behavior(TSwitchType::stKeySequence);
    // 32 characters, more than the parameter column holds on one line.
    const QString typed = QStringLiteral("abcdefghijklmnopqrstuvwxyz012345");
    TKeySequence steps = sequence.KeySequence;
    // FromString turns the text into key steps through the German layout loaded in SetUp; it fills
    // a copy, which is then stored back.
    FromString(steps, typed, *Context.KeyMapping());
    sequence.KeySequence = steps;
    // Index 3 is switch S4.
    profiles[0].SwitchConfigs[3].ShortPress = sequence;
    const QStringList pages = ReadPdfPages(Export(profiles));
    ASSERT_EQ(pages.size(), 1);
    // No ellipsis (U+2026) anywhere: the cell is wrapped, not cut short.
    EXPECT_FALSE(pages[0].contains(QChar(0x2026))) << pages[0].toStdString();
    QString text = pages[0];
    // With all whitespace gone the wrapped pieces join up again, so the whole typed text must
    // follow S4's type and action.
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(text.contains(QStringLiteral("S4KeySequenceKeySequence") + typed)) << pages[0].toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("S5NoneNone")));
}

TEST_F(ProfileReport, RefusesAnEmptyListWithoutMakingAFile) {
    try {
        Export({});
        // Reached only when Export returned without throwing.
        FAIL() << "no error";
    } catch (const EProfileReportError& e) {
        EXPECT_STREQ(e.what(), "There are no profiles.");
    }
    // The temporary folder stays empty, so the refusal happens before any file is created.
    EXPECT_TRUE(QDir(QString::fromStdString(Dir.Path().string())).isEmpty());
}

TEST_F(ProfileReport, NamesTheFileThatCannotBeWritten) {
    // The folder missing does not exist; the error message must begin with the full file path.
    const QString file = QString::fromStdString(Dir.File("missing/report.pdf").string());
    try {
        ExportProfilesToPDF(ThreeProfiles(), file, Context);
        FAIL() << "no error";
    } catch (const EProfileReportError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(file)) << e.what();
    }
}

// The file name is Veltra_Profiles_ with date and time to the minute; the folder is created on
// demand and the opener receives the returned path.
TEST_F(ProfileReport, PrintWritesATimeStampedFileIntoTheFolderAndOpensIt) {
    const QString folder = QString::fromStdString(Dir.File("Documents").string());  // not there yet
    QStringList opened;
    const TReportDestination destination{folder, [&](const QString& file) { opened << file; }};
    const QDateTime now(QDate(2025, 12, 9), QTime(14, 21, 5));

    const QString first = PrintProfileReport(ThreeProfiles(), Context, destination, now);
    EXPECT_EQ(first, folder + QStringLiteral("/Veltra_Profiles_2025-12-09_14-21.pdf"));
    EXPECT_EQ(opened, QStringList{first});

    // Within the same minute the name repeats and the newer report replaces the older.
    const QString second = PrintProfileReport({ThreeProfiles()[1]}, Context, destination, now.addSecs(40));
    EXPECT_EQ(second, first);
    // One page shows the second, single-profile report has replaced the first.
    EXPECT_EQ(ReadPdfInfo(second).Pages, 1);
    // Only that one file is in the folder, so no second name was made.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Veltra_Profiles_2025-12-09_14-21.pdf")});
}

TEST_F(ProfileReport, PrintOfAnEmptyListOpensNothing) {
    const QString folder = QString::fromStdString(Dir.File("Documents").string());
    bool opened = false;
    EXPECT_THROW(PrintProfileReport({}, Context, {folder, [&](const QString&) { opened = true; }}),
                 EProfileReportError);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(QDir(folder).exists());
}
