/*
 * Simulates the adapter's firmware for a host talking to it over a serial port. Feed appends host
 * bytes to FInput, and Process either cuts off lines for HandleLine or collects the bytes of a
 * binary write through TakeBinary, stopping when the adapter stalls, unplugs, restarts or runs out
 * of input. HandleLine checks each line against the current mode's command table and passes it to
 * HandleApplication or HandleBootloader. These return TStep lists for the caller to carry out on
 * the port, and Reply lets named faults from FFaults reshape each answer. A profile-set write is
 * stored in FSet, and in the state file if one is set, only after the line that follows it reads
 * "*END".
 */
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

// TakeLine's limit on input that holds no line ending; once it is exceeded, the whole buffer is
// thrown away.
constexpr size_t MaxLineLength = 8192;
constexpr int RestartGraceMs = 50;  // lets the last reply drain before the port drops
// NvsInfoLine reports used as the set size plus StorageOverhead, free as StorageTotal minus used.
// For example, a 0x600-byte set gives used 0x700, free 0x3900, total 0x4000.
constexpr std::uint32_t StorageTotal = 0x4000;
constexpr std::uint32_t StorageOverhead = 0x100;

struct TVersion {
    int Maj = 0, Min = 0, Pat = 0;
};

// sscanf stops at the first field that does not match, and any fields it did not read stay 0, so
// "1.2" gives 1, 2, 0 and a text with no leading number gives 0, 0, 0.
TVersion ParseVersion(const std::string& text) {
    TVersion v;
    std::sscanf(text.c_str(), "%d.%d.%d", &v.Maj, &v.Min, &v.Pat);
    return v;
}

// YYYYMMDDhhmm from an ISO time such as 2025-12-09T14:21:08Z.
std::string BuildStamp(const std::string& isoTime) {
    // Collects every digit in order, so a full time with seconds yields fourteen digits and substr
    // drops the last two; an input with fewer than twelve digits returns all of them.
    std::string digits;
    for (char c : isoTime)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    return digits.substr(0, 12);
}

// Low byte first, and only the low 16 bits are kept: 300 (0x12C) becomes the bytes 0x2C, 0x01.
std::string LittleEndian16(size_t value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

// Removes whitespace from both ends; text that is all blanks gives an empty string.
std::string Trim(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// The whole text must be consumed, so "12x" or "" gives fallback, and stoi throwing for a value
// outside the int range gives fallback too.
int ParseInt(const std::string& text, int fallback = -1) {
    try {
        size_t used = 0;
        const int value = std::stoi(text, &used);
        return used == text.size() ? value : fallback;
    } catch (...) {
        return fallback;
    }
}

// Maps a switch type to a label by its position in names; any value past the table's end gives
// "unknown".
const char* SwitchTypeName(TSwitchType type) {
    static const char* const names[] = {"none",           "key combination", "key sequence",   "consumer key",
                                        "mouse move",     "mouse button",    "mouse wheel",    "gamepad move",
                                        "gamepad button", "hat switch",      "profile change", "tremor filter"};
    const auto index = static_cast<size_t>(type);
    return index < std::size(names) ? names[index] : "unknown";
}

}  // namespace

TAdapter::TAdapter(TAdapterConfig config) : FConfig(std::move(config)) {}

// With no Log function set, notes are silently dropped.
void TAdapter::Note(const std::string& text) const {
    if (Log) Log(text);
}

// No configured path or a file that cannot be opened keeps the current set; otherwise the whole
// file, even an empty one, replaces it.
void TAdapter::LoadState() {
    if (FConfig.StateFile.empty()) return;
    std::ifstream in(FConfig.StateFile, std::ios::binary);
    if (!in) return;
    FSet.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The in-memory set and the active profile change before any file work, so a failed write still
// leaves FSet replaced.
void TAdapter::StoreSet(const TBytes& image) {
    FSet = image;
    FActiveProfile = 0;
    if (FConfig.StateFile.empty()) return;
    // Written beside and renamed, so a crash never leaves half a set behind.
    const std::string temporary = FConfig.StateFile + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(FSet.data()), static_cast<std::streamsize>(FSet.size()));
        // On failure the old state file is left untouched, and so is whatever was written to the
        // temporary.
        if (!out) {
            Note("cannot write state file " + temporary);
            return;
        }
    }
    std::error_code error;
    // The error_code overload keeps a failed rename from throwing; it is only noted.
    std::filesystem::rename(temporary, FConfig.StateFile, error);
    if (error) Note("cannot replace state file " + FConfig.StateFile + ": " + error.message());
}

// Drops buffered input, any half-read binary write, a pending "*END" and the unplug-write limit;
// the stall and gone flags are left to Boot.
void TAdapter::ResetParser() {
    FInput.clear();
    FBinary = TBinary::bnNone;
    FBinaryLengthRead = false;
    FBinaryData.clear();
    FAwaitingEnd = false;
    FUnplugAfterBytes.reset();
}

// Clears stall and unplug on top of the parser state; the stored set, language, active profile and
// command counts survive.
void TAdapter::Boot(TMode mode) {
    FMode = mode;
    ResetParser();
    FStalled = false;
    FGone = false;
}

void TAdapter::HostClosed() {
    if (FConfig.Lenient) ResetParser();
    // The configurator closes the port before its flashing tool opens it, so
    // only a close after loader traffic ends the session.
    if (FMode == TMode::mdBridge && FBridgeBytes > 0) {
        Note("bridge closed after " + std::to_string(FBridgeBytes) + " bytes; back to the application");
        FMode = TMode::mdApplication;
    }
}

std::vector<TStep> TAdapter::Feed(const char* data, size_t size) {
    // Bytes arriving while restarting or unplugged are discarded, not buffered; bytes arriving
    // while stalled are buffered and wait for Resume.
    if (FMode == TMode::mdRestarting || FGone) return {};
    // Bridge traffic is counted before parsing, so HostClosed can tell that the loader was used.
    if (FMode == TMode::mdBridge) FBridgeBytes += size;
    FInput.append(data, size);
    return Process();
}

std::vector<TStep> TAdapter::Resume() {
    // Does nothing unless a stall fault is active; otherwise it parses whatever was buffered
    // meanwhile.
    if (!FStalled) return {};
    FStalled = false;
    Note("taking input again");
    return Process();
}

std::vector<TStep> TAdapter::Process() {
    std::vector<TStep> steps;
    // Runs until the input holds no complete line or binary payload, or until a handler stalls,
    // unplugs or restarts the adapter.
    while (!FStalled && !FGone && FMode != TMode::mdRestarting) {
        std::vector<TStep> more;
        if (FBinary != TBinary::bnNone) {
            // A false return can still carry an unplug step, so it is kept before stopping.
            if (!TakeBinary(more)) {
                steps.insert(steps.end(), more.begin(), more.end());
                break;
            }
        } else {
            std::string line;
            if (!TakeLine(line)) break;
            // Blank lines are skipped without a note or a reply.
            if (!line.empty()) more = HandleLine(line);
        }
        steps.insert(steps.end(), more.begin(), more.end());
    }
    return steps;
}

bool TAdapter::TakeLine(std::string& line) {
    // In strict mode a lone LF does not end a line, so "*D\n" waits for a CR LF that may never
    // come.
    const std::string end = FConfig.Lenient ? "\n" : "\r\n";
    const size_t at = FInput.find(end);
    if (at == std::string::npos) {
        // Checked only when no ending is found; the drop also discards any partial command at the
        // end of the buffer.
        if (FInput.size() > MaxLineLength) {
            Note("line too long: dropped");
            FInput.clear();
        }
        return false;
    }
    line = FInput.substr(0, at);
    FInput.erase(0, at + end.size());
    if (FConfig.Lenient) line = Trim(line);
    return true;
}

// Takes the length and image bytes of a binary write; false while more are needed.
bool TAdapter::TakeBinary(std::vector<TStep>& steps) {
    if (!FBinaryLengthRead) {
        if (FInput.size() < 2) return false;
        // Two little-endian bytes: 0x2C 0x01 means 300 image bytes. Firmware uploads set
        // FBinaryLengthRead beforehand, so they skip this step.
        FBinaryLength = static_cast<unsigned char>(FInput[0]) | static_cast<unsigned char>(FInput[1]) << 8;
        FBinaryLengthRead = true;
        FInput.erase(0, 2);
    }
    // Never takes more than the image still needs, so bytes after the image stay in FInput as the
    // next line.
    size_t take = std::min(FInput.size(), FBinaryLength - FBinaryData.size());
    // Caps the bytes taken at the unplug limit: with limit 100, nothing collected and 300 bytes
    // waiting, it takes 100.
    if (FUnplugAfterBytes) take = std::min(take, *FUnplugAfterBytes - std::min(*FUnplugAfterBytes, FBinaryData.size()));
    FBinaryData.insert(FBinaryData.end(), FInput.begin(), FInput.begin() + static_cast<long>(take));
    FInput.erase(0, take);
    // Fires only if the limit is reached before the image is complete; a limit at or past the
    // length lets the write finish normally.
    if (FUnplugAfterBytes && FBinaryData.size() >= *FUnplugAfterBytes && FBinaryData.size() < FBinaryLength) {
        Note("unplugged after " + std::to_string(FBinaryData.size()) + " bytes of the image (fault unplug-write)");
        FGone = true;
        FInput.clear();
        steps.push_back({TStep::skUnplug, 0, {}});
        return false;
    }
    if (FBinaryData.size() < FBinaryLength) return false;
    // Returns true with FinishBinary's steps so Process goes back to reading lines.
    steps = FinishBinary();
    return true;
}

// The adapter's commands and the form of their argument.
std::optional<TAdapter::TCommand> TAdapter::ParseCommand(const std::string& line) const {
    enum class TArg { arNone, arDirect, arAfterBlank };
    static const std::map<std::string, TArg> application = {
        {"*GETPROFSET", TArg::arNone},
        {"*PROFSET", TArg::arNone},
        {"*GETPROFSETLIST", TArg::arNone},
        {"*SYSINFO", TArg::arNone},
        {"*NVSINFO", TArg::arNone},
        {"*D", TArg::arNone},
        {"*APP_RESTART", TArg::arNone},
        {"*APP_FACTORYRESET", TArg::arNone},
        {"*APP_UPDATE", TArg::arNone},
        {"*VNC_UPDATE", TArg::arNone},
        {"*BTN", TArg::arDirect},
        {"*LOAD", TArg::arDirect},
        {"*SW", TArg::arDirect},
        {"*SETLANG", TArg::arAfterBlank},
        {"*SETPROFSET", TArg::arAfterBlank},
    };
    static const std::map<std::string, TArg> bootloader = {
        {"*BL_INFO", TArg::arNone}, {"*BL_UPLOAD", TArg::arAfterBlank}, {"*BL_RESET", TArg::arNone}};

    // The word is an optional leading "*" followed by capitals and underscores: "*LOAD3" splits
    // into "*LOAD" and "3", "*SETLANG 2" into "*SETLANG" and " 2".
    size_t wordEnd = line.rfind('*', 0) == 0 ? 1 : 0;
    while (wordEnd < line.size() && (std::isupper(static_cast<unsigned char>(line[wordEnd])) || line[wordEnd] == '_'))
        ++wordEnd;
    TCommand command{line.substr(0, wordEnd), line.substr(wordEnd)};
    // Lenient parsing accepts any word, known or not; unknown ones reach the handlers' fallback
    // branches.
    if (FConfig.Lenient) {
        command.Arg = Trim(command.Arg);
        return command;
    }
    // Every mode except the bootloader uses the application table; bridge lines never get here.
    const auto& known = FMode == TMode::mdBootloader ? bootloader : application;
    const auto form = known.find(command.Word);
    if (form == known.end()) return std::nullopt;
    if (form->second == TArg::arAfterBlank) {
        // Exactly one blank must separate word and argument; it is removed here, so "*SETLANG2"
        // fails.
        if (command.Arg.rfind(' ', 0) != 0) return std::nullopt;
        command.Arg.erase(0, 1);
    }
    // At most nine digits, so ParseInt on the argument cannot overflow an int.
    const bool digits = !command.Arg.empty() && command.Arg.size() <= 9 &&
                        std::all_of(command.Arg.begin(), command.Arg.end(),
                                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    // Commands without an argument must end at the word; the others need the digits: "*LOAD 3"
    // fails because " 3" is not all digits.
    if (form->second == TArg::arNone ? !command.Arg.empty() : !digits) return std::nullopt;
    return command;
}

std::vector<TStep> TAdapter::HandleLine(const std::string& line) {
    Note("rx " + line);
    // While bridged, every line gets the same fixed answer without being parsed or counted.
    if (FMode == TMode::mdBridge) return {{TStep::skWrite, 0, "VNC2 OK\r\n"}};
    // "*END" closes a profile-set write; anything else arriving there means
    // the write was broken off, and its set is not stored.
    if (FAwaitingEnd) {
        // The pending write is taken out of FBinaryData whatever this line is, so a later line
        // cannot store it.
        FAwaitingEnd = false;
        TBytes written;
        written.swap(FBinaryData);
        if (line == "*END") {
            StoreWrittenSet(written);
            return {};
        }
        Note("profile-set write without \"*END\": not stored");
        // The line in its place goes with it.
        if (!FConfig.Lenient) return {};
    }
    const std::optional<TCommand> command = ParseCommand(line);
    if (!command) {
        Note("unknown command ignored: " + line);
        // The bootloader reports unknown lines; the application stays silent.
        return FMode == TMode::mdBootloader ? std::vector<TStep>{{TStep::skWrite, 0, "*BL_ERR unknown\r\n"}}
                                            : std::vector<TStep>{};
    }
    // The word without its first character keys both the command counts and the fault lookups.
    const std::string name = command->Word.size() > 1 ? command->Word.substr(1) : command->Word;
    // Counted before handling, so commands that an ignore fault swallows still count.
    ++FCommandCounts[name];
    std::vector<TStep> steps = FMode == TMode::mdBootloader ? HandleBootloader(*command) : HandleApplication(*command);
    if (const auto stall = FFaults.Take("stall", name)) {
        Note("stops taking input after " + command->Word + " (fault stall)");
        FStalled = true;
        // A positive fault value schedules its own resume after that many milliseconds; otherwise
        // input waits for an outside call to Resume.
        if (stall->Value > 0) steps.push_back({TStep::skResume, stall->Value, {}});
    }
    return steps;
}

std::vector<TStep> TAdapter::FinishBinary() {
    const TBinary kind = FBinary;
    // The binary state is cleared first, so the next bytes are read as lines again.
    FBinary = TBinary::bnNone;
    FBinaryLengthRead = false;
    FUnplugAfterBytes.reset();
    if (kind == TBinary::bnProfileSet) {
        // Kept until its "*END" line arrives.
        if (FBinaryData.empty())
            Note("profile-set write of length 0: ignored");
        else
            FAwaitingEnd = true;
        return {};
    }
    TBytes image;
    image.swap(FBinaryData);
    // Only the first 80 bytes are looked at, fewer for a shorter image, and only up to the first
    // newline.
    const std::string header(image.begin(), image.begin() + static_cast<long>(std::min<size_t>(image.size(), 80)));
    std::istringstream first(header.substr(0, header.find('\n')));
    std::string magic, version, buildTime;
    // A first line of the form "VMXFW version [build time]" updates the reported version and, if
    // given, the build time; any other image leaves both unchanged.
    if (first >> magic >> version && magic == "VMXFW") {
        FConfig.FirmwareVersion = version;
        if (first >> buildTime) FConfig.BuildTime = buildTime;
    }
    Note("bootloader: image of " + std::to_string(image.size()) + " bytes stored, version " + FConfig.FirmwareVersion);
    return {{TStep::skWrite, 0, "*BL_OK " + std::to_string(image.size()) + "\r\n"}};
}

void TAdapter::StoreWrittenSet(const TBytes& image) {
    TProfileSet set{};
    // An image that FromBlob rejects leaves the stored set and active profile unchanged.
    if (!set.FromBlob(image)) {
        Note("profile-set write rejected: not a valid image");
        return;
    }
    if (FFaults.Take("store-different", "PROFSET")) {
        // Swaps the name's first character between X and Y, so a read-back differs from what was
        // written.
        set.Name[0] = set.Name[0] == 'X' ? 'Y' : 'X';
        StoreSet(set.ToBlob());
        Note("profile set stored with a changed name (fault store-different)");
        return;
    }
    if (const auto extra = FFaults.Take("store-extra", "PROFSET")) {
        TBytes padded = image;
        // Appends Value zero bytes after the written image.
        padded.resize(image.size() + static_cast<size_t>(extra->Value), 0);
        StoreSet(padded);
        Note("profile set stored with " + std::to_string(extra->Value) + " bytes more (fault store-extra)");
        return;
    }
    StoreSet(image);
    Note("profile set stored: " + std::to_string(image.size()) + " bytes");
}

std::vector<TStep> TAdapter::HandleApplication(const TCommand& command) {
    const std::string& word = command.Word;
    const std::string& arg = command.Arg;
    const std::string name = word.substr(1);
    // The ignore fault drops the command before any effect or reply.
    if (FFaults.Take("ignore", name)) {
        Note("command ignored (fault ignore): " + word + arg);
        return {};
    }
    if (word == "*GETPROFSETLIST") return Reply(name, {"*PROFSETLIST\r\n", ProfileSetList(), "*END\r\n"});
    if (word == "*GETPROFSET") {
        if (const auto bad = FFaults.Take("bad-length", name)) {
            const auto length = static_cast<size_t>(bad->Value);
            // bad-length announces Value bytes and sends that many filler bytes in place of the
            // stored set.
            return Reply(name, {"*PROFSET" + LittleEndian16(length), std::string(length, '\xAA'), "*END"});
        }
        // "*PROFSET" plus the two-byte length, the raw set, then "*END", with no CR LF anywhere in
        // this reply.
        return Reply(name, {"*PROFSET" + LittleEndian16(FSet.size()), std::string(FSet.begin(), FSet.end()), "*END"});
    }
    if (word == "*PROFSET") {
        // The next two bytes are read as the image length, then the image itself.
        FBinary = TBinary::bnProfileSet;
        FBinaryLengthRead = false;
        FBinaryData.clear();
        if (const auto unplug = FFaults.Take("unplug-write", name))
            FUnplugAfterBytes = static_cast<size_t>(unplug->Value);
        return {};
    }
    if (word == "*SYSINFO") {
        // bad-json sends JSON cut off after its first key.
        const std::string json = FFaults.Take("bad-json", name) ? "{\"nrfcpu\": {\"app_version\": " : SysInfoJson();
        return Reply(name, {"*SYSINFO\r\n", json + "\r\n", "*END\r\n"});
    }
    // Empty first and last parts keep Reply's part layout; empty writes are skipped and their
    // delays carried forward.
    if (word == "*NVSINFO") return Reply(name, {"", NvsInfoLine(), ""});
    if (word == "*D")
        return Reply(name, {"", "Veltra MX (veltramx-sim) firmware " + FConfig.FirmwareVersion + "\r\n", ""});
    if (word == "*SETLANG") {
        // A text that is not a number keeps the current language.
        FLanguage = ParseInt(arg, FLanguage);
        Note("language set to " + std::to_string(FLanguage));
        return {};
    }
    if (word == "*SETPROFSET") {
        // A failed parse gives -1, which FindFactorySet does not match.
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
        // A set that fails FromBlob, such as the empty one after a factory reset, counts as 0
        // profiles, so the active profile stays.
        const int count = set.FromBlob(FSet) ? set.ProfileCount : 0;
        // UP steps back with wraparound: with 3 profiles and profile 0 active, (0 + 3 - 1) % 3 =
        // 2. OK (index 0) changes nothing.
        if (count > 0 && index == 1) FActiveProfile = (FActiveProfile + count - 1) % count;
        if (count > 0 && index == 2) FActiveProfile = (FActiveProfile + 1) % count;
        Note(std::string("front button ") + buttons[index] + ", active profile " + std::to_string(FActiveProfile));
        return {};
    }
    if (word == "*LOAD") {
        const int index = ParseInt(arg);
        TProfileSet set{};
        // An index outside the set's profiles keeps the current one.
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
        // The empty set is also written to the state file, if there is one, before the restart.
        StoreSet({});
        Note("factory reset: profile set erased");
        return Restart(TMode::mdApplication);
    }
    if (word == "*APP_UPDATE") return Restart(TMode::mdBootloader);
    if (word == "*VNC_UPDATE") {
        FMode = TMode::mdBridge;
        // From here on every line gets the bridge's fixed reply until HostClosed ends the session.
        FBridgeBytes = 0;
        Note("bridge to the VNC2 loader open");
        return {};
    }
    // Reached only in lenient mode, since the strict table lets through only words handled above.
    Note("unknown command ignored: " + word + arg);
    return {};
}

std::vector<TStep> TAdapter::HandleBootloader(const TCommand& command) {
    const std::string& word = command.Word;
    if (word == "*BL_INFO") return {{TStep::skWrite, 0, "*BL_INFO version=" + FConfig.FirmwareVersion + "\r\n"}};
    if (word == "*BL_UPLOAD") {
        const int length = ParseInt(command.Arg);
        // Accepts 1 to 0xFFFF * 16 (1048560) bytes; the image follows with no length prefix,
        // because FBinaryLengthRead is already set.
        if (length <= 0 || length > 0xFFFF * 16) return {{TStep::skWrite, 0, "*BL_ERR length\r\n"}};
        FBinary = TBinary::bnFirmwareImage;
        FBinaryLength = static_cast<size_t>(length);
        FBinaryLengthRead = true;
        FBinaryData.clear();
        return {};
    }
    if (word == "*BL_RESET") return Restart(TMode::mdApplication);
    // Reached only for lenient words outside the bootloader table.
    return {{TStep::skWrite, 0, "*BL_ERR unknown\r\n"}};
}

std::vector<TStep> TAdapter::Restart(TMode mode) {
    // Feed takes nothing in this mode until Boot sets a new one; the step asks the port to come
    // back in mode after RestartGraceMs.
    FMode = TMode::mdRestarting;
    FInput.clear();
    TStep step;
    step.Kind = TStep::skReenumerate;
    step.DelayMs = RestartGraceMs;
    step.Mode = mode;
    return {step};
}

std::vector<TStep> TAdapter::Reply(const std::string& command, std::vector<std::string> parts) {
    // Faults are applied in a fixed order; silence drops the reply before any other fault is
    // taken.
    if (FFaults.Take("silence", command)) return {};
    if (FFaults.Take("wrong-end", command)) {
        const size_t at = parts.back().find("*END");
        // Only the first "*END" in the last part becomes "*ENX".
        if (at != std::string::npos) parts.back().replace(at, 4, "*ENX");
    }
    // Needs a start, a body and an end: the body parts are joined and cut to half, and the end
    // part is dropped, so a 100-byte body leaves the start and 50 bytes.
    if (FFaults.Take("truncate", command) && parts.size() > 2) {
        std::string body;
        for (size_t i = 1; i + 1 < parts.size(); ++i) body += parts[i];
        body.resize(body.size() / 2);
        parts = {parts.front(), body};
    }
    std::string prefix;
    if (const auto garbage = FFaults.Take("garbage", command)) {
        static const std::string pattern = "stray#bytes~";
        // Cycles through the pattern for Value characters: 14 gives "stray#bytes~st".
        for (int i = 0; i < garbage->Value; ++i) prefix += pattern[static_cast<size_t>(i) % pattern.size()];
    }
    const auto slow = FFaults.Take("slow", command);
    const auto split = FFaults.Take("split", command);
    const auto unplug = FFaults.Take("unplug", command);
    const auto gap = FFaults.Take("gap", command);
    // Measured on the first part before the prefix is added, up to 4 bytes, plus the prefix
    // length: 3 garbage bytes before "*PROFSET" split after 7 bytes.
    const size_t splitAt = prefix.size() + std::min<size_t>(parts.front().size(), 4);
    parts.front().insert(0, prefix);

    std::string whole;
    for (const std::string& part : parts) whole += part;
    if (unplug) {
        // The unplug fault sends only the first half of the whole reply, then unplugs after Value
        // milliseconds.
        return {{TStep::skWrite, slow ? slow->Value : 0, whole.substr(0, whole.size() / 2)},
                {TStep::skUnplug, unplug->Value, {}}};
    }
    // Each write with the delay before it.
    std::vector<std::pair<int, std::string>> writes;
    if (gap) {
        // With gap, each part is its own write, and every write after the first waits Value
        // milliseconds.
        for (const std::string& part : parts) writes.push_back({writes.empty() ? 0 : gap->Value, part});
    } else {
        writes.push_back({0, whole});
    }
    if (slow) writes.front().first = slow->Value;
    // Only the first write is split, and only if it is longer than splitAt; the rest follows after
    // Value milliseconds.
    if (split && splitAt < writes.front().second.size()) {
        std::string rest = writes.front().second.substr(splitAt);
        writes.front().second.resize(splitAt);
        writes.insert(writes.begin() + 1, {split->Value, rest});
    }
    std::vector<TStep> steps;
    int carried = 0;  // the delay of an empty write passes to the next one
    for (const auto& [delay, bytes] : writes) {
        carried += delay;
        if (bytes.empty()) continue;
        steps.push_back({TStep::skWrite, carried, bytes});
        carried = 0;
    }
    return steps;
}

std::string TAdapter::SysInfoJson() const {
    const TVersion v = ParseVersion(FConfig.FirmwareVersion);
    // ordered_json keeps the keys in the order written here; the vnc2 version numbers are 0 when
    // no VNC2 is present.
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
        // The nvs-error fault replaces the counts with E followed by Value in hex.
        std::snprintf(line, sizeof line, "*NVSINFO E%X\r\n", static_cast<unsigned>(error->Value));
        return line;
    }
    // Unpadded, as the adapter prints it: a used count may well begin with the digit E.
    const std::uint32_t used = static_cast<std::uint32_t>(FSet.size()) + StorageOverhead;
    // With an empty set, used is 0x100, so strict mode prints "*NVSINFO 100,3F00,4000".
    const char* format = FConfig.Lenient ? "*NVSINFO %08X,%08X,%08X\r\n" : "*NVSINFO %X,%X,%X\r\n";
    std::snprintf(line, sizeof line, format, used, StorageTotal - used, StorageTotal);
    return line;
}

std::string TAdapter::ProfileSetList() const {
    std::string text;
    // One "ID=n;NAME=..." line per factory set, in list order; each name is sent as its bytes are
    // stored.
    for (const TFactorySet& set : FactorySets()) text += "ID=" + std::to_string(set.Id) + ";NAME=" + set.Name + "\r\n";
    return text;
}

void TAdapter::DescribeSwitch(int index) const {
    TProfileSet set{};
    // Only notes what the switch does: an index out of range, a set that does not parse or an
    // active profile past the set's end gives "nothing to do".
    if (index < 0 || index >= SwitchCount || !set.FromBlob(FSet) || FActiveProfile >= set.ProfileCount) {
        Note("switch " + std::to_string(index) + ": nothing to do");
        return;
    }
    const TSwitchConfig config = set.Profiles[FActiveProfile].SwitchConfigs[index];
    // Switches are labelled from 1, and only the short-press type is reported.
    Note("switch SW" + std::to_string(index + 1) + " of profile " + std::to_string(FActiveProfile) + ": " +
         SwitchTypeName(config.ShortPress.SwitchType));
}

std::string TAdapter::Status() const {
    // Indexed by FMode, so this order must follow TMode's declaration.
    static const char* const modes[] = {"application", "bootloader", "bridge", "restarting"};
    char product[8];
    std::snprintf(product, sizeof product, "%04x", ProductId());
    std::string counts;
    // The counts come out in std::map key order, so they are sorted by name, not by arrival.
    for (const auto& [name, count] : FCommandCounts)
        counts += (counts.empty() ? "" : ",") + name + ":" + std::to_string(count);
    if (counts.empty()) counts = "none";
    return std::string("mode=") + modes[static_cast<int>(FMode)] + " product=" + product +
           " firmware=" + FConfig.FirmwareVersion + " set=" + std::to_string(FSet.size()) +
           " language=" + std::to_string(FLanguage) + " profile=" + std::to_string(FActiveProfile) +
           " commands=" + counts + " faults=" + FFaults.Describe();
}

}  // namespace veltramx::sim
