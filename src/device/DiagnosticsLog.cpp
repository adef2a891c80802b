/*
 * Keeps a bounded, mutex-guarded list of timestamped lines that any thread may add to, announces
 * each new line through a signal delivered on the log's own thread, and writes a snapshot of the
 * list to a file.
 */
#include "device/DiagnosticsLog.h"

#include "profile/FileAccess.h"

#include <QFile>

namespace veltramx {

TDiagnosticsLog::TDiagnosticsLog(QObject* parent) : QObject(parent) {}

void TDiagnosticsLog::Append(const QString& text) {
    const QString line = QTime::currentTime().toString(Qt::ISODate) + QStringLiteral(": ") + text;
    {
        std::lock_guard lock(FLock);
        FLines.append(line);
        // Dropping the oldest line keeps the list at MaxLines at most.
        if (FLines.size() > MaxLines) FLines.removeFirst();
    }
    // Posted after the lock is released; AutoConnection runs the lambda directly on the log's
    // thread and queues it from any other thread.
    QMetaObject::invokeMethod(
        this, [this, line] { emit lineAdded(line); }, Qt::AutoConnection);
}

QStringList TDiagnosticsLog::Lines() const {
    std::lock_guard lock(FLock);
    return FLines;
}

bool TDiagnosticsLog::SaveTo(const QString& path) const {
    try {
        // Lines() takes a copy under the lock, so appends during the write do not disturb it; the
        // text ends with a newline and is written as UTF-8.
        WriteFileAtomically(QFile::encodeName(path).toStdString(),
                            (Lines().join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8().toStdString());
        return true;
    } catch (const EFileError&) {
        return false;
    }
}

}  // namespace veltramx
