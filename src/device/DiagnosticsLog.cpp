#include "device/DiagnosticsLog.h"

#include <QSaveFile>

namespace veltramx {

TDiagnosticsLog::TDiagnosticsLog(QObject* parent) : QObject(parent) {}

void TDiagnosticsLog::Append(const QString& text) {
    const QString line = QTime::currentTime().toString(Qt::ISODate) + QStringLiteral(": ") + text;
    {
        std::lock_guard lock(FLock);
        FLines.append(line);
        if (FLines.size() > MaxLines) FLines.removeFirst();
    }
    QMetaObject::invokeMethod(
        this, [this, line] { emit lineAdded(line); }, Qt::AutoConnection);
}

QStringList TDiagnosticsLog::Lines() const {
    std::lock_guard lock(FLock);
    return FLines;
}

bool TDiagnosticsLog::SaveTo(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    file.write(Lines().join(QLatin1Char('\n')).toUtf8() + '\n');
    return file.commit();
}

}  // namespace veltramx
