#include "report/ProfileReportPrint.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace veltramx {

QString ReportFileName(const QDateTime& Now) {
    return QStringLiteral("Veltra_Profiles_%1.pdf").arg(Now.toString(QStringLiteral("yyyy-MM-dd_hh-mm")));
}

QString PrintProfileReport(const TProfileList& Profiles, const TSwitchTextContext& Context,
                           const TReportDestination& Destination, const QDateTime& Now) {
    const QString folder = Destination.Folder.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : Destination.Folder;
    // A fresh Linux account may have no documents folder yet.
    if (!Profiles.empty()) QDir().mkpath(folder);
    const QString pdfFile = QDir(folder).filePath(ReportFileName(Now));
    ExportProfilesToPDF(Profiles, pdfFile, Context, Now);
    if (Destination.Opener)
        Destination.Opener(pdfFile);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(pdfFile));
    return pdfFile;
}

}  // namespace veltramx
