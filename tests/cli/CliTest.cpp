// Runs the real veltramx-cli binary.
#include "device/DeviceProtocol.h"
#include "device/RetryPolicy.h"
#include "profile/ProfileDocument.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

using namespace veltramx;
using veltramx::test::ReadFile;
using veltramx::test::TempDir;
using veltramx::test::WriteFile;

namespace {

struct TResult {
    int Code;
    std::string Out;
    std::string Err;
};

std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class Cli : public ::testing::Test {
protected:
    TResult Run(const std::vector<std::string>& args) {
        // An English desktop and no settings of the user's.
        std::string command = "env LC_ALL=C.UTF-8 XDG_CONFIG_HOME=" + Quote(FRunDir.File("config").string()) + " " +
                              Quote(VELTRAMX_CLI);
        for (const auto& a : args) command += " " + Quote(a);
        const auto out = FRunDir.File("stdout"), err = FRunDir.File("stderr");
        command += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
    }
    std::string File(const std::string& name, const std::string& bytes) {
        WriteFile(Dir.File(name), bytes);
        return Dir.File(name).string();
    }
    std::string Path(const std::string& name) { return Dir.File(name).string(); }

    TempDir Dir;

private:
    TempDir FRunDir;
};

std::size_t Lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

TEST_F(Cli, ConvertsThroughAllThreeFormatsWithoutLoss) {
    const std::string original = ReadFile(VELTRAMX_EXAMPLE);
    const std::string list = File("in.profj", original);
    for (const auto& [from, to] :
         {std::pair{list, Path("a.bin")}, {Path("a.bin"), Path("a.json")}, {Path("a.json"), Path("b.PROFJ")}}) {
        const TResult r = Run({"convert", from, to});
        EXPECT_EQ(r.Code, 0) << r.Err;
        EXPECT_EQ(r.Err, "");
    }
    EXPECT_EQ(ReadFile(Path("b.PROFJ")), original);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Path()), {}), 4) << "no temporary files left";
}

TEST_F(Cli, InvalidInputGivesExitCodeTwoAndOneLineNamingTheFile) {
    const std::pair<std::string, std::string> inputs[] = {
        {"random.bin", "\x01\x00\x02\x00\x00\x05\x00\x02\x08"},
        {"empty.bin", ""},
        {"broken.profj", "[{"},
        {"object.profj", "{}"},
        {"badswitch.profj", R"([{"switch_configs":[7]}])"},
        {"badkey.profj", R"([{"hid_input":{"keyboard_motion_control_key":{"keys":[300]}}}])"},
        {"array.json", "[]"},
        {"notes.txt", "x"},
    };
    for (const auto& [name, bytes] : inputs) {
        const std::string in = File(name, bytes);
        for (const auto& args : {std::vector<std::string>{"show", in}, {"convert", in, Path("out.profj")}}) {
            const TResult r = Run(args);
            EXPECT_EQ(r.Code, 2) << name;
            EXPECT_EQ(Lines(r.Err), 1u) << r.Err;
            EXPECT_TRUE(r.Err.starts_with("veltramx-cli: " + in + ": ")) << r.Err;
        }
    }
    const TResult missing = Run({"show", Path("missing.profj")});
    EXPECT_EQ(missing.Code, 2);
    EXPECT_NE(missing.Err.find("missing.profj"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Path("out.profj")));
}

TEST_F(Cli, FailedRunLeavesTheOutputAsItWas) {
    const std::string good = File("good.profj", ReadFile(VELTRAMX_EXAMPLE));
    const std::string out = File("out.bin", "previous");
    EXPECT_EQ(Run({"convert", File("bad.profj", "[1,"), out}).Code, 2);
    EXPECT_EQ(ReadFile(out), "previous");

    std::filesystem::create_directory(Path("taken.bin"));
    const TResult r = Run({"convert", good, Path("taken.bin")});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(Lines(r.Err), 1u);
    EXPECT_NE(r.Err.find("taken.bin"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Path()), {}), 4) << "no temporary files left";
}

TEST_F(Cli, ListOfMoreThanTenProfilesBecomesASetOfTen) {
    TProfile p;
    p.Clear();
    const std::string in = Path("twelve.profj");
    WriteProfileListFile(in, TProfileList(12, p));
    const TResult r = Run({"convert", in, Path("set.json")});
    EXPECT_EQ(r.Code, 0);
    EXPECT_NE(r.Err.find("2 dropped"), std::string::npos) << r.Err;
    EXPECT_EQ(ProfileSetFromText(ReadFile(Path("set.json"))).ProfileCount, 10);
}

TEST_F(Cli, ShowPrintsNamesAndActions) {
    const TResult r = Run({"show", VELTRAMX_EXAMPLE});
    ASSERT_EQ(r.Code, 0) << r.Err;
    // The window's own texts; consumer usages are named from the consumer key catalogue.
    for (const char* text :
         {"Profile 1: \"Office\"", "SW1  short Key Combi: Ctrl+C", "       long  Change Profile: Profile 3",
          "Profile 3: \"Browse\"", "SW7  short Consumer Control: Volume up"})
        EXPECT_NE(r.Out.find(text), std::string::npos) << text;
    EXPECT_EQ(r.Out.find("SW1  short Key Combi: Ctrl+C\n       long"), std::string::npos)
        << "no long press line without UseLongPress";
}

TEST_F(Cli, ShowNamesActionsAndKeysInTheLanguageOfLang) {
    const TResult r = Run({"show", VELTRAMX_EXAMPLE, "--lang", "de"});
    ASSERT_EQ(r.Code, 0) << r.Err;
    // The tool's own words stay English.
    for (const char* text : {"Profile 1: \"Office\"", "SW1  short Tastenkombination: Strg+C",
                             "       long  Profil wechseln: Profil 3", "SW7  short Medien-/Systemtaste: Lauter"})
        EXPECT_NE(r.Out.find(text), std::string::npos) << text << "\n" << r.Out;

    const TResult wrong = Run({"show", VELTRAMX_EXAMPLE, "--lang", "pt"});
    EXPECT_EQ(wrong.Code, 2);
    EXPECT_NE(wrong.Err.find("--lang takes one of en, de, fr, es, it"), std::string::npos) << wrong.Err;
}

TEST_F(Cli, VersionIsTheProjectVersion) {
    const TResult r = Run({"--version"});
    EXPECT_EQ(r.Code, 0);
    EXPECT_EQ(r.Out, "veltramx-cli " VELTRAMX_PROJECT_VERSION "\n");
}

TEST_F(Cli, SetupHelpStatesTheRealLengthOfTheReadSchedule) {
    const std::string seconds = std::to_string(ReadChainDurationMs(StartTokenWaitMs) / 1000);
    EXPECT_NE(Run({"setup", "--help"}).Out.find("13 times over about " + seconds + " seconds"), std::string::npos);
}

TEST_F(Cli, CommandLine) {
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"--help"}, 0}, {{"convert", "--help"}, 0},  {{"show", "-h"}, 0}, {{}, 2}, {{"frobnicate"}, 2},
        {{"show"}, 2},   {{"convert", "a.profj"}, 2},
    };
    for (const auto& [args, code] : cases) {
        const TResult r = Run(args);
        EXPECT_EQ(r.Code, code) << (args.empty() ? "" : args[0]);
        if (code == 0) {
            EXPECT_NE(r.Out.find("usage: veltramx-cli"), std::string::npos);
        }
    }
}
