#include "profile/FileAccess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace veltramx {
namespace {

namespace fs = std::filesystem;

// Temporary files are ".veltramx-<pid>-<n>.tmp": hidden, and telling which process made them.
constexpr std::string_view TemporaryPrefix = ".veltramx-";
constexpr std::string_view TemporarySuffix = ".tmp";
constexpr int MaxSymlinkHops = 40;
constexpr int MaxNameAttempts = 1000;

EFileError SystemError(const std::string& what, const fs::path& path, int error = errno) {
    return EFileError(what, path, std::strerror(error));
}

std::string SizeText(std::size_t bytes) {
    if (bytes % (std::size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

std::string KindText(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

EFileError NotRegular(const std::string& what, const fs::path& path, mode_t mode) {
    const std::string kind = KindText(mode);
    return EFileError(what, path, kind.starts_with("a ") ? "it is " + kind + ", not a regular file" : kind);
}

class TDescriptor {
public:
    explicit TDescriptor(int fd) : FFd(fd) {}
    ~TDescriptor() {
        if (FFd >= 0) ::close(FFd);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return FFd; }

private:
    int FFd;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// Makes renames in the folder durable; a failure here leaves complete files either way.
void SyncFolder(const fs::path& folder) {
    const TDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) ::fsync(fd.Get());
}

// The file a path names once every symbolic link on it is followed; it need not exist.
fs::path FinalTarget(const fs::path& path) {
    fs::path current = path;
    for (int hop = 0; hop < MaxSymlinkHops; ++hop) {
        struct stat status;
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
        std::error_code error;
        const fs::path next = fs::read_symlink(current, error);
        if (error) throw EFileError("cannot write", path, error.message());
        current = next.is_absolute() ? next : FolderOf(current) / next;
    }
    throw SystemError("cannot write", path, ELOOP);
}

std::string TemporaryName() {
    static std::atomic<unsigned> counter{0};
    return std::string(TemporaryPrefix) + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
           std::string(TemporarySuffix);
}

// The process that made a temporary file of ours, by its name.
std::optional<pid_t> MakerOf(std::string_view name) {
    if (!name.starts_with(TemporaryPrefix) || !name.ends_with(TemporarySuffix)) return std::nullopt;
    name.remove_prefix(TemporaryPrefix.size());
    name.remove_suffix(TemporarySuffix.size());
    int pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    unsigned counter = 0;
    if (error != std::errc() || pid <= 0 || end == name.data() + name.size() || *end != '-') return std::nullopt;
    const auto [last, counterError] = std::from_chars(end + 1, name.data() + name.size(), counter);
    if (counterError != std::errc() || last != name.data() + name.size()) return std::nullopt;
    return pid;
}

// Temporary files whose maker no longer runs were left by a run that was killed.
void RemoveStaleTemporaries(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::optional<pid_t> maker = MakerOf(it->path().filename().native());
        if (!maker || *maker == ::getpid()) continue;
        if (::kill(*maker, 0) == 0 || errno != ESRCH) continue;
        struct stat status;
        if (::lstat(it->path().c_str(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(it->path().c_str());
    }
}

// A fresh temporary file in the folder, open for writing.
int CreateTemporary(const fs::path& folder, mode_t mode, fs::path& temporary) {
    RemoveStaleTemporaries(folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder / TemporaryName();
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Renames without replacing: false when the name is taken.
bool RenameIfFree(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) throw SystemError("cannot write", to);
    // A file system without that rename (some network shares): the name is taken by
    // creating it exclusively, then the complete file replaces that empty one of ours.
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST) return false;
        throw SystemError("cannot write", to);
    }
    ::close(fd);
    if (::rename(from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        ::unlink(to.c_str());
        throw SystemError("cannot write", to, error);
    }
    return true;
}

}  // namespace

std::string ReadRegularFile(const fs::path& path, std::size_t maxBytes) {
    // Looked at before opening: opening a named pipe waits for a writer, and opening a
    // serial port may reset what is attached to it.
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) throw SystemError("cannot open", path);
    if (!S_ISREG(status.st_mode)) throw NotRegular("cannot read", path, status.st_mode);
    const TDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0) throw SystemError("cannot open", path);
    // The path may have been replaced since it was looked at.
    if (::fstat(file.Get(), &status) != 0) throw SystemError("cannot read", path);
    if (!S_ISREG(status.st_mode)) throw NotRegular("cannot read", path, status.st_mode);
    const auto tooLarge = [&] { return EFileError("cannot read", path, "larger than " + SizeText(maxBytes)); };
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) throw tooLarge();

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw SystemError("cannot read", path);
        }
        // The file may grow while it is read.
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) throw tooLarge();
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

TAtomicFile::TAtomicFile(const fs::path& target) : FTarget(FinalTarget(target)) {
    struct stat replaced;
    const bool replaces = ::stat(FTarget.c_str(), &replaced) == 0;
    if (replaces && !S_ISREG(replaced.st_mode)) throw NotRegular("cannot write", FTarget, replaced.st_mode);
    // A replaced file's permissions are set before any byte is written, so a private file's
    // content is never readable by others on the way.
    FFd = CreateTemporary(FolderOf(FTarget), replaces ? 0600 : 0666, FTemporary);
    if (FFd < 0) throw SystemError("cannot create a temporary file beside", FTarget);
    if (!replaces) return;
    // Only root may give a file to another owner; anyone else writes it as their own.
    if ((replaced.st_uid != ::geteuid() || replaced.st_gid != ::getegid()) &&
        ::fchown(FFd, replaced.st_uid, replaced.st_gid) != 0) {}
    if (::fchmod(FFd, replaced.st_mode & 07777) != 0) {
        const int error = errno;
        Discard();
        throw SystemError("cannot write", FTarget, error);
    }
}

TAtomicFile::TAtomicFile(TInFolder place) : FTarget(place.Folder) {
    FFd = CreateTemporary(place.Folder, 0666, FTemporary);
    if (FFd < 0) throw SystemError("cannot create a temporary file in", place.Folder);
}

TAtomicFile::~TAtomicFile() { Discard(); }

void TAtomicFile::Write(std::string_view bytes) {
    if (FFd < 0) throw EFileError("cannot write", FTarget, "the file is already closed");
    if (!WriteAll(FFd, bytes)) {
        const int error = errno;
        Discard();
        throw SystemError("cannot write", FTarget, error);
    }
}

void TAtomicFile::Seal() {
    if (FFd < 0) throw EFileError("cannot write", FTarget, "the file is already closed");
    const int fd = FFd;
    FFd = -1;
    // A delayed write error shows at fsync or close.
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) != 0 || !synced) {
        Discard();
        throw SystemError("cannot write", FTarget, synced ? errno : error);
    }
}

void TAtomicFile::Commit() {
    Seal();
    if (::rename(FTemporary.c_str(), FTarget.c_str()) != 0) {
        const int error = errno;
        Discard();
        throw SystemError("cannot write", FTarget, error);
    }
    FTemporary.clear();
    SyncFolder(FolderOf(FTarget));
}

bool TAtomicFile::PublishAsNew(const fs::path& name) {
    if (!RenameIfFree(FTemporary, name)) return false;
    FPublished = name;
    return true;
}

void TAtomicFile::Withdraw() {
    if (::rename(FPublished.c_str(), FTemporary.c_str()) != 0) throw SystemError("cannot write", FPublished);
    FPublished.clear();
}

void TAtomicFile::Discard() {
    if (FFd >= 0) ::close(FFd);
    FFd = -1;
    if (!FTemporary.empty() && FPublished.empty()) ::unlink(FTemporary.c_str());
    FTemporary.clear();
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    TAtomicFile file(path);
    file.Write(bytes);
    file.Commit();
}

std::vector<fs::path> WriteNewFiles(const fs::path& folder, const std::function<std::string(int attempt)>& baseName,
                                    const std::vector<TNewFile>& files) {
    // Each file is complete and on disk before any takes its name.
    std::vector<std::unique_ptr<TAtomicFile>> written;
    for (const TNewFile& file : files) {
        written.push_back(std::unique_ptr<TAtomicFile>(new TAtomicFile(TAtomicFile::TInFolder{folder})));
        written.back()->Write(file.Bytes);
        written.back()->Seal();
    }
    for (int attempt = 1; attempt <= MaxNameAttempts; ++attempt) {
        std::vector<fs::path> names;
        for (const TNewFile& file : files) names.push_back(folder / (baseName(attempt) + file.Extension));
        std::size_t published = 0;
        try {
            while (published < files.size() && written[published]->PublishAsNew(names[published])) ++published;
        } catch (const EFileError&) {
            while (published > 0) written[--published]->Withdraw();
            throw;
        }
        if (published == files.size()) {
            for (auto& file : written) file->FTemporary.clear();
            SyncFolder(folder);
            return names;
        }
        while (published > 0) written[--published]->Withdraw();
    }
    throw EFileError("cannot write into", folder, "every name up to " + baseName(MaxNameAttempts) + " is taken");
}

}  // namespace veltramx
