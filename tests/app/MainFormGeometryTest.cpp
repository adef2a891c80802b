// The main window at its minimum size and at the size of a 1280 x 800 screen, in both of its
// panel states and in each language: no two visible controls overlap, and no label's text is
// wider than the label.
// The same program runs a second time at twice the scale (QT_SCALE_FACTOR=2).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTest>

#include "app/DevicePicture.h"
#include "app/DeviceView.h"
#include "app/InputDevicesRow.h"
#include "app/MainForm.h"
#include "support/ChosenLanguage.h"
#include "support/DemoProfiles.h"
#include "support/FakeDeviceConnection.h"
#include "support/QStringPrinter.h"
#include "support/QtApp.h"
#include "ui/CaptionButton.h"
#include "ui/SpinBox.h"
#include "ui/Theme.h"

namespace veltramx {
namespace {

QString Describe(const QWidget* w) {
    return QStringLiteral("%1 \"%2\" %3")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
             w->accessibleName().isEmpty() ? w->property("text").toString() : w->accessibleName());
}

// What a user reads or operates: controls, labels with text and the picture of the adapter.
// The parts a control is made of (a spin box's buttons, the picture's sockets) are checked
// as part of it.
bool IsControl(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QListWidget*>(w) || qobject_cast<const TDevicePicture*>(w);
}

QList<QWidget*> VisibleControls(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !IsControl(w)) continue;
        bool insideAnother = false;
        for (QWidget* up = w->parentWidget(); up && up != window; up = up->parentWidget())
            if (IsControl(up)) insideAnother = true;
        if (!insideAnother) controls << w;
    }
    return controls;
}

QStringList Overlaps(QWidget* window) {
    QStringList problems;
    const QList<QWidget*> controls = VisibleControls(window);
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j) {
            const QRect a(controls[i]->mapTo(window, QPoint(0, 0)), controls[i]->size());
            const QRect b(controls[j]->mapTo(window, QPoint(0, 0)), controls[j]->size());
            if (a.intersects(b))
                problems << Describe(controls[i]) + QStringLiteral(" overlaps ") + Describe(controls[j]);
        }
    return problems;
}

QStringList CutCaptions(QWidget* window) {
    QStringList problems;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap()) continue;
        const int room = label->contentsRect().width();
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            if (label->fontMetrics().horizontalAdvance(line) > room)
                problems << Describe(label) + QStringLiteral(": \"%1\" in %2 px").arg(line).arg(room);
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Qt shortens the text of a button squeezed below the size its text needs.
        if (!button->isVisible() || button->text().isEmpty() || qobject_cast<TCaptionButton*>(button) ||
            qobject_cast<QAbstractSpinBox*>(button->parentWidget()))
            continue;
        if (button->width() < button->sizeHint().width())
            problems << Describe(button) + QStringLiteral(": %1 px wide, its caption needs %2")
                                               .arg(button->width())
                                               .arg(button->sizeHint().width());
    }
    for (TCaptionButton* button : window->findChildren<TCaptionButton*>()) {
        // A caption that does not fit ends in "…" and is whole in the tool tip and the name.
        const bool shortened = button->ShownCaption() != button->text();
        if (shortened && (button->toolTip().isEmpty() || button->accessibleName().isEmpty()))
            problems << Describe(button) + QStringLiteral(": shortened caption without the whole text");
    }
    return problems;
}

// Widgets need the application object before the fixture's members exist.
struct TWidgetApp {
    TWidgetApp() {
        test::QtApp<QApplication>();
        QStandardPaths::setTestModeEnabled(true);
    }
};

struct TFitCase {
    QSize Size;  // invalid: the minimum size
    const char* Lang;
};

class MainFormGeometryTest : public ::testing::TestWithParam<TFitCase> {
protected:
    MainFormGeometryTest() {
        theme::ApplyApplicationStyle();
        Window.SetDeviceConnection(&Device);
        emit Device.profilesLoaded(test::DemoProfileSet());
    }

    void ShowAt(QSize size) {
        Window.show();
        Window.resize(size.isValid() ? size : Window.minimumSize());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
        test::ProcessEventsFor(20);
    }
    void ExpectFit(const char* state) {
        EXPECT_GE(Window.width(), Window.minimumWidth());
        EXPECT_EQ(Overlaps(&Window), QStringList()) << state << " at " << Window.width() << "x" << Window.height();
        EXPECT_EQ(CutCaptions(&Window), QStringList()) << state;
    }

    TWidgetApp App;
    test::TChosenLanguage Lang{QString::fromLatin1(GetParam().Lang)};
    test::TFakeDeviceConnection Device;
    TMainform Window;
};

TEST_P(MainFormGeometryTest, NothingOverlapsAndNoCaptionIsCut) {
    ShowAt(GetParam().Size);
    ExpectFit("no panel");
    // The longest caption of the switch types.
    Window.DeviceView()->SwitchButton(7)->click();
    Window.findChild<QComboBox*>("ComboBox_Type")->setCurrentIndex(int(TSwitchType::stJoystickHatSwitch));
    test::ProcessEventsFor(20);
    ExpectFit("switch panel");
    Window.InputRow()->ButtonFX()->click();
    test::ProcessEventsFor(20);
    ExpectFit("input panel");
    // The toolbar then says so as well.
    Device.SetConnected(false);
    test::ProcessEventsFor(20);
    ExpectFit("without an adapter");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainFormGeometryTest,
                         ::testing::Values(TFitCase{QSize(), "en"}, TFitCase{QSize(1280, 800), "en"},
                                           TFitCase{QSize(), "de"}, TFitCase{QSize(), "fr"}, TFitCase{QSize(), "es"},
                                           TFitCase{QSize(), "it"}),
                         [](const auto& info) {
                             return std::string(info.param.Size.isValid() ? "Screen1280x800_" : "Minimum_") +
                                    info.param.Lang;
                         });

TEST(MainFormFitTest, TheDefaultWindowFitsTheScreensAvailableArea) {
    test::QtApp<QApplication>();
    TMainform window;
    const QRect available = window.screen()->availableGeometry();
    if (available.width() < window.minimumWidth() + 16 || available.height() < window.minimumHeight() + 48)
        GTEST_SKIP() << "this screen is smaller than the window's minimum";
    EXPECT_LE(window.width(), available.width());
    EXPECT_LE(window.height() + 32, available.height()) << "room for the title bar";
    EXPECT_TRUE(available.contains(window.geometry()))
        << window.geometry().x() << "," << window.geometry().y() << " " << window.width() << "x" << window.height()
        << " in " << available.width() << "x" << available.height();
}

}  // namespace
}  // namespace veltramx
