// What the stand-in flashing tools share: the serial port in raw mode, whole writes,
// reading one reply line with a time-out, and the misbehaviours tests ask for. Plain POSIX,
// so the tools stay tiny.
//
// VELTRAMX_STANDIN_MODE selects a misbehaviour:
//   noop  exit 0 at once, having done nothing (a tool that says it flashed but did not)
//   hang  start a helper process of its own, then never end (after the upload has begun);
//         the pids of both go to the file VELTRAMX_STANDIN_PIDS names, one a line
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace veltramx::standin {

inline int OpenPort(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, "cannot open %s: %s\n", path.c_str(), std::strerror(errno));
        return -1;
    }
    termios tio{};
    if (::tcgetattr(fd, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(fd, TCSANOW, &tio);
    }
    return fd;
}

inline bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// One line without its CR LF; empty when nothing complete arrived in time.
inline std::string ReadLine(int fd, int timeoutMs) {
    std::string line;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return {};
        char c;
        if (::read(fd, &c, 1) != 1) return {};
        if (c == '\n') break;
        if (c != '\r') line += c;
    }
    return line;
}

inline std::string StandInMode() {
    const char* mode = std::getenv("VELTRAMX_STANDIN_MODE");
    return mode ? mode : "";
}

// Never returns. The helper stays in the tool's process group, as the helpers of real tools
// do, so only ending the whole group ends it.
[[noreturn]] inline void HangWithHelper() {
    std::fflush(stdout);
    const pid_t helper = ::fork();
    if (helper == 0)
        for (;;) ::pause();
    if (const char* file = std::getenv("VELTRAMX_STANDIN_PIDS"))
        std::ofstream(file) << ::getpid() << "\n" << helper << "\n";
    for (;;) ::pause();
}

}  // namespace veltramx::standin
