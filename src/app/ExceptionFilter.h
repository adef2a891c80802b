// The process-wide handler of exceptions that escape an event handler: a device that
// went away mid-exchange is dropped silently, anything else is shown to the user.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace veltramx {

using TErrorDisplay = std::function<void(const QString& text)>;

// Drops device-gone errors; shows every other error's message.
void HandleAppException(const std::exception& e, const TErrorDisplay& display);

// Routes exceptions that escape event delivery to HandleAppException, shown in a message box.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    TErrorDisplay FDisplay;
};

}  // namespace veltramx
