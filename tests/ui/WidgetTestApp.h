#pragma once

#include <gtest/gtest.h>
#include <QApplication>

#include <memory>

namespace veltramx::test {

// The one application object the widget tests of a program share. It is
// destroyed when the tests end, before static destruction, which Qt does not survive.
class WidgetTestEnvironment : public ::testing::Environment {
public:
    static QApplication& App() {
        static int argc = 1;
        static char name[] = "veltramx-tests";
        static char* argv[] = {name, nullptr};
        if (!FApp) FApp = std::make_unique<QApplication>(argc, argv);
        return *FApp;
    }
    void TearDown() override { FApp.reset(); }

private:
    static inline std::unique_ptr<QApplication> FApp;
};

inline ::testing::Environment* const WidgetTestEnvironmentRegistration =
    ::testing::AddGlobalTestEnvironment(new WidgetTestEnvironment);

inline QApplication& WidgetTestApp() { return WidgetTestEnvironment::App(); }

}  // namespace veltramx::test
