// The real veltramx-cli binary against the virtual adapter: the port is found through the
// simulator's fake sysfs tree as on a real system, and the tool's waits run on a shrunk
// time scale. Shared by the command-line tests that need an adapter.
#pragma once

#include "profile/ProfileDocument.h"
#include "support/QtApp.h"
#include "support/SimProcess.h"
#include "support/TempDir.h"
#include "support/WebUpdateTestServer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <QMap>
#include <QProcess>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace veltramx::test {

struct TResult {
    int Code = -1;
    std::string Out;
    std::string Err;
    TJson Json() const { return TJson::parse(Out); }
};

inline std::size_t Lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

class TCliDevice : public ::testing::Test {
protected:
    void StartSim(const QStringList& arguments = {}) {
        const QStringList defaults{"--sysfs",        Dir(FSysfs),
                                   "--node",         QString::fromStdString(FNodes.File("port%d").string()),
                                   "--reenum-delay", "100"};
        FSim = std::make_unique<TSimProcess>(defaults + arguments);
    }

    // Starts the tool; Finish waits for it. The tool finds the simulator through its sysfs tree,
    // keeps its files in the test's home and temporary folders, and asks the test's update server.
    void Start(QProcess& cli, const QStringList& args, const char* timeScale = "0.1") {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VELTRAMX_SYSFS", Dir(FSysfs));
        env.insert("VELTRAMX_TIME_SCALE", timeScale);
        env.insert("HOME", Dir(FHome));  // the firmware folder lives under Documents
        env.insert("XDG_DATA_HOME", Dir(FHome) + "/.local/share");
        env.insert("TMPDIR", Dir(FTmp));
        env.insert("VELTRAMX_UPDATE_URL", FServer.BaseUrl());
        for (auto it = FEnv.begin(); it != FEnv.end(); ++it) env.insert(it.key(), it.value());
        cli.setProcessEnvironment(env);
        if (!FWorkDir.isEmpty()) cli.setWorkingDirectory(FWorkDir);
        cli.start(VELTRAMX_CLI, args);
        EXPECT_TRUE(cli.waitForStarted());
    }
    TResult Finish(QProcess& cli, const QStringList& args) {
        if (!cli.waitForFinished(60000)) {
            cli.kill();
            cli.waitForFinished();
            ADD_FAILURE() << "veltramx-cli did not end: " << args.join(' ').toStdString();
            return {};
        }
        TResult r{cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1,
                  cli.readAllStandardOutput().toStdString(), cli.readAllStandardError().toStdString()};
        // A failure is one line on standard error and nothing on standard output.
        if (r.Code != 0) {
            EXPECT_EQ(r.Out, "") << args.join(' ').toStdString();
            EXPECT_EQ(Lines(r.Err), 1u) << args.join(' ').toStdString() << ": " << r.Err;
        }
        return r;
    }
    TResult Run(const QStringList& args, const char* timeScale = "0.1") {
        QProcess cli;
        Start(cli, args, timeScale);
        return Finish(cli, args);
    }

    // Runs a command that must succeed.
    TResult Ok(const QStringList& args) {
        const TResult r = Run(args);
        EXPECT_EQ(r.Code, 0) << args.join(' ').toStdString() << ": " << r.Err;
        return r;
    }

    TProfileSet DeviceSet() { return ProfileSetFromText(Ok({"read", "--json"}).Out); }

    QString Path(const std::string& name) const { return QString::fromStdString(FFiles.File(name).string()); }
    QString Write(const std::string& name, const std::string& bytes) {
        WriteFile(FFiles.File(name), bytes);
        return Path(name);
    }
    static QString Dir(const TempDir& dir) { return QString::fromStdString(dir.Path().string()); }

    QCoreApplication& FApp = QtApp();  // before the update server, which needs it
    TempDir FSysfs, FNodes, FHome, FFiles, FTmp;
    std::unique_ptr<TSimProcess> FSim;
    TWebUpdateTestServer FServer;
    QMap<QString, QString> FEnv;  // more environment for the tool
    QString FWorkDir;             // where the tool starts; empty: the test's own
};

}  // namespace veltramx::test
