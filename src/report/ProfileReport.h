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

// Writes the report of the profiles to APdfFile, replacing the file only once the
// whole report is written. Keys are labelled through the context's key table;
// Now is the time printed in each page header. Needs a QGuiApplication (fonts).
// Throws EProfileReportError with "Keine Profile vorhanden." for an empty list
// (no file is made) and with the file's error when it cannot be written.
void ExportProfilesToPDF(const TProfileList& profiles, const QString& aPdfFile, const TSwitchTextContext& context,
                         const QDateTime& now = QDateTime::currentDateTime());

}  // namespace veltramx
