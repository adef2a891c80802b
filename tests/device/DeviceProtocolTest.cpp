// The command protocol against the virtual adapter over a real pseudo-terminal.
#include "device/DeviceGone.h"
#include "device/DeviceProtocol.h"
#include "device/SerialPortHelper.h"
#include "device/TimeScale.h"
#include "support/QtApp.h"
#include "support/SimProcess.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

using namespace veltramx;
using veltramx::test::TSimProcess;

// Versions compare as (major, minor, patch) in that order, and 1.1.3 is the lowest accepted. A
// higher minor or major passes even when the lower parts are smaller, as with 1.2.0 and 2.0.0.
TEST(FirmwareGate, RequiresOneOneThree) {
    EXPECT_FALSE(IsFirmwareSupported({1, 1, 2}));
    EXPECT_FALSE(IsFirmwareSupported({0, 9, 9}));
    EXPECT_FALSE(IsFirmwareSupported({1, 0, 9}));
    EXPECT_TRUE(IsFirmwareSupported({1, 1, 3}));
    EXPECT_TRUE(IsFirmwareSupported({1, 2, 0}));
    EXPECT_TRUE(IsFirmwareSupported({2, 0, 0}));
}

namespace {

// Timing runs at 2%. Every Protocol() call builds a new TDeviceProtocol over the same open FPort,
// and all of them append their log lines to FLog.
class ProtocolTest : public ::testing::Test {
protected:
    void SetUp() override {
        veltramx::test::QtApp();
        SetTimeScale(0.02);
    }
    void TearDown() override { SetTimeScale(1.0); }

    // Opens the transport on a running simulator.
    void Open(TSimProcess& sim) {
        FPort.SetPortName(sim.PortPath());
        ASSERT_TRUE(FPort.OpenPort()) << FPort.LastError().toStdString();
    }
    TDeviceProtocol Protocol() {
        return TDeviceProtocol(FPort, [this](const QString& line) { FLog << line; });
    }
    // Arms a fault for the next reply, then reads. It returns the protocol error's message, or "no
    // error" when the read succeeds.
    std::string ReadError(TSimProcess& sim, const QString& fault) {
        EXPECT_TRUE(sim.Control(QStringLiteral("fault ") + fault));
        TProfileSet set{};
        try {
            Protocol().ReadProfileSetReply(set);
        } catch (const EProtocolError& e) {
            return e.what();
        }
        return "no error";
    }

    TSerialPortHelper FPort;
    QStringList FLog;
};

// The same open port is reused across three reads: a clean reply, one preceded by 40 stray bytes,
// and one whose token arrives in pieces. Each read must still find the set.
TEST_F(ProtocolTest, ReadsTheStoredSetPastEchoesStrayBytesAndSplitTokens) {
    TSimProcess sim({"--set", "1"});
    Open(sim);
    for (const char* fault : {"", "garbage=40#1", "split=30#1"}) {
        if (*fault) {
            ASSERT_TRUE(sim.Control(QStringLiteral("fault ") + fault));
        }
        TProfileSet set{};
        ASSERT_EQ(Protocol().ReadProfileSetReply(set), TProfileSetReadOutcome::SetReceived) << fault;
        EXPECT_GT(set.ProfileCount, 0) << fault;
    }
}

// For an empty device, the read stops after recognising the reply as empty. The "*END" token is
// left in the port for the setup flow, so the next 4 bytes read must be exactly that token.
TEST_F(ProtocolTest, EmptyDeviceLeavesTheEndTokenForTheSetupFlow) {
    TSimProcess sim;
    Open(sim);
    TProfileSet set{};
    ASSERT_EQ(Protocol().ReadProfileSetReply(set), TProfileSetReadOutcome::EmptySet);
    char end[4];
    ASSERT_TRUE(FPort.ReadExact(end, 4, 1000));
    EXPECT_EQ(QByteArray(end, 4), "*END");
}

TEST_F(ProtocolTest, FaultyRepliesGiveTheirMessages) {
    TSimProcess sim({"--set", "1"});
    Open(sim);
    // 4097 is rejected as a length before any data is read, while 4096 is accepted. 4096 is
    // therefore the largest image a reply can carry.
    EXPECT_EQ(ReadError(sim, "bad-length=4097#1"), "Invalid profile-set length: 4097");
    // 4096 bytes are read; filler bytes are no image.
    EXPECT_EQ(ReadError(sim, "bad-length=4096#1"), "Profile set could not be parsed.");
    EXPECT_EQ(ReadError(sim, "wrong-end#1"), "Unexpected end token (expected \"*END\").");
    // Where the cut lands decides which of the two reads fails, so either message is accepted.
    const std::string truncated = ReadError(sim, "truncate#1");
    EXPECT_TRUE(truncated == "End token \"*END\" could not be read." ||
                truncated == "Profile-set data could not be read.")
        << truncated;
}

// The simulator drops the port right after GETPROFSET. The read must throw EDeviceGone rather than
// wait out its timeouts, and the port must report itself disconnected.
TEST_F(ProtocolTest, PortLostDuringTheReadEndsItAtOnce) {
    TSimProcess sim({"--set", "1", "--fault", "unplug@GETPROFSET=0"});
    Open(sim);
    TProfileSet set{};
    EXPECT_THROW(Protocol().ReadProfileSetReply(set), EDeviceGone);
    EXPECT_FALSE(FPort.Connected());
}

// Silence is a normal outcome, NoStartToken, not an exception, so callers can schedule a retry.
TEST_F(ProtocolTest, SilentDeviceGivesNoStartToken) {
    TSimProcess sim({"--set", "1", "--fault", "silence@GETPROFSET"});
    Open(sim);
    TProfileSet set{};
    EXPECT_EQ(Protocol().ReadProfileSetReply(set), TProfileSetReadOutcome::NoStartToken);
}

// A changed name and switch type must survive the full write and read cycle. The two sets are
// compared through their byte images.
TEST_F(ProtocolTest, WrittenSetIsReadBackUnchanged) {
    TSimProcess sim({"--set", "1"});
    Open(sim);
    TProfileSet original{};
    ASSERT_EQ(Protocol().ReadProfileSetReply(original), TProfileSetReadOutcome::SetReceived);
    TProfileSet changed = original;
    std::memcpy(changed.Profiles[0].ProfileName, "Edited", 7);
    changed.Profiles[0].SwitchConfigs[2].ShortPress.SwitchType = TSwitchType::stMouseWheel;
    Protocol().SendProfileSetToDevice(changed);

    TProfileSet back{};
    ASSERT_EQ(Protocol().ReadProfileSetReply(back), TProfileSetReadOutcome::SetReceived);
    EXPECT_EQ(back.ToBlob(), changed.ToBlob());
}

TEST_F(ProtocolTest, SystemInformationAndStorage) {
    TSimProcess sim({"--set", "1", "--fw-version", "1.1.3", "--fault", "garbage=300#1"});
    Open(sim);
    TDeviceSysInfo info;
    QDateTime stamp;
    ASSERT_TRUE(Protocol().QuerySysInfo(info, stamp));
    EXPECT_EQ(info.NRFCpu.AppSemVer.Pat, 3);
    EXPECT_TRUE(info.Nvs.Valid);
    EXPECT_GT(info.Nvs.Total, 0u);
    EXPECT_TRUE(FLog.first().startsWith("SYSINFO JSON: "));

    // The simulator reports storage error 5. The query still succeeds, with the storage part
    // marked invalid.
    ASSERT_TRUE(sim.Control("fault nvs-error=5#1"));
    ASSERT_TRUE(Protocol().QuerySysInfo(info, stamp));  // storage failures do not fail the query
    EXPECT_FALSE(info.Nvs.Valid);
    EXPECT_EQ(info.Nvs.Error, 5);

    ASSERT_TRUE(sim.Control("fault bad-json#1"));
    EXPECT_FALSE(Protocol().QuerySysInfo(info, stamp));
}

// The error codes separate the causes: -3 for no answer, -1 for a port lost during the answer, and
// -1 again for a port that cannot be opened at all.
TEST_F(ProtocolTest, NvsErrorCodesOfALostOrSilentDevice) {
    TSimProcess sim({"--set", "1", "--fault", "silence@NVSINFO#1"});
    Open(sim);
    TNvsInfo nvs;
    EXPECT_FALSE(Protocol().QueryNvsInfo(nvs));
    EXPECT_EQ(nvs.Error, -3);
    // A port lost during the answer is a lost connection, not a silent adapter.
    ASSERT_TRUE(sim.Control("fault unplug@NVSINFO=0"));
    EXPECT_FALSE(Protocol().QueryNvsInfo(nvs));
    EXPECT_EQ(nvs.Error, -1);
    EXPECT_FALSE(FPort.Connected());
    FPort.ClosePort();
    FPort.SetPortName(QStringLiteral("/nonexistent/tty"));
    EXPECT_FALSE(Protocol().QueryNvsInfo(nvs));
    EXPECT_EQ(nvs.Error, -1);
}

// The simulator with no set offers at least three factory sets, and the last log line states how
// many were parsed.
TEST_F(ProtocolTest, ListsFactorySetsAndAnswersTheProbe) {
    TSimProcess sim;
    Open(sim);
    const auto sets = Protocol().QueryProfileSetList();
    ASSERT_GE(sets.size(), 3);
    EXPECT_FALSE(sets[0].Name.isEmpty());
    EXPECT_EQ(FLog.last(), QStringLiteral("Parsed profile sets: %1").arg(sets.size()));
    SetTimeScale(1.0);  // the probe reads once, 50 ms after asking: give a loaded machine that time
    EXPECT_TRUE(Protocol().ProbeIdentification());
}

// The writer's exact bytes, seen from the far end of a pseudo-terminal of our own.
class RawPeerTest : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        char name[256];
        int slave = -1;
        ASSERT_EQ(openpty(&FMaster, &slave, name, nullptr, nullptr), 0);
        ::close(slave);
        FPort.SetPortName(QString::fromLatin1(name));
        ASSERT_TRUE(FPort.OpenPort());
        fcntl(FMaster, F_SETFL, fcntl(FMaster, F_GETFL) | O_NONBLOCK);
    }
    void TearDown() override {
        FPort.ClosePort();
        ::close(FMaster);
        ProtocolTest::TearDown();
    }
    QByteArray Received() {
        QByteArray bytes;
        char buffer[4096];
        // The loop stops when read returns 0 or -1; -1 includes the case where nothing more is
        // waiting.
        for (ssize_t n; (n = ::read(FMaster, buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
        return bytes;
    }
    int FMaster = -1;
};

// Gives the first `profiles` profiles a short-press key sequence of `steps` codes starting at 4 on
// every switch. This lets tests grow the image to a chosen size.
TProfileSet SetWithSequences(int profiles, int steps) {
    TProfileSet set{};
    set.ProfileCount = static_cast<std::uint8_t>(profiles);
    for (int p = 0; p < profiles; ++p)
        for (auto& config : set.Profiles[p].SwitchConfigs) {
            auto& press = config.ShortPress;
            press.SwitchType = TSwitchType::stKeySequence;
            for (int i = 0; i < steps; ++i) press.KeySequence.KeyCodes[i] = static_cast<std::uint8_t>(4 + i);
        }
    return set;
}

// Expected framing: "*PROFSET\r\n", the image length as two bytes with the low byte first, the
// image, then "*END\r\n". For example, length 0x0123 is sent as 0x23, 0x01.
TEST_F(RawPeerTest, WriteSendsStartTokenLengthImageAndEndToken) {
    const TProfileSet set = SetWithSequences(2, 20);
    const TBytes image = set.ToBlob();
    EXPECT_EQ(Protocol().SendProfileSetToDevice(set), TProfileSetSendResult::srSent);
    QByteArray expected("*PROFSET\r\n");
    expected.append(static_cast<char>(image.size() & 0xFF)).append(static_cast<char>(image.size() >> 8));
    expected.append(reinterpret_cast<const char*>(image.data()), static_cast<int>(image.size()));
    expected.append("*END\r\n");
    EXPECT_EQ(Received(), expected);
}

// Ten profiles with 32-step sequences exceed the 4096-byte read limit. The write must throw before
// any byte reaches the port.
TEST_F(RawPeerTest, ImageTheDeviceCouldNotGiveBackIsRefusedAndNothingSent) {
    const TProfileSet set = SetWithSequences(10, 32);
    ASSERT_GT(set.ToBlob().size(), 4096u);
    EXPECT_THROW(Protocol().SendProfileSetToDevice(set), EProtocolError);
    EXPECT_TRUE(Received().isEmpty());
}

// Each command is one line starting with "*" and ending in CRLF. TestSwitch(3, 7) sends two lines,
// *LOAD3 then *SW7, and SendSetupCommands sends SETLANG before SETPROFSET.
TEST_F(RawPeerTest, CommandLinesAreFramedAsTheDeviceExpects) {
    Protocol().TestSwitch(3, 7);
    Protocol().PressFrontButton(2);
    ASSERT_TRUE(Protocol().SendSetupCommands(2, 5));
    EXPECT_EQ(Received(), QByteArray("*LOAD3\r\n*SW7\r\n*BTN2\r\n*SETLANG 2\r\n*SETPROFSET 5\r\n"));
}

}  // namespace
