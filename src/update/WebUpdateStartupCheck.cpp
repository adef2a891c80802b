/*
 * Builds the start-up update questions from an update checker. The application question comes from
 * the local app check, with the server's version in it when one is known. The firmware question
 * comes from the server check when the device's build time is known, and from the local check
 * otherwise. A package that already lies in the firmware folder produces no firmware question.
 */
#include "update/WebUpdateStartupCheck.h"

#include "update/WebUpdateTexts.h"

#include <QDir>
#include <QFileInfo>

namespace veltramx {
namespace {

QString AppQuestion(const TUpdateChecker& checker) {
    QString url;
    // No question is asked without a download address, even when the check reports a newer app.
    if (!checker.HasNewAppFromLocal(url) || url.isEmpty()) return {};
    TServerVersion server;
    const QString version = checker.IsNewAppAvailable(server) ? server.ServerVersion : QString();
    return version.isEmpty() ? UpdateText(TText::txUpdateAskApp) : UpdateText(TText::txUpdateAskAppVersion, version);
}

QString FirmwareQuestion(const TUpdateChecker& checker, bool deviceTimeKnown) {
    const QString folder = checker.Locations().FirmwareFolder;
    if (deviceTimeKnown) {
        TServerVersion server;
        if (!checker.IsNewFirmwareAvailable(server) || server.DownloadURL.isEmpty() ||
            IsFirmwareDownloaded(server.DownloadURL, folder))
            return {};
        return server.ServerVersion.isEmpty() ? UpdateText(TText::txUpdateAskFirmware)
                                              : UpdateText(TText::txUpdateAskFirmwareVersion, server.ServerVersion);
    }
    QString url;
    if (!checker.HasNewFirmwareFromLocal(url) || url.isEmpty() || IsFirmwareDownloaded(url, folder)) return {};
    return UpdateText(TText::txUpdateAskFirmware);
}

}  // namespace

TStartupUpdateOffer CheckForUpdatesAtStartup(const TUpdateChecker& checker, bool deviceTimeKnown) {
    TStartupUpdateOffer offer;
    offer.AppQuestion = AppQuestion(checker);
    offer.FirmwareQuestion = FirmwareQuestion(checker, deviceTimeKnown);
    return offer;
}

bool IsFirmwareDownloaded(const QString& downloadUrl, const QString& firmwareFolder) {
    QString name;
    QString error;
    // An unusable file name in the address counts as not downloaded.
    return LocalFileNameFromUrl(downloadUrl, name, error) && QFileInfo(QDir(firmwareFolder).filePath(name)).isFile();
}

}  // namespace veltramx
