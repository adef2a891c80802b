/*
 * Runs poppler's pdfinfo and pdftotext as child processes and turns their standard output into a
 * page count, a page size and one string per page. RunTool is the shared step for both readers. It
 * records a non-fatal test failure when a tool times out, crashes or exits non-zero, and still
 * returns whatever output it produced, so callers see empty or partial text rather than an abort.
 */
#include "ProfileReportPdf.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace veltramx::test {

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(30000);
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

TPdfInfo ReadPdfInfo(const QString& pdfFile) {
    const QString text = RunTool(QStringLiteral("pdfinfo"), {pdfFile});
    TPdfInfo info;
    const auto pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption).match(text);
    // A missing line leaves the defaults, Pages 0 and an empty PageSize, so a failed pdfinfo shows
    // up as a wrong count.
    if (pages.hasMatch()) info.Pages = pages.captured(1).toInt();
    const auto size =
        QRegularExpression(QStringLiteral("^Page size:\\s+(.+)$"), QRegularExpression::MultilineOption).match(text);
    if (size.hasMatch()) info.PageSize = size.captured(1).trimmed();
    return info;
}

QStringList ReadPdfPages(const QString& pdfFile) {
    const QString text =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfFile, QStringLiteral("-")});
    QStringList pages = text.normalized(QString::NormalizationForm_KC).split(QLatin1Char('\f'));
    // A text like A\fB\f splits into A, B and an empty last piece, which is dropped so the list
    // holds one entry per page.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

}  // namespace veltramx::test
