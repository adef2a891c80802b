/*
 * Reads and rewrites the shared settings document. ReadSettingsGroup is the forgiving read for
 * startup. UpdateSettingsDocument reads the whole document, hands it to a callback and writes it
 * back in one atomic step. SettingsGroup is meant for use inside that callback, to reach or create
 * one group without touching the others.
 */
#include "i18n/SettingsFile.h"

#include "profile/FileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace veltramx {

// GenericConfigLocation is the XDG config folder, usually ~/.config on Linux.
QString UserSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/VeltraMX/settings.json");
}

TJson ReadSettingsGroup(const QString& path, const char* name) {
    try {
        const TJson document = ReadOptionalDocument(path);
        // A document that is an array or a number has no members, so it counts as having no group.
        const TJson* group = document.is_object() ? PresentMember(document, name) : nullptr;
        // A discarded value marks "no usable group", so callers must test is_discarded() rather
        // than is_null().
        return group && group->is_object() ? *group : TJson(TJson::value_t::discarded);
    } catch (const EDataFileError&) {
        return TJson::value_t::discarded;
    }
}

TJson& SettingsGroup(TJson& document, const char* name) {
    // The document must already be an object here, as UpdateSettingsDocument ensures before
    // calling the change.
    TJson& group = document[name];
    // A member of another kind is replaced and its old value lost; for example "theme": 3 becomes
    // {}.
    if (!group.is_object()) group = TJson::object();
    return group;
}

void UpdateSettingsDocument(const QString& path, const std::function<void(TJson& document)>& change) {
    TJson document;
    try {
        document = ReadOptionalDocument(path);
    } catch (const EDataFileError&) {
        // A damaged document is replaced; the change must not be lost with it.
        document = TJson::value_t::discarded;
    }
    // A discarded, null or non-object document starts over empty, so change always gets an object.
    if (!document.is_object()) document = TJson::object();
    change(document);
    const std::string text = "\xEF\xBB\xBF" + document.dump(-1, ' ', true);

    const auto fail = [](const QString& reason) {
        throw EDataFileError(QCoreApplication::translate("SettingsFile", "The settings could not be saved: %1")
                                 .arg(reason)
                                 .toStdString());
    };
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        fail(QCoreApplication::translate("SettingsFile", "the folder %1 cannot be created").arg(folder));
    // The old document stays in place until the new one is complete.
    try {
        // encodeName converts the path to the file system's local 8-bit encoding for the
        // byte-based file call.
        WriteFileAtomically(QFile::encodeName(path).toStdString(), text);
    } catch (const EFileError& e) {
        // fail always throws, so no code runs after it on this path.
        fail(QStringLiteral("%1: %2").arg(path, QString::fromStdString(e.Reason())));
    }
}

}  // namespace veltramx
