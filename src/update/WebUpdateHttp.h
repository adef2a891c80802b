// Blocking requests for the small version files of the update server. Each call uses a
// network manager of its own on the calling thread, so it may run on a worker thread.
// TLS peers are always verified; the time-outs go through the process-wide time scale.
#pragma once

#include <QByteArray>
#include <QString>

namespace veltramx {

constexpr int VersionFileTimeoutMs = 10000;
constexpr int ExistenceCheckTimeoutMs = 5000;

// The body of a GET answered with status 200, as UTF-8. Throws std::runtime_error
// "HTTP <status> while GET <url>" otherwise (status -1 when there was no answer).
QString HttpGetText(const QString& url, int timeoutMs = VersionFileTimeoutMs);

// As HttpGetText, but false instead of an exception.
bool TryHttpGetText(const QString& url, QString& text, int timeoutMs = VersionFileTimeoutMs);

// A HEAD request answered with a status from 200 to 399.
bool UrlExists(const QString& url, int timeoutMs = ExistenceCheckTimeoutMs);

}  // namespace veltramx
