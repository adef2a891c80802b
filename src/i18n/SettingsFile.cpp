#include "i18n/SettingsFile.h"

#include "profile/FileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace veltramx {

namespace {

TJson ReadRoot(const QString& path) {
    if (!QFileInfo(path).isFile()) return TJson::object();
    try {
        TJson root = ParseDataDocument(ReadTextFile(path));
        return root.is_object() ? root : TJson::object();
    } catch (const EDataFileError&) {
        // A damaged document is replaced; the change must not be lost with it.
        return TJson::object();
    }
}

}  // namespace

QString DefaultSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/VeltraMX/settings.json");
}

TJson& SettingsGroup(TJson& root, const char* name) {
    TJson& group = root[name];
    if (!group.is_object()) group = TJson::object();
    return group;
}

void UpdateSettingsDocument(const QString& path, const std::function<void(TJson& root)>& change) {
    TJson root = ReadRoot(path);
    change(root);
    const std::string text = "\xEF\xBB\xBF" + root.dump(-1, ' ', true);

    const auto fail = [](const QString& reason) {
        throw EDataFileError(QCoreApplication::translate("SettingsFile", "The settings could not be saved: %1")
                                 .arg(reason)
                                 .toStdString());
    };
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        fail(QCoreApplication::translate("SettingsFile", "the folder %1 cannot be created").arg(folder));
    // The old document stays in place until the new one is complete.
    try {
        WriteFileAtomically(QFile::encodeName(path).toStdString(), text);
    } catch (const EFileError& e) {
        fail(QStringLiteral("%1: %2").arg(path, QString::fromStdString(e.Reason())));
    }
}

}  // namespace veltramx
