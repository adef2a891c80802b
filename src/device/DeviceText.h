// The adapter's text replies are 8-bit characters in the Windows-1252 code page.
#pragma once

#include <QByteArray>
#include <QString>

namespace veltramx {

// The device's 8-bit text as a string.
QString BytesToText(const QByteArray& bytes);

// Removes blanks and control characters (code 32 and below) at both ends.
QString TrimControl(const QString& text);

}  // namespace veltramx
