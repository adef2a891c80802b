// Reads a PDF back with poppler's command-line tools.
#pragma once

#include <QString>
#include <QStringList>

namespace veltramx::test {

struct TPdfInfo {
    int Pages = 0;
    QString PageSize;  // as pdfinfo prints it, e.g. "595 x 842 pts (A4)"
};

TPdfInfo ReadPdfInfo(const QString& pdfFile);

// The text of each page (pdftotext -layout), NFKC-normalised so that ligatures
// compare as their letters.
QStringList ReadPdfPages(const QString& pdfFile);

// Runs a program and returns its standard output; fails the test when it does not succeed.
QString RunTool(const QString& program, const QStringList& arguments);

}  // namespace veltramx::test
