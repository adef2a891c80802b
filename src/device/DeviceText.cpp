/*
 * Converts the adapter's Windows-1252 bytes to text via UTF-8 and trims control characters from
 * reply ends.
 */
#include "device/DeviceText.h"

#include "profile/TextEncoding.h"

namespace veltramx {

QString BytesToText(const QByteArray& bytes) {
    return QString::fromStdString(
        Cp1252ToUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

QString TrimControl(const QString& text) {
    qsizetype from = 0, to = text.size();
    while (from < to && text[from].unicode() <= 32) ++from;
    while (to > from && text[to - 1].unicode() <= 32) --to;
    return text.mid(from, to - from);
}

}  // namespace veltramx
