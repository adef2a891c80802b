// "veltramx-cli report" run as a program, its PDF read back with pdfinfo and pdftotext.
#include "ProfileReportPdf.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using veltramx::test::ReadPdfInfo;
using veltramx::test::ReadPdfPages;
using veltramx::test::TempDir;
using veltramx::test::WriteFile;

namespace {

// Each test gets a fresh TempDir, whose config subfolder serves as the tool's configuration home.
// Errors keeps the standard error of the latest finished run, for failure messages and for checks
// on the tool's error text.
class ProfileReportCli : public ::testing::Test {
protected:
    // Exit code of the tool; its settings come from an empty configuration folder.
    int Run(const QStringList& arguments) {
        // Runs the binary at VELTRAMX_CLI with the system environment plus two overrides. A run
        // that takes over 60 seconds or does not end normally yields -1, which the tests never
        // expect. On a timeout Errors keeps the previous run's text.
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Settings are looked up under config inside the temporary folder, which holds nothing
        // until a test writes a settings file there.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path("config"));
        // An English desktop, so the report speaks English unless told otherwise.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VELTRAMX_CLI), arguments);
        if (!process.waitForFinished(60000)) return -1;
        Errors = QString::fromUtf8(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    QString Path(const char* name) const { return QString::fromStdString(Dir.File(name).string()); }

    TempDir Dir;
    QString Errors;
};

}  // namespace

TEST_F(ProfileReportCli, ReportsAProfileListASetImageAndASetDocumentAlike) {
    const QString list = QStringLiteral(VELTRAMX_EXAMPLE);
    // The example list is converted into two more files, set.bin and set.json, so the loop below
    // reports the same profiles from three inputs.
    ASSERT_EQ(Run({QStringLiteral("convert"), list, Path("set.bin")}), 0);
    ASSERT_EQ(Run({QStringLiteral("convert"), list, Path("set.json")}), 0);

    QStringList expected;
    for (const QString& in : {list, Path("set.bin"), Path("set.json")}) {
        SCOPED_TRACE(in.toStdString());
        ASSERT_EQ(Run({QStringLiteral("report"), in, QStringLiteral("-o"), Path("out.pdf")}), 0)
            << Errors.toStdString();
        EXPECT_EQ(ReadPdfInfo(Path("out.pdf")).Pages, 3);
        QStringList pages = ReadPdfPages(Path("out.pdf"));
        ASSERT_EQ(pages.size(), 3);
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Profile: Office")));
        EXPECT_TRUE(pages[2].contains(QStringLiteral("Page 3 / 3")));
        // The same pages whatever the input's format, apart from the time in the header.
        for (QString& page : pages)
            page.remove(QRegularExpression(QStringLiteral("\\d+/\\d+/\\d{4} \\d+:\\d\\d [AP]M")));
        // The first input's pages become the reference that the other two inputs must equal.
        if (expected.isEmpty()) expected = pages;
        EXPECT_EQ(pages, expected);
    }
}

TEST_F(ProfileReportCli, SpeaksTheLanguageOfLangOrOfTheSettings) {
    const QString list = QStringLiteral(VELTRAMX_EXAMPLE);
    ASSERT_EQ(Run({QStringLiteral("report"), list, QStringLiteral("-o"), Path("de.pdf"), QStringLiteral("--lang"),
                   QStringLiteral("de")}),
              0)
        << Errors.toStdString();
    const QStringList german = ReadPdfPages(Path("de.pdf"));
    ASSERT_EQ(german.size(), 3);
    EXPECT_TRUE(german[0].contains(QStringLiteral("Profil: Office")));
    EXPECT_TRUE(german[2].contains(QStringLiteral("Seite 3 / 3")));
    // The German stamp uses two-digit day and month separated by dots and a 24-hour time.
    EXPECT_TRUE(german[0].contains(QRegularExpression(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d"))));

    // Without --lang the tool uses ui.language from settings.json in its configuration folder;
    // it-IT gives an Italian footer.
    QDir().mkpath(Path("config/VeltraMX"));
    WriteFile(Dir.File("config/VeltraMX/settings.json"), R"({"ui": {"language": "it-IT"}})");
    ASSERT_EQ(Run({QStringLiteral("report"), list, QStringLiteral("-o"), Path("it.pdf")}), 0) << Errors.toStdString();
    // value(2) gives an empty string when fewer than three pages come back, so a short report
    // fails the check instead of indexing past the list.
    EXPECT_TRUE(ReadPdfPages(Path("it.pdf")).value(2).contains(QStringLiteral("Pagina 3 / 3")));

    // A language outside the five listed ones is a command-line error with exit code 2.
    EXPECT_EQ(Run({QStringLiteral("report"), list, QStringLiteral("-o"), Path("x.pdf"), QStringLiteral("--lang"),
                   QStringLiteral("pt")}),
              2);
    EXPECT_TRUE(Errors.contains(QStringLiteral("--lang takes one of en, de, fr, es, it"))) << Errors.toStdString();
}

// Exit code 2 covers an empty profile list, a missing -o before the output path and an unknown
// option; none of the three runs may leave out.pdf behind.
TEST_F(ProfileReportCli, RefusesAnEmptyListAndAWrongCommandLine) {
    WriteFile(Dir.File("empty.profj"), "[]");
    EXPECT_EQ(Run({QStringLiteral("report"), Path("empty.profj"), QStringLiteral("-o"), Path("out.pdf")}), 2);
    EXPECT_TRUE(Errors.contains(QStringLiteral("the file holds no profiles"))) << Errors.toStdString();
    EXPECT_EQ(Run({QStringLiteral("report"), QStringLiteral(VELTRAMX_EXAMPLE), Path("out.pdf")}), 2);
    EXPECT_EQ(Run({QStringLiteral("report"), QStringLiteral(VELTRAMX_EXAMPLE), QStringLiteral("-x"), Path("out.pdf")}),
              2);
    EXPECT_FALSE(QFile::exists(Path("out.pdf")));
}

TEST_F(ProfileReportCli, FailsWhenTheReportCannotBeWritten) {
    // The folder no does not exist, so writing fails with exit code 1 and the message names the
    // full path.
    EXPECT_EQ(
        Run({QStringLiteral("report"), QStringLiteral(VELTRAMX_EXAMPLE), QStringLiteral("-o"), Path("no/out.pdf")}), 1);
    EXPECT_TRUE(Errors.contains(Path("no/out.pdf"))) << Errors.toStdString();
}
