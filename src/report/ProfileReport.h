// The profile report: one A4 page per profile with its switch table, output and
// input settings, written as a PDF file.
#pragma once

#include "editor/SwitchTexts.h"
#include "profile/ProfileDocument.h"

#include <QDateTime>
#include <QString>

#include <stdexcept>

namespace veltramx {

// A report that could not be made; the message is shown to the user as it is.
class EProfileReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The report as a PDF document, in the interface language (texts, key labels, the date
// and the page footer). Keys are labelled through the context's key table; Now is the
// time printed in each page header. A cell too long for its column goes on in a further
// line. Needs a QGuiApplication (fonts). Throws EProfileReportError when the document
// cannot be made.
QByteArray ProfileReportPdf(const TProfileList& profiles, const TSwitchTextContext& context, const QDateTime& now);

// Writes the report of the profiles to APdfFile, replacing the file only once the
// whole report is written. Throws EProfileReportError with "There are no profiles." for
// an empty list (no file is made) and with the file's error when it cannot be written.
void ExportProfilesToPDF(const TProfileList& profiles, const QString& aPdfFile, const TSwitchTextContext& context,
                         const QDateTime& now = QDateTime::currentDateTime());

}  // namespace veltramx
