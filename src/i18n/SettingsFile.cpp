#include "i18n/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace veltramx {

QString UserSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/VeltraMX/settings.json");
}

TJson ReadSettingsDocument(const QString& path) {
    if (!QFileInfo(path).isFile()) return TJson::value_t::discarded;
    return ParseJsonOrDiscarded(ReadTextFile(path));
}

void UpdateSettingsDocument(const QString& path, const std::function<void(TJson& document)>& change) {
    TJson document;
    try {
        document = ReadSettingsDocument(path);
    } catch (const EDataFileError&) {
        // An unreadable document is replaced; the change must not be lost with it.
        document = TJson::value_t::discarded;
    }
    if (!document.is_object()) document = TJson::object();
    change(document);
    const std::string text = "\xEF\xBB\xBF" + document.dump(-1, ' ', true);

    const auto fail = [&path](const QString& reason) {
        throw EDataFileError("Cannot write settings \"" + path.toStdString() + "\": " + reason.toStdString());
    };
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) fail(QStringLiteral("cannot create its folder"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) fail(file.errorString());
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
        fail(file.errorString());
    if (!file.commit()) fail(file.errorString());
}

}  // namespace veltramx
