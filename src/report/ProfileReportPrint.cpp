/*
 * Resolves the report's folder, names the file after the minute, writes it through
 * ExportProfilesToPDF and then opens it with the destination's opener or the desktop's PDF
 * application. A failed export throws before anything is opened.
 */
#include "report/ProfileReportPrint.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace veltramx {

QString ReportFileName(const QDateTime& now) {
    // Minute precision: reports made at 14:21:03 and 14:21:59 get the same name.
    return QStringLiteral("Veltra_Profiles_%1.pdf").arg(now.toString(QStringLiteral("yyyy-MM-dd_hh-mm")));
}

QString PrintProfileReport(const TProfileList& profiles, const TSwitchTextContext& context,
                           const TReportDestination& destination, const QDateTime& now) {
    // An empty Folder falls back to the user's documents folder, so the default destination needs
    // no setup.
    const QString folder = destination.Folder.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : destination.Folder;
    // A fresh Linux account may have no documents folder yet.
    if (!profiles.empty()) QDir().mkpath(folder);
    const QString pdfFile = QDir(folder).filePath(ReportFileName(now));
    ExportProfilesToPDF(profiles, pdfFile, context, now);
    if (destination.Opener)
        destination.Opener(pdfFile);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(pdfFile));
    return pdfFile;
}

}  // namespace veltramx
