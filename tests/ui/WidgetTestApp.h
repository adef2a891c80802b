#pragma once

#include <QApplication>

namespace veltramx::test {

// The one application object the widget tests of a program share. It is never
// destroyed: tearing Qt down during static destruction crashes.
inline QApplication& WidgetTestApp() {
    static int argc = 1;
    static char name[] = "veltramx-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace veltramx::test
