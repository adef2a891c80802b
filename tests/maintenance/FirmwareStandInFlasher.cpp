// Stand-in for USBH_Flasher: "--port P --initial N --flash N --rom FILE --verify" talks to
// the VNC2 loader through the virtual adapter's bridge and reports its progress.
// Exit code 0 on success, 1 when the loader does not answer, 2 for a bad command line or ROM.
// The misbehaviour "hang" of FirmwareStandInPort.h: it never ends once the loader answered.
#include "FirmwareStandInPort.h"

using namespace veltramx::standin;

namespace {

constexpr int ReplyTimeoutMs = 1000;
constexpr int Blocks = 4;

bool Exchange(int fd, const std::string& line) {
    return WriteAll(fd, line + "\r\n") && ReadLine(fd, ReplyTimeoutMs) == "VNC2 OK";
}

}  // namespace

int main(int argc, char** argv) {
    std::string port, rom;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--port")
            port = argv[++i];
        else if (arg == "--rom")
            rom = argv[++i];
    }
    if (port.empty() || rom.empty() || !std::ifstream(rom)) {
        std::fprintf(stderr, "usage: USBH_Flasher --port P --initial N --flash N --rom FILE [--verify]\n");
        return 2;
    }
    const int fd = OpenPort(port);
    if (fd < 0) return 1;
    int code = 0;
    if (!Exchange(fd, "SYNC")) {
        std::printf("VNC2 loader not answering on %s\n", port.c_str());
        code = 1;
    }
    if (code == 0 && StandInMode() == "hang") HangWithHelper();
    for (int block = 1; code == 0 && block <= Blocks; ++block) {
        if (!Exchange(fd, "BLOCK " + std::to_string(block))) code = 1;
        std::printf("Flashing %d%%\n", block * 100 / Blocks);
    }
    if (code == 0) {
        const bool verified = Exchange(fd, "VERIFY");
        std::printf(verified ? "Verify OK\n" : "Verify failed\n");
        if (!verified) code = 1;
    }
    std::fflush(stdout);
    ::close(fd);
    return code;
}
