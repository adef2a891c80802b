// The interface language chosen in the user's settings (QStandardPaths' test mode keeps them
// apart from the real ones) and installed, for the life of the object: a window made meanwhile
// starts in it. The settings file goes again afterwards, and the interface speaks English.
#pragma once

#include "i18n/InterfaceLanguage.h"
#include "i18n/SettingsFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

namespace veltramx::test {

class TChosenLanguage {
public:
    explicit TChosenLanguage(const QString& lang2) {
        QStandardPaths::setTestModeEnabled(true);
        UpdateSettingsDocument(UserSettingsPath(), [&lang2](TJson& document) {
            SettingsGroup(document, "ui")["language"] = lang2.toStdString();
        });
    }
    ~TChosenLanguage() {
        QFile::remove(UserSettingsPath());
        UseInterfaceLanguage(QStringLiteral("en"));
    }
    TChosenLanguage(const TChosenLanguage&) = delete;
    TChosenLanguage& operator=(const TChosenLanguage&) = delete;
};

}  // namespace veltramx::test
