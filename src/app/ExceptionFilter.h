// The process-wide handler of exceptions that escape an event handler: a device that
// went away mid-exchange is dropped silently, anything else is shown to the user.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace veltramx {

// The error of a device that was unplugged or vanished during an exchange.
bool IsDeviceGoneError(const std::exception& e);

class TApplication : public QApplication {
    Q_OBJECT
public:
    using TErrorDisplay = std::function<void(const QString& text)>;

    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Where errors are shown; a message box by default.
    void SetErrorDisplay(TErrorDisplay display) { FDisplay = std::move(display); }
    void HandleAppException(const std::exception& e);

private:
    TErrorDisplay FDisplay;
};

}  // namespace veltramx
