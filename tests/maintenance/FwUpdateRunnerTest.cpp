// The tool runner against small shell scripts of ours as children.
#include "maintenance/FwUpdateRunner.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace veltramx {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Everything a run reports, in order: "line:<text>", "progress:<n>", "finished:<code>".
class TRun {
public:
    // Writes the script into a fresh temp folder as "tool.sh" under a "#!/bin/sh" line, and gives
    // the owner full rights so the runner can execute it directly.
    explicit TRun(const std::string& script, const QStringList& params = {}) {
        const fs::path file = FDir.File("tool.sh");
        test::WriteFile(file, "#!/bin/sh\n" + script + "\n");
        fs::permissions(file, fs::perms::owner_all);
        FExe = QString::fromStdString(file.string());
        FParams = params;
    }

    // The tool runs in the temp folder. All three callbacks go through Add, which takes the lock,
    // because they are called on the runner's reader thread while the test thread reads FEvents.
    void Start() {
        FRunner->StartAsync(
            FExe, FParams, QString::fromStdString(FDir.Path().string()),
            [this](const QString& line) { Add("line:" + line.toStdString()); },
            [this](int percent) { Add("progress:" + std::to_string(percent)); },
            [this](std::uint32_t code) { Add("finished:" + std::to_string(code)); });
    }

    // Runs to the end; the runner's destructor has waited for its reader thread.
    std::vector<std::string> Complete() {
        Start();
        WaitFor("finished:");
        // Destroying the runner waits for its reader thread, so output that arrives after the
        // finish (see UnterminatedLastOutputArrivesAfterFinish) is already in the list.
        FRunner.reset();
        return Events();
    }

    // Matches the prefix against every event seen so far, so an event that arrived before the call
    // still counts. There is no time-out: an event that never comes blocks the test.
    void WaitFor(const std::string& prefix) {
        std::unique_lock lock(FLock);
        FChanged.wait(lock, [&] {
            for (const auto& e : FEvents)
                if (e.rfind(prefix, 0) == 0) return true;
            return false;
        });
    }

    std::vector<std::string> Events() {
        std::lock_guard lock(FLock);
        return FEvents;
    }

    // Only valid before Complete, which resets FRunner.
    TFwUpdateRunner& Runner() { return *FRunner; }
    const TempDir& Dir() const { return FDir; }

private:
    void Add(std::string event) {
        std::lock_guard lock(FLock);
        FEvents.push_back(std::move(event));
        FChanged.notify_all();
    }

    TempDir FDir;
    QString FExe;
    QStringList FParams;
    std::mutex FLock;
    std::condition_variable FChanged;
    std::vector<std::string> FEvents;
    // Declared last, so it is destroyed first. The runner and its thread are gone before the lock,
    // condition and events that its callbacks use.
    std::unique_ptr<TFwUpdateRunner> FRunner = std::make_unique<TFwUpdateRunner>();
};

using Events = std::vector<std::string>;

TEST(FwUpdateRunner, RedrawnProgressLineGivesPercentBeforeLine) {
    // The progress event comes before the line it was parsed from. An exit code of 0 adds
    // "progress:100" just before the finish.
    TRun run("printf 'Uploading 45%%\\r'");
    EXPECT_EQ(run.Complete(), (Events{"progress:45", "line:Uploading 45%", "progress:100", "finished:0"}));
}

TEST(FwUpdateRunner, FallingPercentIsDroppedEqualOneRaisedAgain) {
    // 30 is below the last reported 40, so it gives no progress. The third piece equals 40, and it
    // is reported again. Exit 2 gives no "progress:100".
    TRun run("printf '40%%\\r30%%\\r40%%\\r'; exit 2");
    EXPECT_EQ(run.Complete(), (Events{"progress:40", "line:40%", "line:30%", "progress:40", "line:40%", "finished:2"}));
}

TEST(FwUpdateRunner, LinesEndedByLineFeedAreTrimmedAndNotParsed) {
    // Lines ended by LF yield no progress even with "50%" in them. The empty line between them
    // produces no event.
    TRun run("printf '  half 50%%  \\n\\nnext\\n'; exit 1");
    EXPECT_EQ(run.Complete(), (Events{"line:half 50%", "line:next", "finished:1"}));
}

TEST(FwUpdateRunner, CarriageReturnLineFeedKeepsFeedInFrontOfNextPiece) {
    TRun run("printf 'abc\\r\\ndef\\r\\n'; exit 1");
    EXPECT_EQ(run.Complete(), (Events{"line:abc", "line:\ndef", "finished:1"}));
}

TEST(FwUpdateRunner, EscapeSequencesAndControlCharactersAreRemoved) {
    TRun run("printf '\\033[32mgreen\\007 text\\033[0m\\n'; exit 1");
    EXPECT_EQ(run.Complete(), (Events{"line:green text", "finished:1"}));
}

TEST(FwUpdateRunner, TextWithoutLineEndIsCutToItsLast2048Characters) {
    // 2952 + 2048 = 5000 bytes with no line end; only the last 2048 remain, all of them 'b'. They
    // arrive after the finish, as in UnterminatedLastOutputArrivesAfterFinish.
    TRun run("head -c 2952 /dev/zero | tr '\\0' a; head -c 2048 /dev/zero | tr '\\0' b; exit 1");
    EXPECT_EQ(run.Complete(), (Events{"finished:1", "line:" + std::string(2048, 'b')}));
}

TEST(FwUpdateRunner, UnterminatedLastOutputArrivesAfterFinish) {
    TRun run("printf 'done\\nbye'");
    EXPECT_EQ(run.Complete(), (Events{"line:done", "progress:100", "finished:0", "line:bye"}));
}

TEST(FwUpdateRunner, SuccessWithoutProgressReportsHundredJustBeforeFinish) {
    TRun run("exit 0");
    EXPECT_EQ(run.Complete(), (Events{"progress:100", "finished:0"}));
}

TEST(FwUpdateRunner, CancelEndsChildAndWhatItStarted) {
    // The background sleep holds the pipe too: the cancel must reach it as well.
    TRun run("sleep 60 & echo started; wait");
    run.Start();
    run.WaitFor("line:started");
    run.Runner().Cancel();
    run.WaitFor("finished:");
    EXPECT_EQ(run.Events(), (Events{"line:started", "finished:3221225786"}));
}

TEST(FwUpdateRunner, ChildThatClosesOutputAndRunsOnIsReportedStillActive) {
    TRun run("echo closing; exec >&- 2>&-; sleep 5");
    // The finish arrives while "sleep 5" still runs, and its code is not the script's exit code.
    EXPECT_EQ(run.Complete(), (Events{"line:closing", "finished:259"}));
}

TEST(FwUpdateRunner, ArgumentsArePassedAsListInWorkingFolder) {
    // The "$(...)" text must arrive literally, which shows that no shell re-reads the arguments.
    // pwd proves the working folder, which is compared in canonical form.
    TRun run("printf '%s|' \"$@\"; pwd", {"-d", "/dev/pts/7", "upload", "my image $(rm -rf x).bin"});
    const std::string folder = fs::canonical(run.Dir().Path()).string();
    EXPECT_EQ(run.Complete(),
              (Events{"line:-d|/dev/pts/7|upload|my image $(rm -rf x).bin|" + folder, "progress:100", "finished:0"}));
}

TEST(FwUpdateRunner, MissingExecutableRaisesWithSystemText) {
    TFwUpdateRunner runner;
    bool called = false;
    const auto mark = [&called](auto&&...) { called = true; };
    try {
        // The failure is thrown from StartAsync itself, with the system's error text, and none of
        // the callbacks may run.
        runner.StartAsync(QStringLiteral("/nonexistent/mcumgr-client"), {}, {}, mark, mark, mark);
        FAIL() << "no exception";
    } catch (const ERunnerStartError& e) {
        EXPECT_EQ(std::string(e.what()), "Could not start /nonexistent/mcumgr-client: No such file or directory");
    }
    EXPECT_FALSE(called);
}

TEST(FwUpdateRunner, FailingLineCallbackStillLetsTheOwnerKnowTheRunEnded) {
    TFwUpdateRunner runner;
    std::atomic<std::uint32_t> finished{1};
    std::atomic<bool> done{false};
    // The progress callback is passed empty. Even though the line callback throws on "hello", the
    // finish still reports echo's exit code 0. The wait loop has no time-out.
    runner.StartAsync(
        QStringLiteral("/bin/echo"), {QStringLiteral("hello")}, {},
        [](const QString&) { throw std::runtime_error("callback failed"); }, {},
        [&](std::uint32_t code) {
            finished = code;
            done = true;
        });
    while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(finished, 0u);
}

TEST(ParseProgress, RecognisesTheThreeFormsInOrder) {
    struct Case {
        const char* text;
        std::optional<int> percent;
    };
    // "150%" is out of range and gives nothing, and in "150% 3/4" the fraction does not take over.
    // "512 KiB / 1 MiB" gives 512/1024 = 50, "1,5 kb/3 KB" reads a decimal comma and either unit
    // case, and "20 MB / 10 MB" is capped at 100. 3/8 = 37.5 rounds to the even 38.
    const Case cases[] = {
        {"Uploading 45%", 45},
        {"100 %", 100},
        {"150%", std::nullopt},
        {"150% 3/4", std::nullopt},
        {"512 KiB / 1 MiB", 50},
        {"1,5 kb/3 KB", 50},
        {"20 MB / 10 MB", 100},
        {"3/4", 75},
        {"1/8", 12},  // 12.5 rounds to even
        {"3/8", 38},
        {"5/0", std::nullopt},
        {"no numbers", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseProgress(QString::fromUtf8(c.text)), c.percent) << c.text;
}

}  // namespace
}  // namespace veltramx
