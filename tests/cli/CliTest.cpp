// Runs the real veltramx-cli binary.
#include "device/DeviceProtocol.h"
#include "device/RetryPolicy.h"
#include "profile/ProfileDocument.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

using namespace veltramx;
using veltramx::test::ReadFile;
using veltramx::test::TempDir;
using veltramx::test::WriteFile;

namespace {

// Result of one run of the binary: the shell's exit status, then everything the program wrote to
// stdout and to stderr. Code is -1 when the shell did not exit normally, for example when it was
// killed by a signal.
struct TResult {
    int Code;
    std::string Out;
    std::string Err;
};

// Wraps an argument in single quotes so the POSIX shell passes it as one word with no expansion.
// Each embedded single quote becomes '\'' (close the quote, add an escaped quote, reopen). For
// example, it's becomes 'it'\''s'.
std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Each test gets three fresh temporary folders. Dir holds the inputs and outputs that tests
// inspect. FRunDir receives the captured streams. FConfig stands in as XDG_CONFIG_HOME, so the
// user's real settings never reach the binary.
class Cli : public ::testing::Test {
protected:
    // Runs on an English desktop (unless `environment` says otherwise) with the settings of
    // an empty configuration folder, plus `environment` ("NAME=VALUE" each), in `folder`
    // when one is named.
    TResult Run(const std::vector<std::string>& args, const std::vector<std::string>& environment = {},
                const std::string& folder = {}) {
        // The && keeps the binary from running in the wrong folder if the cd fails.
        std::string command = folder.empty() ? "" : "cd " + Quote(folder) + " && ";
        // These defaults come before the caller's variables. env applies its assignments in order,
        // so a later LC_ALL from `environment` overrides this one.
        command += "env LC_ALL=C.UTF-8 XDG_CONFIG_HOME=" + Quote(FConfig.Path().string());
        for (const auto& variable : environment) {
            // Only the value is quoted; the name and '=' stay bare so env still sees an
            // assignment. For example, "LANG=de_DE.UTF-8" becomes LANG='de_DE.UTF-8'.
            const std::size_t equals = variable.find('=');
            command += " " + variable.substr(0, equals + 1) + Quote(variable.substr(equals + 1));
        }
        command += " " + Quote(VELTRAMX_CLI);
        for (const auto& a : args) command += " " + Quote(a);
        // The streams go to files rather than pipes and are read after the process ends. Each Run
        // overwrites the same two files, so a TResult holds only its own run.
        const auto out = FRunDir.File("stdout"), err = FRunDir.File("stderr");
        command += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not an exit code. WIFEXITED/WEXITSTATUS unpack it.
        // After the redirections the shell's status is the binary's own.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
    }
    // Writes the bytes into Dir and returns the full path, ready to pass as an argument.
    std::string File(const std::string& name, const std::string& bytes) {
        WriteFile(Dir.File(name), bytes);
        return Dir.File(name).string();
    }
    std::string Path(const std::string& name) { return Dir.File(name).string(); }

    // The user's settings, as the window writes them.
    void Settings(const std::string& document) {
        // Creates the VeltraMX folder first so the settings file has a parent folder to go into.
        std::filesystem::create_directories(FConfig.File("VeltraMX"));
        WriteFile(FConfig.File("VeltraMX/settings.json"), document);
    }

    TempDir Dir;

private:
    TempDir FRunDir, FConfig;
};

// Counts newline characters only. A message without a trailing newline counts as zero, so a check
// for one line also requires the newline at its end.
std::size_t Lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

// Takes the example list through the binary format, then JSON, then back to the list format. The
// upper-case .PROFJ extension must still select the list format, because the final bytes have to
// equal the original file exactly.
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
    // The four entries are in.profj, a.bin, a.json and b.PROFJ. Any extra entry would be a
    // temporary file the conversions left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Path()), {}), 4) << "no temporary files left";
}

// Each bad input is tried with both show and convert. The inputs cover random bytes, an empty
// file, truncated JSON, an object where a list is expected, out-of-range values, a JSON array
// given a .json name, and an unknown extension.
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
            // Exactly one stderr line per failure, beginning with the program name and the input's
            // path.
            EXPECT_EQ(Lines(r.Err), 1u) << r.Err;
            EXPECT_TRUE(r.Err.starts_with("veltramx-cli: " + in + ": ")) << r.Err;
        }
    }
    // A path that does not exist also gives code 2, with the file's name in the message.
    const TResult missing = Run({"show", Path("missing.profj")});
    EXPECT_EQ(missing.Code, 2);
    EXPECT_NE(missing.Err.find("missing.profj"), std::string::npos);
    // None of the failed conversions above may create the output file.
    EXPECT_FALSE(std::filesystem::exists(Path("out.profj")));
}

// Two failure paths must leave the output untouched. An unparsable input gives code 2. An output
// path that is a folder gives code 1, which separates a write failure from bad input.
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
    // The four entries are good.profj, out.bin, bad.profj and the taken.bin folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Path()), {}), 4) << "no temporary files left";
}

// Twelve cleared profiles are converted to the set format, which holds ten. The run still succeeds
// (code 0); stderr reports the 2 dropped profiles, and the written set has ProfileCount 10.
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
    // The example's SW1 line must not be followed directly by a long-press line. The long-press
    // line checked above belongs to another switch.
    EXPECT_EQ(r.Out.find("SW1  short Key Combi: Ctrl+C\n       long"), std::string::npos)
        << "no long press line without UseLongPress";
}

// --lang changes the window's action and key names (Strg, Lauter) but not the tool's own words
// such as "Profile" and "short".
TEST_F(Cli, ShowNamesActionsAndKeysInTheLanguageOfLang) {
    const TResult r = Run({"show", VELTRAMX_EXAMPLE, "--lang", "de"});
    ASSERT_EQ(r.Code, 0) << r.Err;
    // The tool's own words stay English.
    for (const char* text : {"Profile 1: \"Office\"", "SW1  short Tastenkombination: Strg+C",
                             "       long  Profil wechseln: Profil 3", "SW7  short Medien-/Systemtaste: Lauter"})
        EXPECT_NE(r.Out.find(text), std::string::npos) << text << "\n" << r.Out;

    // An unsupported language is a command-line error (code 2), and the message lists the accepted
    // codes.
    const TResult wrong = Run({"show", VELTRAMX_EXAMPLE, "--lang", "pt"});
    EXPECT_EQ(wrong.Code, 2);
    EXPECT_NE(wrong.Err.find("--lang takes one of en, de, fr, es, it"), std::string::npos) << wrong.Err;
}

TEST_F(Cli, VersionIsTheProjectVersion) {
    const TResult r = Run({"--version"});
    EXPECT_EQ(r.Code, 0);
    // The version macro joins the two string literals at compile time, so stdout must be exactly
    // the name, a space, the version and a newline.
    EXPECT_EQ(r.Out, "veltramx-cli " VELTRAMX_PROJECT_VERSION "\n");
}

TEST_F(Cli, SetupHelpStatesTheRealLengthOfTheReadSchedule) {
    // The seconds come from the same schedule function the program uses, truncated by integer
    // division. The help text therefore stays correct only if it is derived from the schedule too.
    const std::string seconds = std::to_string(ReadChainDurationMs(StartTokenWaitMs) / 1000);
    EXPECT_NE(Run({"setup", "--help"}).Out.find("13 times over about " + seconds + " seconds"), std::string::npos);
}

// Help requests succeed and print the usage text to stdout. A missing command, an unknown command
// and missing operands are usage errors with code 2.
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

// A named pipe would block a naive read until a writer appears, so the binary must refuse it by
// its file type. /dev/zero.bin does not exist and yields the system's "No such file" text. Every
// case gives code 2, empty stdout and one stderr line.
TEST_F(Cli, RefusesInputsThatAreNotRegularFilesAtOnce) {
    const std::string fifo = Path("pipe.profj");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(Path("folder.profj"));
    const std::pair<std::string, std::string> cases[] = {
        {fifo, "it is a named pipe, not a regular file"},
        {Path("folder.profj"), "it is a folder, not a regular file"},
        {"/dev/zero.bin", "No such file or directory"},
    };
    for (const auto& [file, reason] : cases) {
        const TResult r = Run({"show", file});
        EXPECT_EQ(r.Code, 2) << file;
        EXPECT_EQ(r.Out, "");
        EXPECT_EQ(Lines(r.Err), 1u) << r.Err;
        EXPECT_NE(r.Err.find(reason), std::string::npos) << r.Err;
    }
}

// Each pair maps a JSON-escaped name to its form in show's output. Control bytes appear as \xNN,
// newline, carriage return and tab as their backslash escapes, and a backslash as two. U+0081 is
// shown as \x81, while ü passes through unchanged.
TEST_F(Cli, TextOutputShowsControlCharactersEscaped) {
    const std::pair<std::string, std::string> names[] = {
        {R"(\u001b[2J\u0007Alarm)", R"("\x1B[2J\x07Alarm")"},
        {R"(Two\nLines\r\t)", R"("Two\nLines\r\t")"},
        {R"(back\\slash \u0081)", R"("back\\slash \x81")"},
        {"M\u00fcller", "\"M\u00fcller\""},
    };
    for (const auto& [json, shown] : names) {
        const std::string file = File("names.profj", R"([{"profile_name":")" + json + R"("}])");
        const TResult text = Run({"show", file});
        ASSERT_EQ(text.Code, 0) << text.Err;
        EXPECT_NE(text.Out.find("Profile 1: " + shown + " (keyboard"), std::string::npos) << text.Out;
        // Apart from newlines, no byte below 0x20 may reach the terminal. UTF-8 bytes of letters
        // such as ü are all 0x80 or higher and pass this check.
        for (const char c : text.Out) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << json;
        // --json is a JSON document as before: its strings carry the escapes of JSON.
        const TResult document = Run({"show", file, "--json"});
        // Both sides are compared as parsed JSON, so spacing and key order do not matter, only the
        // content of the library's own round trip.
        EXPECT_EQ(TJson::parse(document.Out), TJson::parse(ProfileListToText(ProfileListFromText(ReadFile(file)))));
    }
    // A newline inside the path must be escaped as \n so the error stays on one line.
    const TResult error = Run({"show", Path("new\nline.profj")});
    EXPECT_EQ(Lines(error.Err), 1u) << error.Err;
    EXPECT_NE(error.Err.find("new\\nline.profj"), std::string::npos) << error.Err;
}

// The file is plain UTF-8 without a byte order mark. ü and ó exist in Windows-1252, while Ł and ź
// do not and are shown as "?". The exact-match check on stderr allows only the single note for
// profile 2.
TEST_F(Cli, ReadsUtf8WithoutAByteOrderMarkAndNotesWhatTheAdapterCannotShow) {
    const std::string utf8 = File("utf8.profj",
                                  "[{\"profile_name\":\"M\xC3\xBCller\"},{\"profile_name\":\"\xC5\x81\xC3\xB3"
                                  "d\xC5\xBA\"}]");
    const TResult shown = Run({"show", utf8});
    ASSERT_EQ(shown.Code, 0) << shown.Err;
    EXPECT_NE(shown.Out.find("Profile 1: \"M\u00fcller\""), std::string::npos) << shown.Out;
    EXPECT_NE(shown.Out.find("Profile 2: \"?\u00f3d?\""), std::string::npos) << shown.Out;
    EXPECT_EQ(shown.Err, "veltramx-cli: note: " + utf8 +
                             ": profile 2 (\"\u0141\u00f3d\u017a\") has characters the adapter's code page "
                             "(Windows-1252) lacks; they are stored as \"?\"\n");
    EXPECT_EQ(Run({"convert", utf8, Path("out.profj")}).Code, 0);
    EXPECT_NE(ReadFile(Path("out.profj")).find(R"("profile_name":"M\u00fcller")"), std::string::npos);
}

// The reference run uses no settings file and must have an empty stderr. The bad settings below
// are unparsable text, 100000 levels of nesting, and "ui" as a string instead of an object. Each
// must leave stdout identical to the reference and add exactly one warning naming the file.
TEST_F(Cli, BrokenSettingsAndDataFilesFallBackWithOneWarningNamingTheFile) {
    const TResult reference = Run({"show", VELTRAMX_EXAMPLE});
    ASSERT_EQ(reference.Err, "");
    const std::string deep = R"({"ui":{"language":)" + std::string(100000, '{') + std::string(100000, '}') + "}}";
    Settings("{ui:");
    for (const std::string& settings : {std::string("{ui:"), deep, std::string(R"({"ui":"de"})")}) {
        Settings(settings);
        const TResult r = Run({"show", VELTRAMX_EXAMPLE});
        EXPECT_EQ(r.Code, 0) << r.Err;
        EXPECT_EQ(r.Out, reference.Out);
        EXPECT_EQ(Lines(r.Err), 1u) << r.Err;
        EXPECT_TRUE(r.Err.starts_with("veltramx-cli: warning: ")) << r.Err;
        EXPECT_NE(r.Err.find("VeltraMX/settings.json: "), std::string::npos) << r.Err;
    }
    // With valid settings, the test next breaks the consumer key catalogue in a data folder given
    // by VELTRAMX_DATA_DIR.
    Settings("{}");
    std::filesystem::create_directory(Path("data"));
    WriteFile(Path("data") + "/consumer_keys.json", R"({"consumer_keys": 5})");
    const TResult keys = Run({"show", VELTRAMX_EXAMPLE}, {"VELTRAMX_DATA_DIR=" + Path("data")});
    EXPECT_EQ(keys.Code, 0);
    // Offset 14 is the length of "veltramx-cli: ", so the warning is the first thing after the
    // program name.
    EXPECT_EQ(keys.Err.find("warning: " + Path("data") + "/consumer_keys.json: "), 14u) << keys.Err;
    // Without a catalogue the usage is printed raw. Page 0x0C and code 0x00E9 (233) are the same
    // usage the "Volume up" label names.
    EXPECT_NE(keys.Out.find("SW7  short Consumer Control: 0x0C:0x00E9"), std::string::npos) << keys.Out;
}

// The stray catalogue in the working folder names usage 12/233 "Stray". Output must match the
// reference anyway, because only the program's data folders are searched.
TEST_F(Cli, LabelsFollowTheWindowsRulesNotTheWorkingFolderOrTheSystemLanguage) {
    const TResult reference = Run({"show", VELTRAMX_EXAMPLE});
    ASSERT_NE(reference.Out.find("Consumer Control: Volume up"), std::string::npos);
    // A catalogue in the working folder is not one of the program's data files.
    WriteFile(
        Path("consumer_keys.json"),
        R"({"consumer_keys":[{"category_id":"x","keys":[{"usage_page":12,"usage_code":233,"labels":{"en":"Stray"}}]}]})");
    const TResult stray = Run({"show", VELTRAMX_EXAMPLE}, {}, Dir.Path().string());
    EXPECT_EQ(stray.Out, reference.Out);
    // Without settings the labels and the keyboard layout follow the desktop's language (Y
    // and Z trade places on a German keyboard).
    const TResult german = Run({"show", VELTRAMX_EXAMPLE}, {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8"});
    EXPECT_NE(german.Out.find("SW7  short Medien-/Systemtaste: Lauter"), std::string::npos) << german.Out;
    EXPECT_NE(german.Out.find("SW3  short Tastenkombination: Strg+Y"), std::string::npos) << german.Out;
    // A settings language of de-DE selects German labels even though Run's default locale is
    // C.UTF-8.
    Settings(R"({"ui":{"language":"de-DE"}})");
    EXPECT_NE(Run({"show", VELTRAMX_EXAMPLE}).Out.find("SW7  short Medien-/Systemtaste: Lauter"), std::string::npos);
}
