// A switch user: presses the switch keys the adapter would send and nothing else.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <functional>

#include "support/ManualScanClock.h"
#include "ui/scanning/Scanner.h"

namespace veltramx::test {

// Presses the switch keys the adapter would send, and waits for the highlight by advancing
// the scanning clock (automatic scanning) or by pressing the move switch (step scanning).
class TScanSwitchUser {
public:
    TScanSwitchUser(scanning::TScanner& scanner, test::TManualScanClock& clock) : FScanner(scanner), FClock(clock) {}

    // Selects the item whose spoken name starts with `name` once the highlight is on it.
    void Pick(const QString& name) {
        PickWhen([&] { return FScanner.CurrentName().startsWith(name); }, name);
    }
    // Selects the entry `row` of a list or combo box, through the blocks that hold it.
    void PickEntry(QWidget* owner, int row) {
        for (;;) {
            bool entry = false;
            PickWhen(
                [&] {
                    const auto item = FScanner.Current();
                    if (!item || item->Widget != owner) return false;
                    entry = item->Kind == scanning::TItemKind::Entry;
                    return (entry || item->Kind == scanning::TItemKind::Entries) &&
                           std::find(item->Rows.begin(), item->Rows.end(), row) != item->Rows.end();
                },
                QStringLiteral("entry %1").arg(row));
            if (entry || ::testing::Test::HasFailure()) return;
        }
    }

    // Holds the select switch down for `ms` on the scanning clock.
    void HoldSelect(int ms) {
        QWidget* target = Target();
        ASSERT_NE(target, nullptr);
        QTest::keyPress(target, Qt::Key(FScanner.Settings().SelectKey));
        FClock.Advance(ms);
        Settle();
        QTest::keyRelease(Target() ? Target() : target, Qt::Key(FScanner.Settings().SelectKey));
        Settle();
    }
    void Press(int key) {
        QWidget* target = Target();
        ASSERT_NE(target, nullptr);
        QTest::keyPress(target, Qt::Key(key));
        QTest::keyRelease(target, Qt::Key(key));
        Settle();
    }
    static void Settle() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

private:
    // Where the keyboard's events go; a window the desktop would activate when no window is
    // active (the offscreen platform leaves none active after a dialog closes).
    static QWidget* Target() {
        if (QApplication::focusWidget()) return QApplication::focusWidget();
        if (QApplication::activeWindow()) return QApplication::activeWindow();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) return window;
        return nullptr;
    }
    void PickWhen(const std::function<bool()>& wanted, const QString& what) {
        Settle();
        // A full round of the largest group is far below this.
        for (int step = 0; step < 200; ++step) {
            if (wanted()) {
                Press(FScanner.Settings().SelectKey);
                return;
            }
            Move();
        }
        ADD_FAILURE() << "never highlighted: " << what.toStdString()
                      << " (last: " << FScanner.CurrentName().toStdString() << ")";
    }
    void Move() {
        if (FScanner.Settings().Mode == scanning::TScanMode::Automatic)
            FClock.Advance(FScanner.Settings().IntervalMs);
        else
            Press(FScanner.Settings().MoveKey);
        Settle();
    }
    scanning::TScanner& FScanner;
    test::TManualScanClock& FClock;
};

}  // namespace veltramx::test
