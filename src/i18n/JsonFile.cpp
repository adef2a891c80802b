/*
 * Turns a data file into a parsed JSON value. ReadTextFile reads the bytes and normalises them to
 * UTF-8, ParseDataDocument parses that text, and ReadOptionalDocument joins the two for files that
 * may be absent. Both failure paths are rethrown as EDataFileError, so readers catch a single
 * type. PresentMember and JsonNumber let readers treat null members as absent and read any kind of
 * JSON number as a long long.
 */
#include "i18n/JsonFile.h"

#include "profile/FileAccess.h"
#include "profile/JsonDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <climits>
#include <cmath>

namespace veltramx {

std::string ReadTextFile(const QString& path) {
    QByteArray bytes;
    try {
        bytes = QByteArray::fromStdString(
            ReadRegularFile(QFile::encodeName(path).toStdString(), SmallDocumentLimits.MaxBytes));
    } catch (const EFileError& e) {
        // Callers name the file; the reason alone says what is wrong with it.
        throw EDataFileError(e.Reason());
    }
    // Text whose encoding cannot be determined is passed on as UTF-8 bytes unchanged.
    const auto encoding = QStringConverter::encodingForData(bytes);
    if (!encoding || *encoding == QStringConverter::Utf8) {
        // The UTF-8 mark is three bytes; slicing them off keeps the mark out of the parser's
        // input.
        const bool hasBom = bytes.startsWith("\xEF\xBB\xBF");
        return bytes.sliced(hasBom ? 3 : 0).toStdString();
    }
    // Any other detected encoding is decoded to QString and re-encoded as UTF-8.
    QStringDecoder decoder(*encoding);
    const QString text = decoder(bytes);
    return text.toUtf8().toStdString();
}

TJson ParseDataDocument(const std::string& text) {
    try {
        return ParseJsonDocument(text, SmallDocumentLimits);
    } catch (const EJsonReadError& e) {
        throw EDataFileError(e.what());
    }
}

TJson ReadOptionalDocument(const QString& path) {
    // An absent file is not an error: it yields a discarded value, which is_discarded() tells
    // apart from any parsed document.
    if (!QFileInfo::exists(path)) return TJson::value_t::discarded;
    return ParseDataDocument(ReadTextFile(path));
}

const TJson* PresentMember(const TJson& object, const char* name) {
    const auto member = object.find(name);
    if (member == object.end() || member->is_null()) return nullptr;
    return &*member;
}

// Expects a string value; get_ref on any other kind throws nlohmann's type_error, not
// EDataFileError.
QString JsonString(const TJson& value) { return QString::fromStdString(value.get_ref<const std::string&>()); }

std::optional<long long> JsonNumber(const TJson& value) {
    if (value.is_number_unsigned())
        return static_cast<long long>(std::min<std::uint64_t>(value.get<std::uint64_t>(), LLONG_MAX));
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isnan(number)) return std::nullopt;
        // The bounds lie inside the long long range, so the cast is defined and infinities clamp
        // too; the cast truncates toward zero, e.g. 3.9 gives 3 and -2.5 gives -2.
        return static_cast<long long>(std::clamp(number, -9.2e18, 9.2e18));
    }
    return std::nullopt;
}

}  // namespace veltramx
