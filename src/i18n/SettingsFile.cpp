#include "i18n/SettingsFile.h"

#include "profile/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace veltramx {

QString UserSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/VeltraMX/settings.json");
}

TJson ReadSettingsDocument(const QString& path) {
    if (!QFileInfo::exists(path)) return TJson::value_t::discarded;
    return ParseDataDocument(ReadTextFile(path));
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

    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw EDataFileError("cannot create the folder of " + path.toStdString());
    try {
        WriteFileAtomically(QFile::encodeName(path).toStdString(), text);
    } catch (const EFileError& e) {
        throw EDataFileError(e.what());
    }
}

}  // namespace veltramx
