#include "i18n/JsonFile.h"

#include <QFile>
#include <QStringDecoder>

namespace veltramx {

std::string ReadTextFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EDataFileError("Cannot open file \"" + path.toStdString() + "\": " + file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EDataFileError("Cannot read file \"" + path.toStdString() + "\": " + file.errorString().toStdString());
    const auto encoding = QStringConverter::encodingForData(bytes);
    if (!encoding || *encoding == QStringConverter::Utf8) {
        const bool hasBom = bytes.startsWith("\xEF\xBB\xBF");
        return bytes.sliced(hasBom ? 3 : 0).toStdString();
    }
    QStringDecoder decoder(*encoding);
    const QString text = decoder(bytes);
    return text.toUtf8().toStdString();
}

nlohmann::json ParseJsonOrDiscarded(const std::string& text) {
    return nlohmann::json::parse(text, nullptr, false);
}

const nlohmann::json* PresentMember(const nlohmann::json& object, const char* name) {
    const auto member = object.find(name);
    if (member == object.end() || member->is_null()) return nullptr;
    return &*member;
}

QString JsonString(const nlohmann::json& value) {
    return QString::fromStdString(value.get_ref<const std::string&>());
}

}  // namespace veltramx
