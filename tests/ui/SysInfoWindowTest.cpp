/*
 * Checks TformSysInfo: SetInfo fills a two-column tree with main system and USB host rows plus a
 * storage label and bar, and a firmware lookup decides whether the update button shows. Each test
 * creates its window, sets the info and shows it before checking visibility.
 */
#include "ui/SysInfoWindow.h"

#include "support/QtApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

using namespace veltramx;

namespace {

class SysInfoWindowTest : public ::testing::Test {
protected:
    void SetUp() override { veltramx::test::QtApp<QApplication>(); }
};

TDeviceSysInfo SampleInfo() {
    TDeviceSysInfo info;
    info.NRFCpu.AppVersion = "1.2.0";
    info.NRFCpu.BuildType = "release";
    info.NRFCpu.BuildTime = "2025-12-09T14:21:08Z";
    info.NRFCpu.ProfileFormat = 2;
    info.Nvs = {0x400, 0xC00, 0x1000, true, 0};
    return info;
}

// Joins each top-level row as trimmed label, a bar character and value, the shape the expected
// lists use.
QStringList RowTexts(TformSysInfo& window) {
    QStringList rows;
    auto* list = window.findChild<QTreeWidget*>("LVInfo");
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << (list->topLevelItem(i)->text(0).trimmed() + "|" + list->topLevelItem(i)->text(1));
    return rows;
}

TEST_F(SysInfoWindowTest, InformationWindowShowsVersionsAndStorage) {
    TformSysInfo window;
    TDeviceSysInfo info = SampleInfo();
    // A present USB host with versions 3 and 4 adds the Present and FW version rows.
    info.VNC2 = {true, 3, 4};
    window.SetInfo(info);
    window.show();
    EXPECT_EQ(RowTexts(window),
              (QStringList{"Main System|", "Version|1.2.0", "Build type|release", "Build time|2025-12-09T14:21:08Z",
                           "Profile format|2", "USB Host Subsystem|", "Present|Yes", "FW version|3.4"}));
    EXPECT_EQ(window.findChild<QLabel*>("LabelNvsValue")->text(), "25%");
    EXPECT_TRUE(window.findChild<QProgressBar*>("ProgressBarNvs")->isVisible());
}

TEST_F(SysInfoWindowTest, InformationWindowStorageErrorsAndAbsentUsbHost) {
    TformSysInfo window;
    TDeviceSysInfo info = SampleInfo();
    // With the fourth value false and code -6, the label reports the error and the bar is hidden.
    info.Nvs = {0, 0, 0, false, -6};
    window.SetInfo(info);
    window.show();
    EXPECT_FALSE(RowTexts(window).last().startsWith("FW version"));
    EXPECT_EQ(window.findChild<QLabel*>("LabelNvsValue")->text(), "Storage error -6");
    EXPECT_FALSE(window.findChild<QProgressBar*>("ProgressBarNvs")->isVisible());
    window.hide();
    // Default-constructed storage data gives the n/a text instead.
    info.Nvs = {};
    window.SetInfo(info);
    window.show();
    EXPECT_EQ(window.findChild<QLabel*>("LabelNvsValue")->text(), "Storage info n/a");
}

TEST_F(SysInfoWindowTest, UpdateButtonOnlyForANewerLocalPackage) {
    // The button shows only when the package date is later than the device build time; no package,
    // a throwing lookup or an unparseable build time all hide it.
    struct Case {
        std::function<std::optional<QDateTime>()> lookup;
        const char* buildTime;
        bool shown;
    } cases[] = {
        {[] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC); }, "2025-12-09T14:21:08Z", true},
        {[] { return QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC); }, "2025-12-09T14:21:08Z", false},
        {[] { return std::nullopt; }, "2025-12-09T14:21:08Z", false},
        {[]() -> std::optional<QDateTime> { throw std::runtime_error("zip broken"); }, "2025-12-09T14:21:08Z", false},
        {[] { return QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC); }, "unknown", false},
    };
    for (const auto& c : cases) {
        TformSysInfo window;
        TDeviceSysInfo info = SampleInfo();
        info.NRFCpu.BuildTime = c.buildTime;
        window.SetInfo(info);
        // The lookup is set after SetInfo, and the button's state is read once the window is
        // shown.
        window.SetNewestFirmwareLookup(c.lookup);
        window.show();
        EXPECT_EQ(window.findChild<QPushButton*>("fwInfoBtn")->isVisible(), c.shown) << c.buildTime;
    }
}

}  // namespace
