// The diagnostics log: device exchanges, the setup flow and the reconnect poll write
// their lines here. The window shows it on request and a user can save it for a support
// request. Lines may be added from any thread; lineAdded is emitted on the log's thread.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <mutex>

namespace veltramx {

class TDiagnosticsLog : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxLines = 5000;

    explicit TDiagnosticsLog(QObject* parent = nullptr);

    // Adds a line prefixed by the current time ("14:21:08: text"). Thread-safe.
    void Append(const QString& text);

    QStringList Lines() const;
    // Writes every line to `path`; false when the file could not be written.
    bool SaveTo(const QString& path) const;

signals:
    void lineAdded(const QString& line);

private:
    mutable std::mutex FLock;
    QStringList FLines;
};

}  // namespace veltramx
