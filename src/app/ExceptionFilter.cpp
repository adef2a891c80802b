/*
 * Catches exceptions thrown while an event is delivered. Standard exceptions go to
 * HandleAppException and any other kind is reported as an unknown error; both use a critical
 * message box.
 */
#include "app/ExceptionFilter.h"

#include "device/DeviceGone.h"

#include <QMessageBox>

namespace veltramx {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    FDisplay = [](const QString& text) { QMessageBox::critical(nullptr, applicationDisplayName(), text); };
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        HandleAppException(e, FDisplay);
    } catch (...) {
        FDisplay(tr("Unknown error"));
    }
    // After a caught exception, the event counts as not handled.
    return false;
}

void HandleAppException(const std::exception& e, const TErrorDisplay& display) {
    if (IsDeviceGoneError(e)) return;
    display(QString::fromUtf8(e.what()));
}

}  // namespace veltramx
