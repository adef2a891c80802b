// Files from outside and files we write. Reading takes regular files only, up to a size
// cap, and never blocks on a named pipe or a device. Writing never leaves a half-written
// file under the target's name: the bytes go to a temporary file in the target's folder,
// which takes the target's name in one step once it is complete and on disk.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace veltramx {

// A file that cannot be read or written; the message names the path and the reason.
class EFileError : public std::runtime_error {
public:
    // The message is "WHAT PATH: REASON".
    EFileError(const std::string& what, const std::filesystem::path& path, std::string reason)
        : std::runtime_error(what + " " + path.string() + ": " + reason), FReason(std::move(reason)) {}
    // Without the path, e.g. "No such file or directory".
    const std::string& Reason() const { return FReason; }

private:
    std::string FReason;
};

// The bytes of a regular file (a symbolic link to one is followed). A folder, named pipe,
// device or socket is refused without waiting on it, and so is a file longer than maxBytes.
std::string ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

struct TNewFile {
    std::string Extension;  // e.g. ".bin"
    std::string_view Bytes;
};

// One replacement of a file, for writers that produce their bytes piece by piece.
//
// The target is the file a symbolic link points to, through any number of links, so the
// link stays a link. A replaced file keeps its permissions (and its owner, where we may
// set it); a new file gets the usual ones (0666 less the umask). The temporary file is
// removed however the object ends without Commit, and temporary files that runs killed
// before their end left in the folder are removed when the next one starts there.
class TAtomicFile {
public:
    // Opens the temporary file. Raises EFileError, also when the target exists and is not
    // a regular file.
    explicit TAtomicFile(const std::filesystem::path& target);
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    // Raises EFileError; the target is untouched.
    void Write(std::string_view bytes);
    // Gives the complete file the target's name, replacing what was there. Raises
    // EFileError; the target then stays as it was.
    void Commit();
    // Drops what was written; the target is untouched. Safe to call more than once.
    void Discard();

    // The file that Commit replaces, after following symbolic links.
    const std::filesystem::path& Target() const { return FTarget; }

private:
    friend std::vector<std::filesystem::path> WriteNewFiles(const std::filesystem::path&,
                                                            const std::function<std::string(int)>&,
                                                            const std::vector<TNewFile>&);
    struct TInFolder {
        std::filesystem::path Folder;
    };
    // A file for a name not chosen yet; nothing in the folder is looked at but our own.
    explicit TAtomicFile(TInFolder place);
    // Flushes the bytes to disk and closes the temporary file.
    void Seal();
    // Gives the sealed file `name` only if nothing has that name; false when taken.
    bool PublishAsNew(const std::filesystem::path& name);
    // Takes a published file back under its temporary name.
    void Withdraw();

    std::filesystem::path FTarget;
    std::filesystem::path FTemporary;
    std::filesystem::path FPublished;
    int FFd = -1;
};

// Replaces the file with the bytes in one step (a TAtomicFile written at once).
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Writes the files into the folder as baseName(1) + extension, or where one of those names
// is taken, as baseName(2) + extension and so on: no existing file is ever replaced, also
// when other runs write into the folder at the same time. All files get their names or
// none does. Returns their paths in the order given. Raises EFileError.
std::vector<std::filesystem::path> WriteNewFiles(const std::filesystem::path& folder,
                                                 const std::function<std::string(int attempt)>& baseName,
                                                 const std::vector<TNewFile>& files);

}  // namespace veltramx
