/*
 * Makes a uniquely named folder under the system temporary folder and removes it with everything
 * in it on destruction, plus whole-file read and write helpers that throw std::runtime_error when
 * a file cannot be opened or written.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace veltramx::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "veltramx-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so it needs a writable, nul-terminated copy
    // of the pattern rather than the string's own buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
    FPath = buffer.data();
}

TempDir::~TempDir() {
    // The error_code overload keeps the destructor from throwing when removal fails; leftovers are
    // simply left behind.
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Truncates any existing file, so the file ends up holding exactly these bytes.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace veltramx::test
