// Stand-in for mcumgr-client: "-d PORT -b BAUD upload FILE" writes the image into the
// virtual adapter's bootloader, "-d PORT -b BAUD reset" starts the new firmware.
// Exit code 0 on success, 1 when the bootloader refuses, 2 for a bad command line.
// The misbehaviours of FirmwareStandInPort.h: noop, and hang halfway through the upload.
#include "FirmwareStandInPort.h"

#include <fstream>
#include <iterator>

using namespace veltramx::standin;

namespace {

constexpr int ReplyTimeoutMs = 5000;
constexpr size_t Chunk = 4096;

int Upload(int fd, const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return 1;
    }
    const std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!WriteAll(fd, "*BL_UPLOAD " + std::to_string(image.size()) + "\r\n")) return 1;
    for (size_t done = 0; done < image.size();) {
        if (StandInMode() == "hang" && done >= image.size() / 2) HangWithHelper();
        const size_t n = std::min(Chunk, image.size() - done);
        if (!WriteAll(fd, image.substr(done, n))) return 1;
        done += n;
        std::printf("\x1b[2K%zu KiB / %zu KiB\r", done / 1024, image.size() / 1024);
        std::fflush(stdout);
    }
    const std::string reply = ReadLine(fd, ReplyTimeoutMs);
    std::printf("\n%s\n", reply.empty() ? "no answer from the bootloader" : reply.c_str());
    return reply.rfind("*BL_OK", 0) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string port, command, file;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "-d" || arg == "-b") && i + 1 < argc) {
            if (arg == "-d") port = argv[i + 1];
            ++i;
        } else if (command.empty()) {
            command = arg;
        } else {
            file = arg;
        }
    }
    if (port.empty() || (command != "upload" && command != "reset") || (command == "upload" && file.empty())) {
        std::fprintf(stderr, "usage: mcumgr-client -d PORT -b BAUD upload FILE | reset\n");
        return 2;
    }
    if (StandInMode() == "noop") return 0;
    const int fd = OpenPort(port);
    if (fd < 0) return 1;
    const int code = command == "upload" ? Upload(fd, file) : (WriteAll(fd, "*BL_RESET\r\n") ? 0 : 1);
    ::tcdrain(fd);
    ::close(fd);
    return code;
}
