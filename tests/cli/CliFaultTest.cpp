// Every fault of the virtual adapter against the command line's three kinds of exchange
// (read, write, system information): what the user is told, the exit code, and the
// profile set the adapter holds afterwards.
#include "cli/CliDeviceFixture.h"
#include "device/SerialPortHelper.h"

using namespace veltramx;
using veltramx::test::TResult;

namespace {

// The adapter's set afterwards: the one it started with, the one written, or neither.
enum class THeld { hdOld, hdNew, hdOther };

// One row of the table: the fault to start with, the command run, the expected exit code and text,
// and which set the adapter holds afterwards.
struct TFaultCase {
    const char* Fault;  // a fault spec for the simulator, or "" for none
    const char* Command;
    int Code;
    const char* Says;  // part of the error line, or of the output on success
    THeld Held;
};

// Messages shared by several rows.
constexpr const char* NotReadBack =
    "the set was sent but could not be read back: the adapter probably holds the new set";
constexpr const char* CutShort = "the write was cut short: unplug the adapter and plug it in again before the next try";
constexpr const char* NoSysInfo = "no valid answer to the system information request";
constexpr const char* Disconnected = "the adapter was disconnected";

using enum THeld;
// Rows are grouped by command; RunCases runs the rows whose command matches, each on a fresh
// adapter.
const TFaultCase Cases[] = {
    {"", "read", 0, "Profile 1", hdOld},
    {"silence@GETPROFSET", "read", 1, "no answer to the profile-set request", hdOld},
    {"garbage@GETPROFSET=300", "read", 0, "Profile 1", hdOld},
    {"split@GETPROFSET", "read", 0, "Profile 1", hdOld},
    {"gap@GETPROFSET=20", "read", 0, "Profile 1", hdOld},
    {"gap@GETPROFSET=3000", "read", 1, "Profile-set data could not be read.", hdOld},
    {"truncate@GETPROFSET", "read", 1, "could not be read.", hdOld},
    {"wrong-end@GETPROFSET", "read", 1, "Unexpected end token (expected \"*END\").", hdOld},
    {"bad-length@GETPROFSET", "read", 1, "Invalid profile-set length: 4097", hdOld},
    {"unplug@GETPROFSET", "read", 1, Disconnected, hdOld},
    {"silence@SYSINFO", "read", 1, NoSysInfo, hdOld},
    {"bad-json", "read", 1, NoSysInfo, hdOld},
    {"stall@SYSINFO", "read", 1, "no answer to the profile-set request", hdOld},
    {"unplug-write", "read", 0, "Profile 1", hdOld},

    {"", "write", 0, "read back and verified", hdNew},
    {"silence@SYSINFO", "write", 1, "nothing was sent: no valid answer to the system information request", hdOld},
    {"silence@NVSINFO", "write", 1, "nothing was sent: the adapter does not answer", hdOld},
    {"unplug-write", "write", 1, CutShort, hdOld},
    {"unplug-write=0", "write", 1, CutShort, hdOld},
    // The adapter never took the bytes; the host cannot tell that from a lost answer.
    {"stall@PROFSET", "write", 1, NotReadBack, hdOld},
    {"silence@GETPROFSET", "write", 1, NotReadBack, hdNew},
    {"truncate@GETPROFSET", "write", 1, NotReadBack, hdNew},
    {"gap@GETPROFSET=3000", "write", 1, NotReadBack, hdNew},
    {"bad-length@GETPROFSET", "write", 1, NotReadBack, hdNew},
    {"unplug@GETPROFSET", "write", 1, NotReadBack, hdNew},
    {"store-different", "write", 1, "verify failed: the adapter holds a different profile set", hdOther},
    {"store-extra", "write", 1, "verify failed: the adapter holds a different profile set", hdOther},

    {"", "info", 0, "Main System", hdOld},
    {"silence@SYSINFO", "info", 1, NoSysInfo, hdOld},
    {"bad-json", "info", 1, NoSysInfo, hdOld},
    {"gap@SYSINFO=3000", "info", 1, NoSysInfo, hdOld},
    {"unplug@SYSINFO", "info", 1, Disconnected, hdOld},
    {"silence@NVSINFO", "info", 0, "Storage error -3", hdOld},
    {"nvs-error@NVSINFO=26", "info", 0, "Storage error 26", hdOld},
    {"unplug@NVSINFO", "info", 1, Disconnected, hdOld},
};

class CliFault : public test::TCliDevice {
protected:
    // A fresh adapter holding factory set 1, and a file with another set to write.
    void StartWith(const QString& fault) {
        // The old simulator is ended and its state file removed, so every case starts from factory
        // set 1; Held reads that file.
        FSim.reset();
        std::filesystem::remove(FState.File("adapter.set"));
        QStringList arguments{"--set", "1", "--state", QString::fromStdString(FState.File("adapter.set").string())};
        // An empty fault string starts the simulator without a fault.
        if (!fault.isEmpty()) arguments << "--fault" << fault;
        StartSim(arguments);
        // The set as stored at start is the baseline for hdOld.
        FOld = Held();
        TProfileSet set{};
        ASSERT_TRUE(set.FromBlob(FOld));
        // Changing the first name byte makes the written set differ from the held one, so hdNew
        // and hdOld can be told apart.
        set.Name[0] = 'Q';
        FNew = set.ToBlob();
        FFile = Write("new.bin", std::string(FNew.begin(), FNew.end()));
    }

    TBytes Held() const {
        const std::string bytes = test::ReadFile(FState.File("adapter.set"));
        return TBytes(bytes.begin(), bytes.end());
    }

    void RunCases(const std::string& command) {
        for (const TFaultCase& c : Cases) {
            if (c.Command != command) continue;
            SCOPED_TRACE(command + " with fault \"" + c.Fault + "\"");
            StartWith(c.Fault);
            // Only write takes the prepared file; the other commands run bare.
            const TResult r = Run(command == "write" ? QStringList{"write", FFile} : QStringList{c.Command});
            EXPECT_EQ(r.Code, c.Code) << r.Err;
            // On success the expected text is searched in standard output, on failure in standard
            // error.
            EXPECT_NE((r.Code == 0 ? r.Out : r.Err).find(c.Says), std::string::npos) << r.Out << r.Err;
            const TBytes held = Held();
            // The held bytes are classed as the starting set, the written set, or something else.
            EXPECT_EQ(held == FOld ? hdOld : held == FNew ? hdNew : hdOther, c.Held);
        }
    }

    // A folder of its own for the simulator's state file, apart from the test files.
    test::TempDir FState;
    TBytes FOld, FNew;
    QString FFile;
};

TEST_F(CliFault, Read) { RunCases("read"); }

TEST_F(CliFault, Write) { RunCases("write"); }

TEST_F(CliFault, SystemInformation) { RunCases("info"); }

// After the cut-short write, the test waits for the port to vanish, plugs the adapter back and
// waits for the port before the next write, which must verify.
TEST_F(CliFault, WriteCutShortThenTheAdvisedReplugLeavesTheAdapterInSync) {
    StartWith("unplug-write#1");
    const TResult cut = Run({"write", FFile});
    EXPECT_NE(cut.Err.find(CutShort), std::string::npos) << cut.Err;
    ASSERT_TRUE(FSim->WaitGone());
    ASSERT_TRUE(FSim->Control("plug"));
    ASSERT_FALSE(FSim->WaitForPort().isEmpty());
    EXPECT_NE(Ok({"write", FFile}).Out.find("read back and verified"), std::string::npos);
    EXPECT_EQ(Held(), FNew);
}

TEST_F(CliFault, AdapterStillTakingABrokenWriteGetsNothingUntilReplugged) {
    StartWith("");
    // A writer killed halfway leaves the adapter owed the rest of an image.
    TSerialPortHelper port;
    port.SetPortName(FSim->PortPath());
    ASSERT_TRUE(port.OpenPort());
    // The command line, then the length as two bytes low byte first, then half the blob; a
    // 1000-byte blob gives 0xE8, 0x03 and 500 bytes.
    QByteArray half("*PROFSET\r\n");
    half += static_cast<char>(FNew.size() & 0xFF);
    half += static_cast<char>(FNew.size() >> 8);
    half += QByteArray(reinterpret_cast<const char*>(FNew.data()), static_cast<qsizetype>(FNew.size() / 2));
    ASSERT_EQ(port.WriteBinaryData(half), half.size());
    // The port is closed only after the simulator has counted the command, so it is left waiting
    // for the rest of the image.
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return FSim->Received("PROFSET") == 1; }));
    port.ClosePort();

    // While the adapter still waits for the missing half, the tool sends nothing and the held set
    // stays the old one.
    const TResult swallowed = Run({"write", FFile});
    EXPECT_EQ(swallowed.Code, 1);
    EXPECT_NE(swallowed.Err.find("nothing was sent"), std::string::npos) << swallowed.Err;
    EXPECT_EQ(Held(), FOld);

    // Unplugging and plugging again drops the half-taken image; the next write then stores the new
    // set.
    ASSERT_TRUE(FSim->Control("unplug"));
    ASSERT_TRUE(FSim->Control("plug"));
    ASSERT_FALSE(FSim->WaitForPort().isEmpty());
    Ok({"write", FFile});
    EXPECT_EQ(Held(), FNew);
}

}  // namespace
