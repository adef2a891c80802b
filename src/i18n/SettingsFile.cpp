#include "i18n/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "profile/FileAccess.h"

namespace veltramx {

QString UserSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/VeltraMX/settings.json");
}

TJson ReadSettingsDocument(const QString& path) {
    if (!QFileInfo(path).isFile()) return TJson::value_t::discarded;
    const std::string text = ReadTextFile(path);
    try {
        return ParseDataDocument(text);
    } catch (const EDataFileError&) {
        // Read, but not a document: its readers fall back to their defaults.
        return TJson::value_t::discarded;
    }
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
        throw EDataFileError("Cannot write settings \"" + path.toStdString() + "\": cannot create its folder");
    try {
        WriteFileAtomically(QFile::encodeName(path).toStdString(), text);
    } catch (const EFileError& e) {
        throw EDataFileError("Cannot write settings \"" + path.toStdString() + "\": " + e.what());
    }
}

}  // namespace veltramx
