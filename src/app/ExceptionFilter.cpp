#include "app/ExceptionFilter.h"

#include <QMessageBox>
#include <cerrno>
#include <system_error>

#include "device/OSError.h"

namespace veltramx {

namespace {

bool IsDeviceGoneCode(int code) { return code == EIO || code == ENXIO || code == ENODEV || code == EBADF; }

}  // namespace

bool IsDeviceGoneError(const std::exception& e) {
    if (const auto* os = dynamic_cast<const EOSError*>(&e); os && IsDeviceGoneCode(os->Code())) return true;
    if (const auto* sys = dynamic_cast<const std::system_error*>(&e);
        sys && sys->code().category() == std::generic_category() && IsDeviceGoneCode(sys->code().value()))
        return true;
    const QString message = QString::fromUtf8(e.what());
    for (const char* text : {"I/O error 105", "device not connected", "not ready"})
        if (message.contains(QLatin1String(text), Qt::CaseInsensitive)) return true;
    return false;
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    FDisplay = [](const QString& text) { QMessageBox::critical(nullptr, applicationDisplayName(), text); };
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        HandleAppException(e, FDisplay);
    } catch (...) {
        FDisplay(QStringLiteral("Unknown error"));
    }
    return false;
}

void HandleAppException(const std::exception& e, const TErrorDisplay& display) {
    if (IsDeviceGoneError(e)) return;
    display(QString::fromUtf8(e.what()));
}

}  // namespace veltramx
