/*
 * Checks that the scan settings panel reports its whole settings on every edit and keeps the
 * select and move keys apart. The test edits the boxes through the panel's accessors, collects
 * each settingsChanged payload, and compares the last one with a settings value built by hand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>

#include "support/QtApp.h"
#include "ui/scanning/ScanSettingsPanel.h"

namespace veltramx::scanning {
namespace {

TEST(ScanSettingsPanelTest, ChangesTakeEffectAtOnceAndOneKeyForBothSwitchesIsRefused) {
    test::QtApp<QApplication>();
    TScanSettingsPanel panel;
    std::vector<TScanSettings> changes;
    QObject::connect(&panel, &TScanSettingsPanel::settingsChanged,
                     [&](const TScanSettings& s) { changes.push_back(s); });
    EXPECT_FALSE(panel.MoveKeyBox()->isEnabled()) << "automatic scanning has no move switch";

    panel.EnabledBox()->setChecked(true);
    // Index 1 of the mode box is Step, as the expected settings below show.
    panel.ModeBox()->setCurrentIndex(1);
    // The interval box is in seconds, and 2.3 arrives in the settings as 2300 milliseconds.
    panel.IntervalBox()->setValue(2.3);
    panel.SelectKeyBox()->setCurrentIndex(panel.SelectKeyBox()->findData(int(Qt::Key_F5)));
    ASSERT_FALSE(changes.empty());
    TScanSettings expected;
    expected.Enabled = true;
    expected.Mode = TScanMode::Step;
    expected.IntervalMs = 2300;
    expected.SelectKey = Qt::Key_F5;
    EXPECT_EQ(changes.back(), expected);
    EXPECT_TRUE(panel.MoveKeyBox()->isEnabled());

    const std::size_t before = changes.size();
    // F5 is already the select key, so choosing it for the move switch is refused: no signal is
    // sent, and the box goes back to Return, the key still in use.
    panel.MoveKeyBox()->setCurrentIndex(panel.MoveKeyBox()->findData(int(Qt::Key_F5)));
    EXPECT_EQ(changes.size(), before) << "nothing changes";
    EXPECT_EQ(panel.MoveKeyBox()->currentData().toInt(), int(Qt::Key_Return)) << "the key shown is the one in use";
    EXPECT_FALSE(panel.HintText().isEmpty());
    EXPECT_EQ(panel.Settings(), expected);
}

}  // namespace
}  // namespace veltramx::scanning
