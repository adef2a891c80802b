/*
 * Opens a pseudo-terminal pair, keeps its master end, and learns the slave's path and number. The
 * number is taken from the last path component, e.g. "/dev/pts/7" gives 7. The slave is opened
 * once just to put it in raw mode before any host uses it. The master is non-blocking so the
 * simulator's poll loop never waits in read or write. An optional symlink to the slave is removed
 * again by the destructor.
 */
#include "Pty.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace veltramx::sim {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + std::strerror(errno)); }

}  // namespace

TPty::TPty(const std::string& linkPath) {
    FMaster = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (FMaster < 0) Fail("posix_openpt");
    if (::grantpt(FMaster) != 0 || ::unlockpt(FMaster) != 0) {
        ::close(FMaster);
        Fail("unlockpt");
    }
    char name[128];
    if (::ptsname_r(FMaster, name, sizeof name) != 0) {
        ::close(FMaster);
        Fail("ptsname");
    }
    FPath = name;
    FNumber = std::atoi(FPath.substr(FPath.rfind('/') + 1).c_str());
    // Raw from the start: no echo of what the adapter sends, no line editing.
    const int slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave >= 0) {
        termios tio{};
        if (::tcgetattr(slave, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(slave, TCSANOW, &tio);
        }
        ::close(slave);
    }
    ::fcntl(FMaster, F_SETFL, ::fcntl(FMaster, F_GETFL) | O_NONBLOCK);
    if (!linkPath.empty()) {
        ::unlink(linkPath.c_str());
        if (::symlink(FPath.c_str(), linkPath.c_str()) != 0) {
            ::close(FMaster);
            Fail("symlink " + linkPath);
        }
        FLink = linkPath;
    }
}

TPty::~TPty() {
    // Closing the master is what the host sees as the port hanging up.
    if (!FLink.empty()) ::unlink(FLink.c_str());
    ::close(FMaster);
}

}  // namespace veltramx::sim
