// The virtual adapter's answers, as the configurator's transport sees them.
#include "device/SerialPortHelper.h"
#include "device/TimeScale.h"
#include "profile/ProfileTypes.h"
#include "support/QtApp.h"
#include "support/SimProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <memory>

namespace veltramx {
namespace {

using test::TSimProcess;

// Each test starts its own simulator process and talks to it through TSerialPortHelper, the
// configurator's transport. A new Start replaces the previous process and reopens the port on the
// new one.
class SimulatorTest : public ::testing::Test {
protected:
    // Sets the device timing scale to 0.05 for the whole suite, so the five-second wait in
    // Exchange is scaled down, and restores 1.0 so later suites run at full time.
    static void SetUpTestSuite() { SetTimeScale(0.05); }
    static void TearDownTestSuite() { SetTimeScale(1.0); }

    void Start(const QStringList& arguments) {
        // The port is closed first, since it may still be open on the previous simulator.
        FPort.ClosePort();
        // Every run gets --reenum-delay 20 on top of the caller's arguments.
        FSim = std::make_unique<TSimProcess>(arguments + QStringList{"--reenum-delay", "20"});
        FPort.SetPortName(FSim->PortPath());
        // A failed ASSERT here only returns from Start; the test then carries on with the port
        // closed.
        ASSERT_TRUE(FPort.OpenPort()) << FPort.LastError().toStdString();
    }

    // Sends a command line and collects the answer until it ends with `end`
    // or nothing more arrives within the (scaled) five seconds.
    QByteArray Exchange(const QByteArray& command, const QByteArray& end) {
        EXPECT_TRUE(FPort.WriteString(QString::fromLatin1(command + "\r\n")));
        QByteArray answer;
        char byte = 0;
        while (!answer.endsWith(end) && FPort.ReadExact(&byte, 1, 5000)) answer += byte;
        return answer;
    }

    // The image of a "*GETPROFSET" answer; fails the test on a malformed one.
    TBytes ReadSet() {
        const QByteArray answer = Exchange("*GETPROFSET", "*END");
        EXPECT_TRUE(answer.startsWith("*PROFSET") && answer.endsWith("*END")) << answer.toStdString();
        // The reply has no line break after *PROFSET: bytes 8 and 9 hold the image length, low
        // byte first. For 300 bytes they are 2C 01, and the answer is 8 + 2 + 300 + 4 = 314 bytes
        // long.
        const int length = static_cast<unsigned char>(answer[8]) | static_cast<unsigned char>(answer[9]) << 8;
        EXPECT_EQ(answer.size(), 8 + 2 + length + 4);
        return TBytes(answer.begin() + 10, answer.begin() + 10 + length);
    }

    void WriteSet(const TBytes& image) {
        // Unlike the reply, the written frame has CR LF after the token, then the two length bytes
        // low first, the image and *END with CR LF.
        QByteArray bytes("*PROFSET\r\n");
        bytes += static_cast<char>(image.size() & 0xFF);
        bytes += static_cast<char>(image.size() >> 8);
        bytes += QByteArray(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
        bytes += "*END\r\n";
        ASSERT_EQ(FPort.WriteBinaryData(bytes), bytes.size());
        FPort.FlushWriteBuffer();
    }

    std::unique_ptr<TSimProcess> FSim;
    TSerialPortHelper FPort;
};

TEST_F(SimulatorTest, FreshDeviceOffersFactorySetsAndBuildsTheChosenOne) {
    Start({});
    // A fresh device has no stored set, so its image is empty.
    EXPECT_TRUE(ReadSet().empty());
    const QByteArray list = Exchange("*GETPROFSETLIST", "*END\r\n");
    EXPECT_TRUE(list.startsWith("*PROFSETLIST\r\nID=1;NAME=Office (English)\r\nID=2;NAME=B\xFCro (Deutsch)\r\n"))
        << list.toStdString();

    // Both commands go in one write without waiting for replies; the ReadSet below sees their
    // effect.
    ASSERT_TRUE(FPort.WriteString("*SETLANG 1\r\n*SETPROFSET 2\r\n"));
    TProfileSet set{};
    ASSERT_TRUE(set.FromBlob(ReadSet()));
    EXPECT_EQ(set.ID, 2);
    EXPECT_EQ(std::string(set.Name, 4), "B\xFCro");
    EXPECT_EQ(set.ProfileCount, 3);
    // Status is the simulator's own report; language=1 shows that SETLANG took effect.
    EXPECT_TRUE(FSim->Status().contains("language=1"));
}

TEST_F(SimulatorTest, EveryFactorySetIsAValidSetOfRealProfiles) {
    Start({});
    for (int id = 1; id <= 3; ++id) {
        // Each factory set is selected in turn. Its image must fit 4096 bytes, parse and rebuild
        // byte for byte, and hold at least three profiles with an action on every switch's short
        // press.
        ASSERT_TRUE(FPort.WriteString(QString("*SETPROFSET %1\r\n").arg(id)));
        const TBytes image = ReadSet();
        EXPECT_LE(image.size(), 4096u);
        TProfileSet set{};
        ASSERT_TRUE(set.FromBlob(image)) << "set " << id;
        EXPECT_EQ(set.ToBlob(), image);
        ASSERT_GE(set.ProfileCount, 3);
        for (int p = 0; p < set.ProfileCount; ++p) {
            for (const TSwitchConfig& sw : set.Profiles[p].SwitchConfigs)
                EXPECT_NE(sw.ShortPress.SwitchType, TSwitchType::stNone) << "set " << id << " profile " << p;
        }
    }
}

TEST_F(SimulatorTest, KeepsAWrittenSetAcrossRuns) {
    test::TempDir dir;
    const QString state = QString::fromStdString(dir.File("adapter.set").string());
    // --state names the file in which the simulator keeps its set between runs.
    Start({"--state", state, "--set", "3"});
    TProfileSet set{};
    ASSERT_TRUE(set.FromBlob(ReadSet()));
    set.ActiveProfileIndex = 1;
    // Two changes, so the written image differs from the factory one.
    set.Profiles[0].SwitchConfigs[0].ShortPress.KeyCombination.HIDKeyConfig.Keys[0] = 0x1E;
    const TBytes written = set.ToBlob();
    WriteSet(written);
    EXPECT_EQ(ReadSet(), written);

    Start({"--state", state, "--set", "1"});  // the stored set wins over --set
    EXPECT_EQ(ReadSet(), written);
}

TEST_F(SimulatorTest, FactoryResetErasesAndReEnumerates) {
    Start({"--set", "1"});
    const QString oldPort = FPort.PortName();
    ASSERT_TRUE(FPort.WriteString("*APP_FACTORYRESET\r\n"));
    // After the reset the simulator leaves its port and comes back on the port WaitForPort
    // reports, with an empty set and SYSINFO showing app version 1.2.0.
    ASSERT_TRUE(FSim->WaitGone());
    const QString newPort = FSim->WaitForPort();
    ASSERT_FALSE(newPort.isEmpty());
    FPort.SetPortName(newPort);
    ASSERT_TRUE(FPort.OpenPort());
    EXPECT_TRUE(ReadSet().empty());
    EXPECT_TRUE(Exchange("*SYSINFO", "*END\r\n").contains("\"app_semver\":{\"maj\":1,\"min\":2,\"pat\":0}"));
}

// Each case sets one fault, sends a command and reads up to End. garbage=5 puts the text stray,
// five characters, before the token; truncate leaves out *END; wrong-end changes the end token;
// bad-length writes a fixed length field; bad-json keeps SYSINFO under 60 bytes; nvs-error=26
// shows in hexadecimal as E1A; silence@X mutes only command X; gap=20 still delivers more than the
// 10-byte head and *END.
TEST_F(SimulatorTest, FaultsShapeTheReplies) {
    const struct {
        const char* Fault;
        const char* Command;
        const char* End;  // what the answer is read up to
        bool (*Check)(const QByteArray&);
    } cases[] = {
        {"garbage=5", "*GETPROFSET", "*END", [](const QByteArray& a) { return a.startsWith("stray*PROFSET"); }},
        {"truncate", "*GETPROFSET", "*END",
         [](const QByteArray& a) { return a.startsWith("*PROFSET") && !a.contains("*END"); }},
        {"wrong-end", "*GETPROFSET", "*ENX", [](const QByteArray& a) { return a.endsWith("*ENX"); }},
        {"bad-length", "*GETPROFSET", "*END",
         [](const QByteArray& a) { return a.mid(8, 2) == QByteArray("\x01\x10", 2); }},
        {"bad-json", "*SYSINFO", "*END\r\n",
         [](const QByteArray& a) { return a.startsWith("*SYSINFO\r\n{\"nrfcpu\": {") && a.size() < 60; }},
        {"nvs-error=26", "*NVSINFO", "\r\n", [](const QByteArray& a) { return a == "*NVSINFO E1A\r\n"; }},
        {"silence@NVSINFO", "*NVSINFO", "\r\n", [](const QByteArray& a) { return a.isEmpty(); }},
        // Unpadded counts, as the adapter prints them.
        {"silence@GETPROFSET", "*NVSINFO", "\r\n",
         [](const QByteArray& a) { return a.startsWith("*NVSINFO ") && !a.startsWith("*NVSINFO 0"); }},
        {"gap=20", "*GETPROFSET", "*END",
         [](const QByteArray& a) { return a.startsWith("*PROFSET") && a.size() > 14; }},
    };
    Start({"--set", "1"});
    for (const auto& c : cases) {
        // Faults from the previous case are cleared first, so each case sees only its own fault.
        ASSERT_TRUE(FSim->Control("clear"));
        ASSERT_TRUE(FSim->Control(QString("fault ") + c.Fault));
        // For truncate and silence the exchange waits out the read timeout, since the end never
        // arrives.
        const QByteArray answer = Exchange(c.Command, c.End);
        EXPECT_TRUE(c.Check(answer)) << c.Fault << ": " << answer.toStdString();
        char byte = 0;
        while (FPort.ReadExact(&byte, 1, 200)) {}  // whatever a cut reply left behind
    }
}

// The adapter takes *SETLANG with one space before the number but *LOAD and *BTN with the digit
// right after the name, and only with CR LF and no extra blanks. The lenient parser takes every
// variant in the table except lower case, which neither takes.
TEST_F(SimulatorTest, TakesOnlyCommandsFramedAsTheAdapterParsesThem) {
    const struct {
        const char* Line;
        const char* Command;
        bool Strict, Lenient;  // taken by the adapter, and by the lenient parser
    } cases[] = {
        {"*SETLANG 2\r\n", "SETLANG", true, true},
        {"*LOAD1\r\n", "LOAD", true, true},
        {"*BTN2\r\n", "BTN", true, true},
        {"*SETLANG2\r\n", "SETLANG", false, true},
        {"*LOAD 1\r\n", "LOAD", false, true},
        {"*BTN 2\r\n", "BTN", false, true},
        {"*SETLANG 2\n", "SETLANG", false, true},
        {" *SETLANG 2\r\n", "SETLANG", false, true},
        {"*SETLANG 2 \r\n", "SETLANG", false, true},
        {"*SETLANG x\r\n", "SETLANG", false, true},
        {"*setlang 2\r\n", "SETLANG", false, false},
    };
    for (const auto& c : cases) {
        for (const bool lenient : {false, true}) {
            // A new simulator for each run, so Received counts only this line.
            Start(lenient ? QStringList{"--lenient"} : QStringList{});
            ASSERT_TRUE(FPort.WriteString(c.Line));
            // Taken or ignored by the time the storage request is answered (or, after a line
            // without its CR, swallowed with it).
            Exchange("*NVSINFO", "\r\n");
            // A command counts as taken when it was received exactly once.
            EXPECT_EQ(FSim->Received(c.Command) == 1, lenient ? c.Lenient : c.Strict)
                << (lenient ? "lenient: " : "strict: ") << c.Line;
        }
    }
}

TEST_F(SimulatorTest, HalfWriteOutlivesAPortCloseButNotAnUnplug) {
    // The same half write is tried with the strict and the lenient parser.
    for (const bool lenient : {false, true}) {
        Start(lenient ? QStringList{"--set", "1", "--lenient"} : QStringList{"--set", "1"});
        const TBytes stored = ReadSet();
        // A writer killed halfway: the start token, the length and half the image.
        QByteArray half("*PROFSET\r\n");
        half += static_cast<char>(stored.size() & 0xFF);
        half += static_cast<char>(stored.size() >> 8);
        half += QByteArray(reinterpret_cast<const char*>(stored.data()), static_cast<qsizetype>(stored.size() / 2));
        ASSERT_EQ(FPort.WriteBinaryData(half), half.size());
        FPort.FlushWriteBuffer();
        // Waits until the simulator has begun reading the PROFSET frame before the port is closed.
        ASSERT_TRUE(test::ProcessEventsUntil([&] { return FSim->Received("PROFSET") == 1; }));
        FPort.ClosePort();
        ASSERT_TRUE(test::ProcessEventsUntil([&] { return FSim->Status().endsWith(" host=closed"); }));
        ASSERT_TRUE(FPort.OpenPort());
        // The adapter takes the request as the rest of the image it was promised.
        EXPECT_EQ(Exchange("*GETPROFSET", "*END").isEmpty(), !lenient) << (lenient ? "lenient" : "strict");

        // Unplug and plug cycle the power; the port is looked up again, since WaitForPort reports
        // where the device came back.
        ASSERT_TRUE(FSim->Control("unplug"));
        ASSERT_TRUE(FSim->Control("plug"));
        FPort.SetPortName(FSim->WaitForPort());
        ASSERT_TRUE(FPort.OpenPort());
        EXPECT_EQ(ReadSet(), stored) << "a power cycle starts afresh";
    }
}

TEST_F(SimulatorTest, WriteFaultsUnplugOrStallTheAdapter) {
    // The #1 suffix limits a fault to one use, as CountedFaultsWearOff shows; this one drops the
    // adapter during the following write.
    Start({"--set", "1", "--fault", "unplug-write=50#1"});
    const TBytes stored = ReadSet();
    TProfileSet set{};
    ASSERT_TRUE(set.FromBlob(stored));
    // Changing the name gives an image that differs from the stored one.
    set.Name[0] = 'Q';
    WriteSet(set.ToBlob());
    ASSERT_TRUE(FSim->WaitGone());
    ASSERT_TRUE(FSim->Control("plug"));
    FPort.SetPortName(FSim->WaitForPort());
    ASSERT_TRUE(FPort.OpenPort());
    EXPECT_EQ(ReadSet(), stored) << "the half write is gone with the power";

    // A stalled adapter leaves the write and the request waiting until it reads again.
    ASSERT_TRUE(FSim->Control("fault stall@PROFSET"));
    WriteSet(set.ToBlob());
    ASSERT_TRUE(FPort.WriteString("*GETPROFSET\r\n"));
    char byte = 0;
    // Nothing comes back within a second, and the status still reports a set of the stored size.
    EXPECT_FALSE(FPort.ReadExact(&byte, 1, 1000));
    EXPECT_TRUE(FSim->Status().contains(QStringLiteral(" set=%1 ").arg(stored.size())));
    ASSERT_TRUE(FSim->Control("clear stall"));
    QByteArray answer;
    while (!answer.endsWith("*END") && FPort.ReadExact(&byte, 1, 5000)) answer += byte;
    // The image is the answer less its 10-byte head and 4-byte *END, and it must equal the set
    // written while the adapter stalled.
    EXPECT_EQ(answer.mid(10, answer.size() - 14).toStdString(),
              std::string(reinterpret_cast<const char*>(set.ToBlob().data()), set.ToBlob().size()));
}

TEST_F(SimulatorTest, CountedFaultsWearOff) {
    Start({"--set", "1", "--fault", "silence@D#1"});
    // The fault silences the first *D only; the second one gets the normal answer.
    EXPECT_TRUE(Exchange("*D", "\r\n").isEmpty());
    EXPECT_TRUE(Exchange("*D", "\r\n").contains("Veltra MX"));
    EXPECT_FALSE(FSim->Control("fault nvs-error=1A")) << "values are decimal";
    // An unknown fault name is refused as well.
    EXPECT_FALSE(FSim->Control("fault no-such-fault"));
}

TEST_F(SimulatorTest, StoreDifferentChangesTheStoredSet) {
    Start({"--set", "1"});
    const TBytes original = ReadSet();
    // store-different makes the adapter store something other than what it was sent; here the
    // stored name starts with X.
    ASSERT_TRUE(FSim->Control("fault store-different"));
    WriteSet(original);
    const TBytes stored = ReadSet();
    TProfileSet set{};
    ASSERT_TRUE(set.FromBlob(stored));
    EXPECT_NE(stored, original);
    EXPECT_EQ(set.Name[0], 'X');
}

TEST_F(SimulatorTest, BootloaderTakesAnImageAndComesBackWithItsVersion) {
    // --bootloader starts the simulator in its loader, which answers the BL_ commands.
    Start({"--bootloader"});
    EXPECT_EQ(Exchange("*BL_INFO", "\r\n"), "*BL_INFO version=1.2.0\r\n");
    const QByteArray image = "VMXFW 1.3.0 2026-01-05T10:00:00Z\nfirmware bytes";
    // The upload line gives the byte count and the raw image follows right after; BL_OK echoes the
    // count.
    EXPECT_EQ(Exchange("*BL_UPLOAD " + QByteArray::number(image.size()) + "\r\n" + image, "\r\n"),
              "*BL_OK " + QByteArray::number(image.size()) + "\r\n");
    // After BL_RESET the application comes back with the version from the image's first line and a
    // build stamp made of that line's timestamp digits up to the minute.
    ASSERT_TRUE(FPort.WriteString("*BL_RESET\r\n"));
    ASSERT_TRUE(FSim->WaitGone());
    FPort.SetPortName(FSim->WaitForPort());
    ASSERT_TRUE(FPort.OpenPort());
    const QByteArray sysinfo = Exchange("*SYSINFO", "*END\r\n");
    EXPECT_TRUE(sysinfo.contains("\"app_version\":\"1.3.0\"")) << sysinfo.toStdString();
    EXPECT_TRUE(sysinfo.contains("\"build_stamp\":\"202601051000\""));
}

TEST_F(SimulatorTest, BridgeLastsUntilTheLoaderSessionCloses) {
    Start({"--set", "1"});
    // VNC_UPDATE turns the adapter into a bridge, shown in its status as mode=bridge.
    ASSERT_TRUE(FPort.WriteString("*VNC_UPDATE\r\n"));
    FPort.FlushWriteBuffer();
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return FSim->Status().contains("mode=bridge"); }));
    FPort.ClosePort();  // the configurator hands the port to the flashing tool
    ASSERT_TRUE(FPort.OpenPort());
    // While bridged, the line reaches the loader side, which answers VNC2 OK.
    EXPECT_EQ(Exchange("loader data", "\r\n"), "VNC2 OK\r\n");
    FPort.ClosePort();  // the tool is done
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return FSim->Status().contains("mode=application"); }));
    ASSERT_TRUE(FPort.OpenPort());
    // Back in application mode the *D command answers normally again.
    EXPECT_TRUE(Exchange("*D", "\r\n").contains("Veltra MX"));
}

}  // namespace
}  // namespace veltramx
