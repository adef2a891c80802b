#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QUuid>
#include <stdexcept>
#include <system_error>

#include "app/ExceptionFilter.h"
#include "app/SingleInstance.h"
#include "device/OSError.h"
#include "support/QtApp.h"
#include "support/TempDir.h"

namespace veltramx {
namespace {

TEST(SingleInstanceTest, SecondInstanceHandsOverToTheFirst) {
    test::QtApp<QApplication>();
    const QString name = "veltramx-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    TSingleInstance first(name);
    ASSERT_TRUE(first.TryBecomePrimary());
    QSignalSpy shown(&first, &TSingleInstance::ShowRequested);
    TSingleInstance second(name);
    EXPECT_FALSE(second.TryBecomePrimary());
    EXPECT_TRUE(shown.wait(2000));
}

TEST(SingleInstanceTest, SecondProgramExitsWithZero) {
    test::QtApp<QApplication>();
    test::TempDir dir;
    const QString program = QStringLiteral(VELTRAMX_PROGRAM);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", QString::fromStdString(dir.Path().string()));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(dir.Path().string()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess first, second;
    first.setProcessEnvironment(env);
    second.setProcessEnvironment(env);
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted());
    // Wait until the first instance listens: its socket appears in the temporary folder.
    const QString socket =
        QDir(QString::fromStdString(dir.Path().string())).filePath(TSingleInstance::DefaultServerName());
    for (int attempt = 0; attempt < 200 && !QFileInfo::exists(socket); ++attempt) QThread::msleep(25);
    ASSERT_TRUE(QFileInfo::exists(socket));
    second.start(program, {});
    const bool finished = second.waitForFinished(10000);
    if (!finished) second.kill();
    ASSERT_TRUE(finished);
    const bool handedOver = second.exitCode() == 0 && first.state() == QProcess::Running;
    EXPECT_TRUE(handedOver);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    first.kill();
    first.waitForFinished();
}

TEST(ExceptionFilterTest, DeviceGoneErrorsAreDropped) {
    struct Case {
        std::exception_ptr Error;
        bool Shown;
    };
    const std::vector<Case> cases = {
        {std::make_exception_ptr(EOSError("read failed: ", EIO)), false},
        {std::make_exception_ptr(EOSError("read failed: ", ENODEV)), false},
        {std::make_exception_ptr(std::system_error(ENXIO, std::generic_category())), false},
        {std::make_exception_ptr(std::runtime_error("The Device Not Connected.")), false},
        {std::make_exception_ptr(std::runtime_error("device not ready")), false},
        {std::make_exception_ptr(EOSError("open failed: ", EACCES)), true},
        {std::make_exception_ptr(std::runtime_error("Leerer Profil-Set-Blob")), true},
    };
    for (const Case& c : cases) {
        QStringList shown;
        try {
            std::rethrow_exception(c.Error);
        } catch (const std::exception& e) {
            HandleAppException(e, [&shown](const QString& text) { shown << text; });
        }
        EXPECT_EQ(!shown.isEmpty(), c.Shown);
    }
}

}  // namespace
}  // namespace veltramx
