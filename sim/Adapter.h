// The adapter's firmware as the configurator sees it: it reads command lines
// (and the binary profile-set write) and answers in the device's forms.
// It knows nothing of pseudo-terminals: it returns the steps the port should
// take (write bytes, vanish, come back), each after a delay.
#pragma once

#include "Faults.h"
#include "device/UsbIds.h"
#include "profile/ProfileTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace veltramx::sim {

enum class TMode { mdApplication, mdBootloader, mdBridge, mdRestarting };

struct TStep {
    enum TKind { skWrite, skUnplug, skReenumerate };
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
    // The port came up (again) in this mode.
    void Boot(TMode mode);
    // The host closed its side of the port: half-read input is dropped, and a
    // bridge session that has carried loader traffic ends.
    void HostClosed();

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

    std::vector<TStep> HandleLine(const std::string& line);
    std::vector<TStep> HandleApplication(const std::string& word, const std::string& arg, const std::string& line);
    std::vector<TStep> HandleBootloader(const std::string& word, const std::string& arg);
    std::vector<TStep> FinishBinary();
    std::vector<TStep> Reply(const std::string& command, std::string start, std::string body, std::string end);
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
    size_t FBridgeBytes = 0;
};

}  // namespace veltramx::sim
