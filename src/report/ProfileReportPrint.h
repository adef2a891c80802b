// The "Print Profiles" action without its window: the report goes to a time-stamped
// file in the user's documents folder and is opened in the desktop's PDF viewer.
#pragma once

#include "report/ProfileReport.h"

#include <functional>

namespace veltramx {

// "Veltra_Profiles_2025-12-09_14-21.pdf": reports of the same minute share one name,
// so printing again within a minute replaces the earlier file.
QString ReportFileName(const QDateTime& now);

using TReportOpener = std::function<void(const QString& pdfFile)>;

struct TReportDestination {
    QString Folder;        // empty: the user's documents folder
    TReportOpener Opener;  // empty: the desktop's application for PDF files
};

// Writes the report of the profiles and opens it; returns the file's path. Throws
// EProfileReportError like ExportProfilesToPDF, before anything is opened.
QString PrintProfileReport(const TProfileList& profiles, const TSwitchTextContext& context,
                           const TReportDestination& destination = {},
                           const QDateTime& now = QDateTime::currentDateTime());

}  // namespace veltramx
