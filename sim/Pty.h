// The virtual adapter's end of a pseudo-terminal: the host opens the other
// end (printed as Path()) as if it were the adapter's USB serial port.
#pragma once

#include <string>

namespace veltramx::sim {

class TPty {
public:
    // Creates the pair in raw mode; linkPath, when given, becomes a symlink to
    // the host's end. Throws std::runtime_error on failure.
    explicit TPty(const std::string& linkPath = {});
    ~TPty();
    TPty(const TPty&) = delete;
    TPty& operator=(const TPty&) = delete;

    int MasterFd() const { return FMaster; }
    const std::string& Path() const { return FPath; }
    // The number of the host's end, /dev/pts/<n>.
    int Number() const { return FNumber; }

private:
    int FMaster = -1;
    int FNumber = -1;
    std::string FPath;
    std::string FLink;
};

}  // namespace veltramx::sim
