// Blocking requests for the small version files of the update server. Each call uses a
// network manager of its own on the calling thread, so it may run on a worker thread.
// TLS peers are always verified; the time-outs go through the process-wide time scale.
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>

namespace veltramx {

// Each request is over after this long in all, however slowly its bytes arrive.
constexpr int VersionFileTimeoutMs = 10000;
constexpr int ExistenceCheckTimeoutMs = 5000;

// Set by the owner to end every request that carries it at once (the window closed, the
// program ends). A request without one runs to its deadline.
using TCancelToken = std::shared_ptr<const std::atomic<bool>>;

// The body of a GET answered with status 200, as UTF-8. Throws std::runtime_error
// "HTTP <status> while GET <url>" otherwise (status -1 when there was no complete answer:
// no connection, the deadline, a cancel).
QString HttpGetText(const QString& url, int timeoutMs = VersionFileTimeoutMs, const TCancelToken& cancel = {});

// As HttpGetText, but false instead of an exception.
bool TryHttpGetText(const QString& url, QString& text, int timeoutMs = VersionFileTimeoutMs,
                    const TCancelToken& cancel = {});

// A HEAD request answered with a status from 200 to 399.
bool UrlExists(const QString& url, int timeoutMs = ExistenceCheckTimeoutMs, const TCancelToken& cancel = {});

}  // namespace veltramx
