/*
 * Lists serial ports from a sysfs tree. ListSerialPorts scans class/tty for entries with a device
 * link, sorts their paths and passes each to ReadTtyEntry. ReadTtyEntry gathers the name, the
 * resolved path, the device node from uevent and the USB ids from an ancestor directory.
 * EnumSerialPorts and GetComPortsByVidPid filter that list, and GetComPortsByVidPid also keeps
 * only ports that ProbeOpen can open and lock at that moment. A missing or unreadable file gives a
 * default value (empty text, id 0, or /dev/ plus the entry name) instead of stopping the scan.
 */
#include "device/PortSearch.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace veltramx {
namespace fs = std::filesystem;

namespace {

// Returns the first line without its newline; a file that cannot be opened leaves the line empty,
// because getline on a failed stream stores nothing.
std::string ReadLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

std::uint16_t ReadHexId(const fs::path& file) {
    try {
        // stoul throws on empty or non-hex text, and the catch below turns that into 0, as values
        // above 0xFFFF are; e.g. "1a2b" gives 0x1A2B.
        const unsigned long value = std::stoul(ReadLine(file), nullptr, 16);
        return value <= 0xFFFF ? static_cast<std::uint16_t>(value) : 0;
    } catch (...) {
        return 0;
    }
}

// The node comes from the DEVNAME line of uevent: an absolute value is used as it is, a relative
// one gets /dev/ (DEVNAME=ttyUSB0 gives /dev/ttyUSB0).
QString NodeFromUevent(const fs::path& ttyDir) {
    std::ifstream in(ttyDir / "uevent");
    std::string line;
    while (std::getline(in, line)) {
        // rfind from position 0 can only match at the start, so this is a prefix test.
        if (line.rfind("DEVNAME=", 0) != 0) continue;
        const std::string name = line.substr(8);
        // An empty DEVNAME falls through to the name-based node rather than yielding a bare
        // "/dev/".
        if (name.empty()) break;
        return QString::fromStdString(name.front() == '/' ? name : "/dev/" + name);
    }
    return QStringLiteral("/dev/") + QString::fromStdString(ttyDir.filename().string());
}

// Walks up from the tty's device (a USB interface) to the USB device itself.
void ReadUsbIds(const fs::path& deviceLink, TSerialPortInfo& info) {
    std::error_code error;
    // Resolving the device link gives its real place in the tree, so parent_path climbs the
    // physical ancestors; if the link cannot be resolved, both ids stay 0.
    fs::path dir = fs::canonical(deviceLink, error);
    if (error) return;
    // Checks the resolved directory and at most three parents, four in all; has_relative_path is
    // false at "/", which ends the climb there.
    for (int depth = 0; depth < 4 && dir.has_relative_path(); ++depth, dir = dir.parent_path()) {
        // With an error code, exists reports false on failure, so an unreadable directory counts
        // as one without the id files.
        if (fs::exists(dir / "idVendor", error) && fs::exists(dir / "idProduct", error)) {
            info.VendorId = ReadHexId(dir / "idVendor");
            info.ProductId = ReadHexId(dir / "idProduct");
            return;
        }
    }
}

// Trims the text, then parses it as hexadecimal in either letter case; text that does not parse,
// or a value above 0xFFFF, gives 0.
std::uint16_t ParseHexText(const QString& text) {
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 16);
    return ok && value <= 0xFFFF ? static_cast<std::uint16_t>(value) : 0;
}

}  // namespace

QString SysfsRoot() {
    const QString overridden = qEnvironmentVariable("VELTRAMX_SYSFS");
    return overridden.isEmpty() ? QStringLiteral("/sys") : overridden;
}

TSerialPortInfo ReadTtyEntry(const QString& ttyDir) {
    const fs::path dir = ttyDir.toStdString();
    std::error_code error;
    TSerialPortInfo info;
    info.Name = QString::fromStdString(dir.filename().string());
    const fs::path canonical = fs::canonical(dir, error);
    // class/tty entries are symlinks, so the canonical path is preferred; if it cannot be
    // resolved, the path as given is kept.
    info.SysfsPath = QString::fromStdString((error ? dir : canonical).string());
    info.Node = NodeFromUevent(dir);
    // The ids stay 0 unless an ancestor within reach of the device link has both id files.
    ReadUsbIds(dir / "device", info);
    return info;
}

QList<TSerialPortInfo> ListSerialPorts(const QString& sysfsRoot) {
    const fs::path classDir = fs::path(sysfsRoot.toStdString()) / "class" / "tty";
    std::vector<fs::path> entries;
    std::error_code error;
    // Iteration stops at the first error, including a missing class/tty directory, and keeps what
    // was gathered so far, possibly nothing.
    for (fs::directory_iterator it(classDir, error), end; !error && it != end; it.increment(error)) {
        std::error_code linkError;
        if (fs::exists(it->path() / "device", linkError)) entries.push_back(it->path());
    }
    // All paths share classDir, so this orders by entry name, as text: ttyACM10 sorts before
    // ttyACM2.
    std::sort(entries.begin(), entries.end());
    QList<TSerialPortInfo> ports;
    for (const fs::path& entry : entries) ports.append(ReadTtyEntry(QString::fromStdString(entry.string())));
    return ports;
}

QStringList EnumSerialPorts(const QString& sysfsRoot) {
    QStringList nodes;
    for (const TSerialPortInfo& port : ListSerialPorts(sysfsRoot)) nodes.append(port.Node);
    return nodes;
}

bool ProbeOpen(const QString& node) {
    const QByteArray path = node.toLocal8Bit();
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    // LOCK_NB makes flock fail at once when another descriptor holds the lock, e.g. an open
    // TSerialPortHelper; closing the probe releases any lock it took.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

void GetComPortsByVidPid(const QString& vid, const QString& pid, QStringList& list, const QString& sysfsRoot) {
    // Cleared first, so every early return leaves the list empty.
    list.clear();
    const std::uint16_t vendor = ParseHexText(vid);
    const std::uint16_t product = ParseHexText(pid);
    // A vendor of 0 means text that did not parse, or the id of a non-USB port, so nothing is
    // searched; a product of 0 is not rejected.
    if (vendor == 0) return;
    for (const TSerialPortInfo& port : ListSerialPorts(sysfsRoot)) {
        // ProbeOpen runs only after both ids match, so ports that do not match are never opened.
        if (port.VendorId == vendor && port.ProductId == product && ProbeOpen(port.Node)) list.append(port.Node);
    }
}

}  // namespace veltramx
