// Builds ZIP archives for the package and operation tests, honest ones and hostile ones.
#pragma once

#include <zip.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace veltramx::test {

// Entries as (name, content); the name is stored as given, "../x" included. Entries named in
// `links` are stored as symbolic links whose content is the link's target.
inline void WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries,
                     const std::set<std::string>& links = {}) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("cannot create " + path);
    for (const auto& [name, content] : entries) {
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0 ||
            (links.contains(name) && zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0,
                                                                      ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16) != 0)) {
            if (index < 0) zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add " + name);
        }
    }
    if (zip_close(archive) != 0) throw std::runtime_error("cannot write " + path);
}

// An archive of one compressed entry whose headers declare `declaredSize` bytes although it
// unpacks to all of `content`.
inline void WriteLyingZip(const std::string& path, const std::string& name, const std::string& content,
                          std::uint32_t declaredSize) {
    WriteZip(path, {{name, content}});
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto patch = [&bytes, declaredSize](const std::string& signature, std::size_t sizeOffset) {
        const std::size_t at = bytes.find(signature);
        if (at == std::string::npos) throw std::runtime_error("no ZIP header to patch");
        for (int i = 0; i < 4; ++i) bytes[at + sizeOffset + i] = static_cast<char>((declaredSize >> (8 * i)) & 0xFF);
    };
    patch(std::string("PK\x03\x04", 4), 22);  // local file header: uncompressed size
    patch(std::string("PK\x01\x02", 4), 24);  // central directory: uncompressed size
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace veltramx::test
