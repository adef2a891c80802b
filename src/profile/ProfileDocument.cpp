#include "profile/ProfileDocument.h"

#include "profile/TextEncoding.h"

#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace veltramx {
namespace {

// Deeper documents are refused: none of ours nests beyond six levels, and unbounded
// nesting would let a hostile file exhaust the stack when it is printed.
constexpr int MaxNestingDepth = 64;

// Far above any real profile file; stops a device such as /dev/zero from being read forever.
constexpr std::size_t MaxFileSize = std::size_t{64} << 20;

std::string SystemError(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// nlohmann prefixes its messages with an id such as "[json.exception.parse_error.101] ".
std::string WithoutExceptionId(const char* message) {
    std::string text = message;
    if (text.starts_with("[json.exception.")) {
        const auto end = text.find("] ");
        if (end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}

class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : FFd(fd) {}
    ~TFileDescriptor() {
        if (FFd >= 0) ::close(FFd);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int Get() const { return FFd; }
    // Closes now so that a failing close (a delayed write error) can be reported.
    bool Close() {
        const int fd = FFd;
        FFd = -1;
        return ::close(fd) == 0;
    }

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

std::filesystem::path TemporarySibling(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    return path.parent_path() /
           ("." + path.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

}  // namespace

std::string JsonToDocumentText(const TJson& json) {
    // The library writes \b \f \n \r \t in their short forms; every other control
    // character, and everything above ASCII, already comes as a \u escape.
    const std::string dumped = json.dump(-1, ' ', true, TJson::error_handler_t::replace);
    std::string text;
    text.reserve(dumped.size());
    for (std::size_t i = 0; i < dumped.size(); ++i) {
        text += dumped[i];
        if (dumped[i] != '\\') continue;
        const char next = dumped[++i];
        const char* escape = next == 'b'   ? "u0008"
                             : next == 'f' ? "u000c"
                             : next == 'n' ? "u000a"
                             : next == 'r' ? "u000d"
                             : next == 't' ? "u0009"
                                           : nullptr;
        if (escape != nullptr)
            text += escape;
        else
            text += next;
    }
    return text;
}

TJson ParseDocumentText(std::string_view utf8) {
    const TJson::parser_callback_t limitDepth = [](int depth, TJson::parse_event_t, TJson&) {
        if (depth > MaxNestingDepth)
            throw EJsonReadError("the document nests deeper than " + std::to_string(MaxNestingDepth) + " levels");
        return true;
    };
    try {
        return TJson::parse(utf8, limitDepth);
    } catch (const TJson::exception& e) {
        throw EJsonReadError("not valid JSON (" + WithoutExceptionId(e.what()) + ")");
    }
}

std::string ProfileListToText(const TProfileList& profiles) {
    TJson list = TJson::array();
    for (const auto& p : profiles) list.push_back(p.ToJSON());
    return JsonToDocumentText(list);
}

TProfileList ProfileListFromText(std::string_view utf8) {
    const TJson json = ParseDocumentText(utf8);
    if (!json.is_array()) throw EJsonReadError("not a profile list (the document is not a JSON array)");
    TProfileList profiles;
    profiles.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        TProfile p;
        try {
            p.FromJSON(json[i]);
        } catch (const EJsonReadError& e) {
            throw EJsonReadError("profile " + std::to_string(i + 1) + ": " + e.what());
        }
        profiles.push_back(p);
    }
    return profiles;
}

std::string ProfileSetToText(const TProfileSet& set) { return JsonToDocumentText(set.ToJSON()); }

TProfileSet ProfileSetFromText(std::string_view utf8) {
    const TJson json = ParseDocumentText(utf8);
    if (!json.is_object()) throw EJsonReadError("not a profile set (the document is not a JSON object)");
    TProfileSet set;
    set.FromJSON(json);
    return set;
}

std::string ReadFileBytes(const std::filesystem::path& path) {
    TFileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) throw EProfileFileError(SystemError("cannot open", path));
    std::string bytes;
    char buffer[65536];
    for (;;) {
        if (bytes.size() > MaxFileSize)
            throw EProfileFileError("cannot read " + path.string() + ": larger than " +
                                    std::to_string(MaxFileSize >> 20) + " MiB, not a profile file");
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw EProfileFileError(SystemError("cannot read", path));
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = TemporarySibling(path);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) throw EProfileFileError(SystemError("cannot create a temporary file beside", path));

    TFileDescriptor file(fd);
    const bool written = WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0;
    const int writeErrno = errno;
    if (!written || !file.Close() || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = written ? errno : writeErrno;
        ::unlink(temporary.c_str());
        errno = error;
        throw EProfileFileError(SystemError("cannot write", path));
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    TFileDescriptor folder(
        ::open(path.has_parent_path() ? path.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0) ::fsync(folder.Get());
}

TProfileList ReadProfileListFile(const std::filesystem::path& path) {
    return ProfileListFromText(DecodeTextFile(ReadFileBytes(path)));
}

void WriteProfileListFile(const std::filesystem::path& path, const TProfileList& profiles) {
    WriteFileAtomically(path, ProfileListToText(profiles) + "\r\n");
}

}  // namespace veltramx
