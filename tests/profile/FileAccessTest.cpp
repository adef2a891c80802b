/*
 * Tests the file helpers that profile storage relies on. ReadRegularFile reads only regular files
 * up to a byte cap. WriteFileAtomically and TAtomicFile replace a file by way of a temporary file:
 * they keep the file's permissions, write through symbolic links, leave no temporary file behind,
 * and remove stale temporaries of processes that have ended. WriteNewFiles picks one base name
 * that is free for every extension at once, even when threads race for it. Each test works in its
 * own TempDir and checks results with plain POSIX calls.
 */
#include "profile/FileAccess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <thread>

using namespace veltramx;
using veltramx::test::ReadFile;
using veltramx::test::TempDir;
using veltramx::test::WriteFile;

namespace fs = std::filesystem;

namespace {

// Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
// bits, so the result can be compared with a chmod mode such as 0640.
mode_t ModeOf(const fs::path& path) {
    struct stat status;
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// Counts every entry in the folder, so a leftover temporary file would change the count the tests
// expect.
std::size_t EntriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// The process id of a process that has ended.
pid_t EndedProcess() {
    // The child exits at once and waitpid reaps it, so the returned id belongs to no running
    // process when the test uses it.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Builds names in the ".veltramx-<pid>-<n>.tmp" form that the stale-file cleanup test below
// expects to be removed or kept, depending on whether the pid is still running.
std::string Temporary(pid_t pid, int n) {
    return ".veltramx-" + std::to_string(pid) + "-" + std::to_string(n) + ".tmp";
}

}  // namespace

TEST(ReadRegularFile, TakesRegularFilesOnly) {
    TempDir dir;
    WriteFile(dir.File("plain"), "12345");
    fs::create_symlink("plain", dir.File("link"));
    fs::create_directory(dir.File("folder"));
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    // Each case gives a label, a path, a byte cap and the expected refusal reason, or nullptr when
    // the read must succeed; the 5-byte file is accepted with cap 5 and refused with cap 4, so a
    // file exactly as large as the cap is allowed.
    const std::tuple<const char*, fs::path, std::size_t, const char*> cases[] = {
        {"regular", dir.File("plain"), 5, nullptr},
        {"link to a regular file", dir.File("link"), 5, nullptr},
        {"larger than the cap", dir.File("plain"), 4, "larger than 4 bytes"},
        {"missing", dir.File("missing"), 5, "No such file or directory"},
        {"folder", dir.File("folder"), 5, "it is a folder, not a regular file"},
        {"named pipe, without waiting for a writer", dir.File("fifo"), 5, "it is a named pipe, not a regular file"},
        {"device", "/dev/zero", 5, "it is a device, not a regular file"},
    };
    // A successful read must be a case with no reason; a refusal must carry the exact reason and
    // name the path in its message.
    for (const auto& [name, path, cap, reason] : cases) {
        try {
            EXPECT_EQ(ReadRegularFile(path, cap), "12345") << name;
            EXPECT_EQ(reason, nullptr) << name;
        } catch (const EFileError& e) {
            ASSERT_NE(reason, nullptr) << name << ": " << e.what();
            EXPECT_EQ(e.Reason(), reason) << name;
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        }
    }
}

TEST(AtomicFile, ReplacedFilesKeepTheirPermissions) {
    TempDir dir;
    // Fixing the umask makes a new file's mode predictable: 0666 with 022 masked off gives the
    // 0644 checked for "fresh" below, and the old umask is restored at the end.
    const ::mode_t umask = ::umask(022);
    // Even the read-only 0444 file is replaced, and each mode survives the replacement unchanged.
    for (const mode_t mode : {0600, 0640, 0755, 0444}) {
        const fs::path file = dir.File("profiles.profj");
        WriteFile(file, "old");
        ::chmod(file.c_str(), mode);
        WriteFileAtomically(file, "new");
        EXPECT_EQ(ReadFile(file), "new");
        EXPECT_EQ(ModeOf(file), mode) << std::oct << mode;
        fs::remove(file);
    }
    WriteFileAtomically(dir.File("fresh"), "x");
    EXPECT_EQ(ModeOf(dir.File("fresh")), 0644u);
    ::umask(umask);
}

// Covers a relative link, a link to that link, and a dangling link whose target does not exist
// yet; in every case the link stays a link and the final target gets the content.
TEST(AtomicFile, WritesThroughSymbolicLinks) {
    TempDir dir;
    fs::create_directory(dir.File("real"));
    WriteFile(dir.File("real/list.profj"), "old");
    ::chmod(dir.File("real/list.profj").c_str(), 0600);
    fs::create_symlink("real/list.profj", dir.File("relative"));
    fs::create_symlink(dir.File("relative"), dir.File("chained"));
    fs::create_symlink(dir.File("real/new.profj"), dir.File("dangling"));
    const std::pair<fs::path, fs::path> cases[] = {
        {dir.File("relative"), dir.File("real/list.profj")},
        {dir.File("chained"), dir.File("real/list.profj")},
        {dir.File("dangling"), dir.File("real/new.profj")},
    };
    for (const auto& [link, target] : cases) {
        WriteFileAtomically(link, link.filename().string());
        EXPECT_TRUE(fs::is_symlink(link)) << link;
        EXPECT_EQ(ReadFile(target), link.filename().string());
    }
    // The existing target keeps its 0600 mode, and "real" holds only list.profj and the newly
    // created new.profj.
    EXPECT_EQ(ModeOf(dir.File("real/list.profj")), 0600u);
    EXPECT_EQ(EntriesIn(dir.File("real")), 2u) << "no temporary file left";
}

// An object destroyed without finishing and one that was discarded both leave the old content;
// after Discard, further writes throw; a folder or a missing parent folder makes the write fail.
TEST(AtomicFile, LeavesNoTemporaryFileHoweverItEnds) {
    TempDir dir;
    const fs::path file = dir.File("out.bin");
    WriteFile(file, "old");
    {
        TAtomicFile abandoned(file);
        abandoned.Write("half");
    }
    {
        TAtomicFile discarded(file);
        discarded.Write("half");
        discarded.Discard();
        EXPECT_THROW(discarded.Write("more"), EFileError);
    }
    fs::create_directory(dir.File("folder"));
    EXPECT_THROW(WriteFileAtomically(dir.File("folder"), "x"), EFileError);
    EXPECT_THROW(WriteFileAtomically(dir.File("missing/x"), "x"), EFileError);
    EXPECT_EQ(ReadFile(file), "old");
    // The two entries are out.bin and the folder made above, so no temporary file is left.
    EXPECT_EQ(EntriesIn(dir.Path()), 2u);
}

TEST(AtomicFile, RemovesTemporaryFilesOfRunsThatWereKilled) {
    TempDir dir;
    const pid_t ended = EndedProcess();
    // The test's parent process is alive while the test runs, so its pid stands for a writer that
    // may still be busy.
    const pid_t running = ::getppid();
    const std::pair<std::string, bool> files[] = {
        {Temporary(ended, 0), false},
        {Temporary(ended, 7), false},
        {Temporary(running, 0), true},                 // its maker may still be writing
        {".veltramx-x-0.tmp", true},                   // not one of ours
        {".veltramx-" + std::to_string(ended), true},  // nor this
        {"notes.tmp", true},
    };
    for (const auto& [name, kept] : files) WriteFile(dir.File(name), "stale");
    // Cleanup runs as a side effect of writing into the folder: only temporaries of the ended
    // process are removed, and malformed or foreign names are kept.
    WriteFileAtomically(dir.File("list.profj"), "x");
    for (const auto& [name, kept] : files) EXPECT_EQ(fs::exists(dir.File(name)), kept) << name;
}

TEST(WriteNewFiles, TakesTheFirstBaseNameFreeForEveryFile) {
    TempDir dir;
    WriteFile(dir.File("b.bin"), "taken");
    WriteFile(dir.File("c.profj"), "taken");
    fs::create_symlink(dir.File("elsewhere"), dir.File("d.bin"));
    // A name counts as taken when a file with either extension exists, including the dangling link
    // at d.bin, so b, c and d are passed over and both files go to e.
    const auto base = [](int attempt) { return std::string(1, static_cast<char>('a' + attempt)); };
    const std::vector<fs::path> written = WriteNewFiles(dir.Path(), base, {{".bin", "image"}, {".profj", "list"}});
    EXPECT_EQ(written, (std::vector<fs::path>{dir.File("e.bin"), dir.File("e.profj")}));
    EXPECT_EQ(ReadFile(dir.File("e.bin")), "image");
    EXPECT_EQ(ReadFile(dir.File("e.profj")), "list");
    EXPECT_EQ(ReadFile(dir.File("b.bin")), "taken");
    // No half pair is written: b.profj stays absent even though only b.bin blocked b.
    EXPECT_FALSE(fs::exists(dir.File("b.profj")));
    EXPECT_FALSE(fs::exists(dir.File("elsewhere")));
    // Five entries: b.bin, c.profj, d.bin, e.bin and e.profj.
    EXPECT_EQ(EntriesIn(dir.Path()), 5u) << "no temporary file left";
}

// Eight threads try the same base names at once; each must end up with its own pair under one stem
// holding its own content, giving 16 distinct files and no temporaries.
TEST(WriteNewFiles, RacingWritersNeverShareOrReplaceANameAndKeepTheirPairs) {
    TempDir dir;
    constexpr int Writers = 8;
    std::vector<std::thread> threads;
    std::vector<std::vector<fs::path>> written(Writers);
    for (int i = 0; i < Writers; ++i) {
        threads.emplace_back([&, i] {
            const std::string content = "writer " + std::to_string(i);
            written[i] = WriteNewFiles(dir.Path(), [](int attempt) { return "backup-" + std::to_string(attempt); },
                                       {{".bin", content}, {".profj", content}});
        });
    }
    for (auto& thread : threads) thread.join();
    std::set<fs::path> names;
    for (int i = 0; i < Writers; ++i) {
        ASSERT_EQ(written[i].size(), 2u);
        EXPECT_EQ(ReadFile(written[i][0]), "writer " + std::to_string(i));
        EXPECT_EQ(ReadFile(written[i][1]), "writer " + std::to_string(i));
        EXPECT_EQ(written[i][0].stem(), written[i][1].stem());
        names.insert(written[i].begin(), written[i].end());
    }
    EXPECT_EQ(names.size(), 2u * Writers);
    EXPECT_EQ(EntriesIn(dir.Path()), 2u * Writers);
}
