// The adapter's firmware as the configurator sees it: it reads command lines
// (and the binary profile-set write) and answers in the device's forms.
// It knows nothing of pseudo-terminals: it returns the steps the port should
// take (write bytes, vanish, come back), each after a delay.
//
// By default it parses as strictly as the adapter: a command is a line ended by CR LF
// that is exactly one of the adapter's commands with its argument in the adapter's form
// ("*SETLANG 2", "*LOAD3"); anything else is ignored. Its parser lives as long as its
// power: a host closing the port leaves it as it was (the bytes still owed to an image
// are taken from whatever comes next), while an unplug resets it. The lenient mode keeps
// the forgiving parser of earlier versions for tests that need it.
#pragma once

#include "Faults.h"
#include "device/UsbIds.h"
#include "profile/ProfileTypes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace veltramx::sim {

enum class TMode { mdApplication, mdBootloader, mdBridge, mdRestarting };

struct TStep {
    enum TKind { skWrite, skUnplug, skReenumerate, skResume };
    TKind Kind = skWrite;
    int DelayMs = 0;                    // after the previous step
    std::string Bytes;                  // skWrite
    TMode Mode = TMode::mdApplication;  // skReenumerate: the mode it comes back in
};

struct TAdapterConfig {
    std::string FirmwareVersion = "1.2.0";
    std::string BuildTime = "2025-12-09T14:21:08Z";  // ISO 8601, UTC
    bool Vnc2Present = true;
    std::string StateFile;  // raw profile-set image; empty: nothing kept
    // LF alone ends a line, blanks around it and before an argument are allowed, a port
    // close drops a half-received write, and storage counts are padded to eight digits.
    bool Lenient = false;
};

class TAdapter {
public:
    explicit TAdapter(TAdapterConfig config);

    // Loads the state file; a missing file leaves the set as it is.
    void LoadState();
    // Replaces the stored set (an empty image: no set) and saves it.
    void StoreSet(const TBytes& image);
    const TBytes& StoredSet() const { return FSet; }

    std::vector<TStep> Feed(const char* data, size_t size);
    // The port came up (again) in this mode, as after a power cycle: nothing half-read survives.
    void Boot(TMode mode);
    // The host closed its side of the port: a bridge session that has carried loader
    // traffic ends; in the lenient mode half-read input is dropped too.
    void HostClosed();
    // A stalled adapter takes no input (fault stall): what arrives waits until Resume.
    bool Stalled() const { return FStalled; }
    std::vector<TStep> Resume();

    TMode Mode() const { return FMode; }
    std::uint16_t ProductId() const {
        return FMode == TMode::mdBootloader ? usb::BootloaderProductId : usb::ApplicationProductId;
    }
    void SetFirmwareVersion(const std::string& version) { FConfig.FirmwareVersion = version; }
    TFaultSet& Faults() { return FFaults; }
    std::string Status() const;

    std::function<void(const std::string&)> Log;

private:
    enum class TBinary { bnNone, bnProfileSet, bnFirmwareImage };
    struct TCommand {
        std::string Word;  // with its "*", e.g. "*SETLANG"
        std::string Arg;   // the number, or empty
    };

    std::vector<TStep> Process();
    bool TakeLine(std::string& line);
    bool TakeBinary(std::vector<TStep>& steps);
    std::optional<TCommand> ParseCommand(const std::string& line) const;
    std::vector<TStep> HandleLine(const std::string& line);
    std::vector<TStep> HandleApplication(const TCommand& command);
    std::vector<TStep> HandleBootloader(const TCommand& command);
    std::vector<TStep> FinishBinary();
    void ResetParser();
    // Parts of a reply in order (e.g. start token and length, image, end token); faults shape them.
    std::vector<TStep> Reply(const std::string& command, std::vector<std::string> parts);
    std::vector<TStep> Restart(TMode mode);
    std::string SysInfoJson() const;
    std::string NvsInfoLine();
    std::string ProfileSetList() const;
    void StoreWrittenSet(const TBytes& image);
    void DescribeSwitch(int index) const;
    void Note(const std::string& text) const;

    TAdapterConfig FConfig;
    TFaultSet FFaults;
    TMode FMode = TMode::mdApplication;
    TBytes FSet;
    int FLanguage = 0;
    int FActiveProfile = 0;
    std::string FInput;
    TBinary FBinary = TBinary::bnNone;
    size_t FBinaryLength = 0;  // expected payload bytes; 0 until known
    bool FBinaryLengthRead = false;
    TBytes FBinaryData;
    bool FAwaitingEnd = false;                // a written image is complete; its "*END" line is due
    std::optional<size_t> FUnplugAfterBytes;  // fault unplug-write: image bytes before the port vanishes
    bool FStalled = false;
    bool FGone = false;  // unplugged itself; takes nothing until the next boot
    size_t FBridgeBytes = 0;
    std::map<std::string, int> FCommandCounts;  // commands taken, by word without "*"
};

}  // namespace veltramx::sim
