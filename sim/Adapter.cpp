#include "Adapter.h"

#include "FactorySets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace veltramx::sim {
namespace {

constexpr size_t MaxLineLength = 8192;
constexpr int RestartGraceMs = 50;  // lets the last reply drain before the port drops
constexpr std::uint32_t StorageTotal = 0x4000;
constexpr std::uint32_t StorageOverhead = 0x100;

struct TVersion {
    int Maj = 0, Min = 0, Pat = 0;
};

TVersion ParseVersion(const std::string& text) {
    TVersion v;
    std::sscanf(text.c_str(), "%d.%d.%d", &v.Maj, &v.Min, &v.Pat);
    return v;
}

// YYYYMMDDhhmm from an ISO time such as 2025-12-09T14:21:08Z.
std::string BuildStamp(const std::string& isoTime) {
    std::string digits;
    for (char c : isoTime)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    return digits.substr(0, 12);
}

std::string LittleEndian16(size_t value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

std::string Trim(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

int ParseInt(const std::string& text, int fallback = -1) {
    try {
        size_t used = 0;
        const int value = std::stoi(text, &used);
        return used == text.size() ? value : fallback;
    } catch (...) {
        return fallback;
    }
}

const char* SwitchTypeName(TSwitchType type) {
    static const char* const names[] = {"none",           "key combination", "key sequence",   "consumer key",
                                        "mouse move",     "mouse button",    "mouse wheel",    "gamepad move",
                                        "gamepad button", "hat switch",      "profile change", "tremor filter"};
    const auto index = static_cast<size_t>(type);
    return index < std::size(names) ? names[index] : "unknown";
}

}  // namespace

TAdapter::TAdapter(TAdapterConfig config) : FConfig(std::move(config)) {}

void TAdapter::Note(const std::string& text) const {
    if (Log) Log(text);
}

void TAdapter::LoadState() {
    if (FConfig.StateFile.empty()) return;
    std::ifstream in(FConfig.StateFile, std::ios::binary);
    if (!in) return;
    FSet.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void TAdapter::StoreSet(const TBytes& image) {
    FSet = image;
    FActiveProfile = 0;
    if (FConfig.StateFile.empty()) return;
    // Written beside and renamed, so a crash never leaves half a set behind.
    const std::string temporary = FConfig.StateFile + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(FSet.data()), static_cast<std::streamsize>(FSet.size()));
        if (!out) {
            Note("cannot write state file " + temporary);
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, FConfig.StateFile, error);
    if (error) Note("cannot replace state file " + FConfig.StateFile + ": " + error.message());
}

void TAdapter::Boot(TMode mode) {
    FMode = mode;
    FInput.clear();
    FBinary = TBinary::bnNone;
    FBinaryData.clear();
}

void TAdapter::HostClosed() {
    FInput.clear();
    FBinary = TBinary::bnNone;
    FBinaryData.clear();
    // The configurator closes the port before its flashing tool opens it, so
    // only a close after loader traffic ends the session.
    if (FMode == TMode::mdBridge && FBridgeBytes > 0) {
        Note("bridge closed after " + std::to_string(FBridgeBytes) + " bytes; back to the application");
        FMode = TMode::mdApplication;
    }
}

std::vector<TStep> TAdapter::Feed(const char* data, size_t size) {
    std::vector<TStep> steps;
    if (FMode == TMode::mdRestarting) return steps;
    if (FMode == TMode::mdBridge) FBridgeBytes += size;
    FInput.append(data, size);
    for (;;) {
        if (FBinary != TBinary::bnNone) {
            if (!FBinaryLengthRead) {
                if (FInput.size() < 2) break;
                FBinaryLength = static_cast<unsigned char>(FInput[0]) | static_cast<unsigned char>(FInput[1]) << 8;
                FBinaryLengthRead = true;
                FInput.erase(0, 2);
            }
            const size_t take = std::min(FInput.size(), FBinaryLength - FBinaryData.size());
            FBinaryData.insert(FBinaryData.end(), FInput.begin(), FInput.begin() + static_cast<long>(take));
            FInput.erase(0, take);
            if (FBinaryData.size() < FBinaryLength) break;
            auto more = FinishBinary();
            steps.insert(steps.end(), more.begin(), more.end());
            continue;
        }
        const size_t lineEnd = FInput.find('\n');
        if (lineEnd == std::string::npos) {
            if (FInput.size() > MaxLineLength) FInput.clear();
            break;
        }
        const std::string line = Trim(FInput.substr(0, lineEnd));
        FInput.erase(0, lineEnd + 1);
        if (line.empty()) continue;
        auto more = HandleLine(line);
        steps.insert(steps.end(), more.begin(), more.end());
        if (FMode == TMode::mdRestarting) break;
    }
    return steps;
}

std::vector<TStep> TAdapter::HandleLine(const std::string& line) {
    Note("rx " + line);
    if (FMode == TMode::mdBridge) return {{TStep::skWrite, 0, "VNC2 OK\r\n"}};
    // "*END" closes a profile-set write; anything else arriving there means
    // the write was broken off, and its set is not stored.
    if (FBinary == TBinary::bnNone && !FBinaryData.empty()) {
        TBytes written;
        written.swap(FBinaryData);
        if (line == "*END") {
            StoreWrittenSet(written);
            return {};
        }
        Note("profile-set write without \"*END\": not stored");
    }
    size_t wordEnd = line.rfind('*', 0) == 0 ? 1 : 0;
    while (wordEnd < line.size() && (std::isupper(static_cast<unsigned char>(line[wordEnd])) || line[wordEnd] == '_'))
        ++wordEnd;
    const std::string word = line.substr(0, wordEnd);
    const std::string arg = Trim(line.substr(wordEnd));
    return FMode == TMode::mdBootloader ? HandleBootloader(word, arg) : HandleApplication(word, arg, line);
}

std::vector<TStep> TAdapter::FinishBinary() {
    const TBinary kind = FBinary;
    FBinary = TBinary::bnNone;
    FBinaryLengthRead = false;
    if (kind == TBinary::bnProfileSet) {
        // Kept until its "*END" line arrives.
        if (FBinaryData.empty()) Note("profile-set write of length 0: ignored");
        return {};
    }
    TBytes image;
    image.swap(FBinaryData);
    const std::string header(image.begin(), image.begin() + static_cast<long>(std::min<size_t>(image.size(), 80)));
    std::istringstream first(header.substr(0, header.find('\n')));
    std::string magic, version, buildTime;
    if (first >> magic >> version && magic == "VMXFW") {
        FConfig.FirmwareVersion = version;
        if (first >> buildTime) FConfig.BuildTime = buildTime;
    }
    Note("bootloader: image of " + std::to_string(image.size()) + " bytes stored, version " + FConfig.FirmwareVersion);
    return {{TStep::skWrite, 0, "*BL_OK " + std::to_string(image.size()) + "\r\n"}};
}

void TAdapter::StoreWrittenSet(const TBytes& image) {
    TProfileSet set{};
    if (!set.FromBlob(image)) {
        Note("profile-set write rejected: not a valid image");
        return;
    }
    if (FFaults.Take("store-different", "PROFSET")) {
        set.Name[0] = set.Name[0] == 'X' ? 'Y' : 'X';
        StoreSet(set.ToBlob());
        Note("profile set stored with a changed name (fault store-different)");
        return;
    }
    StoreSet(image);
    Note("profile set stored: " + std::to_string(image.size()) + " bytes");
}

std::vector<TStep> TAdapter::HandleApplication(const std::string& word, const std::string& arg,
                                               const std::string& line) {
    const std::string command = word.size() > 1 ? word.substr(1) : word;
    if (FFaults.Take("ignore", command)) {
        Note("command ignored (fault ignore): " + line);
        return {};
    }
    if (word == "*GETPROFSETLIST") return Reply(command, "*PROFSETLIST\r\n", ProfileSetList(), "*END\r\n");
    if (word == "*GETPROFSET") {
        std::string body;
        if (const auto bad = FFaults.Take("bad-length", command)) {
            body =
                LittleEndian16(static_cast<size_t>(bad->Value)) + std::string(static_cast<size_t>(bad->Value), '\xAA');
        } else {
            body = LittleEndian16(FSet.size()) + std::string(FSet.begin(), FSet.end());
        }
        return Reply(command, "*PROFSET", body, "*END");
    }
    if (word == "*PROFSET") {
        FBinary = TBinary::bnProfileSet;
        FBinaryLengthRead = false;
        FBinaryData.clear();
        return {};
    }
    if (word == "*SYSINFO") {
        const std::string json = FFaults.Take("bad-json", command) ? "{\"nrfcpu\": {\"app_version\": " : SysInfoJson();
        return Reply(command, "*SYSINFO\r\n", json + "\r\n", "*END\r\n");
    }
    if (word == "*NVSINFO") return Reply(command, "", NvsInfoLine(), "");
    if (word == "*D")
        return Reply(command, "", "Veltra MX (veltramx-sim) firmware " + FConfig.FirmwareVersion + "\r\n", "");
    if (word == "*SETLANG") {
        FLanguage = ParseInt(arg, FLanguage);
        Note("language set to " + std::to_string(FLanguage));
        return {};
    }
    if (word == "*SETPROFSET") {
        const TFactorySet* factory = FindFactorySet(ParseInt(arg));
        if (!factory) {
            Note("no factory set " + arg);
            return {};
        }
        StoreSet(factory->Set.ToBlob());
        Note("factory set " + std::to_string(factory->Id) + " built: " + factory->Name);
        return {};
    }
    if (word == "*BTN") {
        static const char* const buttons[] = {"OK", "UP", "DN"};
        const int index = ParseInt(arg);
        if (index < 0 || index > 2) return {};
        TProfileSet set{};
        const int count = set.FromBlob(FSet) ? set.ProfileCount : 0;
        if (count > 0 && index == 1) FActiveProfile = (FActiveProfile + count - 1) % count;
        if (count > 0 && index == 2) FActiveProfile = (FActiveProfile + 1) % count;
        Note(std::string("front button ") + buttons[index] + ", active profile " + std::to_string(FActiveProfile));
        return {};
    }
    if (word == "*LOAD") {
        const int index = ParseInt(arg);
        TProfileSet set{};
        if (set.FromBlob(FSet) && index >= 0 && index < set.ProfileCount) FActiveProfile = index;
        Note("active profile " + std::to_string(FActiveProfile));
        return {};
    }
    if (word == "*SW") {
        DescribeSwitch(ParseInt(arg));
        return {};
    }
    if (word == "*APP_RESTART") return Restart(TMode::mdApplication);
    if (word == "*APP_FACTORYRESET") {
        StoreSet({});
        Note("factory reset: profile set erased");
        return Restart(TMode::mdApplication);
    }
    if (word == "*APP_UPDATE") return Restart(TMode::mdBootloader);
    if (word == "*VNC_UPDATE") {
        FMode = TMode::mdBridge;
        FBridgeBytes = 0;
        Note("bridge to the VNC2 loader open");
        return {};
    }
    Note("unknown command ignored: " + line);
    return {};
}

std::vector<TStep> TAdapter::HandleBootloader(const std::string& word, const std::string& arg) {
    if (word == "*BL_INFO") return {{TStep::skWrite, 0, "*BL_INFO version=" + FConfig.FirmwareVersion + "\r\n"}};
    if (word == "*BL_UPLOAD") {
        const int length = ParseInt(arg);
        if (length <= 0 || length > 0xFFFF * 16) return {{TStep::skWrite, 0, "*BL_ERR length\r\n"}};
        FBinary = TBinary::bnFirmwareImage;
        FBinaryLength = static_cast<size_t>(length);
        FBinaryLengthRead = true;
        FBinaryData.clear();
        return {};
    }
    if (word == "*BL_RESET") return Restart(TMode::mdApplication);
    return {{TStep::skWrite, 0, "*BL_ERR unknown\r\n"}};
}

std::vector<TStep> TAdapter::Restart(TMode mode) {
    FMode = TMode::mdRestarting;
    FInput.clear();
    TStep step;
    step.Kind = TStep::skReenumerate;
    step.DelayMs = RestartGraceMs;
    step.Mode = mode;
    return {step};
}

std::vector<TStep> TAdapter::Reply(const std::string& command, std::string start, std::string body, std::string end) {
    if (FFaults.Take("silence", command)) return {};
    if (FFaults.Take("wrong-end", command)) {
        const size_t at = end.find("*END");
        if (at != std::string::npos) end.replace(at, 4, "*ENX");
    }
    if (FFaults.Take("truncate", command)) {
        body.resize(body.size() / 2);
        end.clear();
    }
    std::string prefix;
    if (const auto garbage = FFaults.Take("garbage", command)) {
        static const std::string pattern = "stray#bytes~";
        for (int i = 0; i < garbage->Value; ++i) prefix += pattern[static_cast<size_t>(i) % pattern.size()];
    }
    const auto slow = FFaults.Take("slow", command);
    const auto split = FFaults.Take("split", command);
    const auto unplug = FFaults.Take("unplug", command);

    std::vector<TStep> steps;
    const std::string whole = prefix + start + body + end;
    if (unplug) {
        steps.push_back({TStep::skWrite, slow ? slow->Value : 0, whole.substr(0, whole.size() / 2)});
        steps.push_back({TStep::skUnplug, unplug->Value, {}});
        return steps;
    }
    const size_t cut = split ? prefix.size() + std::min<size_t>(start.size(), 4) : whole.size();
    steps.push_back({TStep::skWrite, slow ? slow->Value : 0, whole.substr(0, cut)});
    if (cut < whole.size()) steps.push_back({TStep::skWrite, split->Value, whole.substr(cut)});
    return steps;
}

std::string TAdapter::SysInfoJson() const {
    const TVersion v = ParseVersion(FConfig.FirmwareVersion);
    const nlohmann::ordered_json doc = {
        {"nrfcpu",
         {{"app_version", FConfig.FirmwareVersion},
          {"app_semver", {{"maj", v.Maj}, {"min", v.Min}, {"pat", v.Pat}}},
          {"build_type", "release"},
          {"build_time", FConfig.BuildTime},
          {"build_stamp", BuildStamp(FConfig.BuildTime)},
          {"mcuboot", "2.1.0"},
          {"profile_format", 2}}},
        {"vnc2",
         {{"present", FConfig.Vnc2Present},
          {"maj", FConfig.Vnc2Present ? 1 : 0},
          {"min", FConfig.Vnc2Present ? 6 : 0}}},
    };
    return doc.dump();
}

std::string TAdapter::NvsInfoLine() {
    char line[64];
    if (const auto error = FFaults.Take("nvs-error", "NVSINFO")) {
        std::snprintf(line, sizeof line, "*NVSINFO E%X\r\n", static_cast<unsigned>(error->Value));
        return line;
    }
    // Eight digits each, so a count never begins with the letter E.
    const std::uint32_t used = static_cast<std::uint32_t>(FSet.size()) + StorageOverhead;
    std::snprintf(line, sizeof line, "*NVSINFO %08X,%08X,%08X\r\n", used, StorageTotal - used, StorageTotal);
    return line;
}

std::string TAdapter::ProfileSetList() const {
    std::string text;
    for (const TFactorySet& set : FactorySets()) text += "ID=" + std::to_string(set.Id) + ";NAME=" + set.Name + "\r\n";
    return text;
}

void TAdapter::DescribeSwitch(int index) const {
    TProfileSet set{};
    if (index < 0 || index >= SwitchCount || !set.FromBlob(FSet) || FActiveProfile >= set.ProfileCount) {
        Note("switch " + std::to_string(index) + ": nothing to do");
        return;
    }
    const TSwitchConfig config = set.Profiles[FActiveProfile].SwitchConfigs[index];
    Note("switch SW" + std::to_string(index + 1) + " of profile " + std::to_string(FActiveProfile) + ": " +
         SwitchTypeName(config.ShortPress.SwitchType));
}

std::string TAdapter::Status() const {
    static const char* const modes[] = {"application", "bootloader", "bridge", "restarting"};
    char product[8];
    std::snprintf(product, sizeof product, "%04x", ProductId());
    return std::string("mode=") + modes[static_cast<int>(FMode)] + " product=" + product +
           " firmware=" + FConfig.FirmwareVersion + " set=" + std::to_string(FSet.size()) +
           " language=" + std::to_string(FLanguage) + " profile=" + std::to_string(FActiveProfile) +
           " faults=" + FFaults.Describe();
}

}  // namespace veltramx::sim
