#include "cli/CliCommand.h"
#include "cli/CliOutput.h"
#include "cli/CommandLine.h"
#include "cli/ControllerSession.h"
#include "cli/DeviceSession.h"
#include "cli/ProfilePrint.h"
#include "device/RetryPolicy.h"
#include "profile/TextEncoding.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>

namespace veltramx::cli {
namespace {

constexpr int LastLanguage = 3;  // 0 English, 1 Deutsch, 2 Français, 3 Español

// A read of the set on the window's schedule gives up after its 13th failed request. An
// adapter silent to that request costs the start-token wait per attempt (91 s in all); one
// that also answers the system information and storage queries as late as allowed costs
// those too, and the last attempt the three block reads (about 5 minutes). The help says so.
long long SlowestReadChainMs() {
    return ReadChainDurationMs(3 * SysInfoPhaseMs + StartTokenWaitMs) + 3 * BlockReadTimeoutMs;
}
// Only a safety net: every read ends by itself. Setup reads twice (before and after the
// choice), lists the sets and sends the choice in between.
long long SetupTimeoutMs() { return 2 * SlowestReadChainMs() + 60000; }

// The first-run wizard answered from the command line: without a set it only notes the
// offered sets; with one it confirms the choice when the adapter offers that set.
class TCommandLineChoice final : public ISetupWizard {
public:
    TCommandLineChoice(TControllerSession& session, std::optional<int> langId, std::optional<int> setId)
        : FSession(session), FLangId(langId), FSetId(setId) {}

    bool Asked() const { return FAsked; }
    const QList<TProfileSetEntry>& Offered() const { return FOffered; }

    bool Execute(const QList<TProfileSetEntry>& sets, int& langId, int& setId) override {
        if (FAsked) {
            // Asked again: the adapter is still empty after the choice was sent.
            FSession.Fail(ExitFailure, "the adapter did not build set " + std::to_string(*FSetId));
            return false;
        }
        FAsked = true;
        FOffered = sets;
        if (!FSetId) {
            FSession.Finish();
            return false;
        }
        const bool offered = std::any_of(sets.begin(), sets.end(), [&](const auto& s) { return s.ID == *FSetId; });
        if (!offered) {
            FSession.Fail(ExitInvalidInput, "the adapter offers no set " + std::to_string(*FSetId) +
                                                " (list the offered sets with veltramx-cli setup)");
            return false;
        }
        langId = *FLangId;
        setId = *FSetId;
        return true;
    }

private:
    TControllerSession& FSession;
    std::optional<int> FLangId, FSetId;
    bool FAsked = false;
    QList<TProfileSetEntry> FOffered;
};

void PrintOffered(const QList<TProfileSetEntry>& sets, bool json) {
    if (json) {
        TJson list = TJson::array();
        for (const auto& set : sets) list.push_back({{"id", set.ID}, {"name", set.Name.toStdString()}});
        PrintJson({{"sets", list}});
        return;
    }
    for (const auto& set : sets) std::cout << set.ID << "\t" << Visible(set.Name.toStdString()) << "\n";
}

int RunSetup(const std::vector<std::string>& args) {
    const TCommandLine line(SetupCommand, args, {PortOption, JsonOption, {"--lang", true}, {"--set", true}});
    line.Operands(0);
    const auto langId = line.Number("--lang", 0, LastLanguage);
    const auto setId = line.Number("--set", 0, 255);
    if (langId.has_value() != setId.has_value()) line.UsageError("--lang and --set go together");

    const QString port = AdapterPort(line.Value("--port"));
    TControllerSession session;
    TConnectionController& controller = session.Controller();
    TCommandLineChoice choice(session, langId, setId);
    controller.SetSetupWizard(&choice);
    std::optional<TProfileSet> loaded;
    QObject::connect(&controller, &TConnectionController::profileSetLoaded, [&](const TProfileSet& set) {
        if (!choice.Asked()) {
            session.Fail(ExitFailure, port.toStdString() + ": the adapter already holds the set \"" +
                                          NameToUtf8(set.Name) + "\"; setup is for an empty adapter");
            return;
        }
        loaded = set;
        session.Finish();
    });
    const auto fail = [&](const std::string& problem) {
        session.Fail(ExitFailure, port.toStdString() + ": " + problem);
    };
    QObject::connect(&controller, &TConnectionController::errorMessage,
                     [&](const QString& text) { fail(text.toStdString()); });
    QObject::connect(&controller, &TConnectionController::profileReadAborted,
                     [&](const QString& reason) { fail(reason.toStdString()); });
    // The window asks again every half second; here the user is better told at once.
    QObject::connect(&controller, &TConnectionController::profileSetListEmpty,
                     [&] { fail("the adapter offers no factory set yet; try again in a moment"); });
    // The controller reads the set after each connect and runs the setup flow on an empty adapter.
    controller.SetInitDone(true);
    session.Open(port);
    session.Wait(static_cast<int>(SetupTimeoutMs()), port.toStdString() + ": no answer from the adapter in time");

    if (!setId) {
        PrintOffered(choice.Offered(), line.Has("--json"));
    } else if (line.Has("--json")) {
        PrintJson(ProfilesJson(ContentOfSet(*loaded)));
    } else {
        PrintProfiles(std::cout, ContentOfSet(*loaded));
    }
    return ExitOk;
}

}  // namespace

const TCliCommand SetupCommand{
    "setup",
    "[--lang N --set ID] [--port PATH] [--json]",
    "give an empty adapter its language and first profile set",
    "For an adapter without a profile set (new, or after a factory reset). Without options\n"
    "it lists the factory sets the adapter offers, one a line: ID and name. With --lang N\n"
    "(0 English, 1 Deutsch, 2 Français, 3 Español) and --set ID it sends the choice, reads\n"
    "the new set and prints it as 'read' does. An adapter that already holds a set is left\n"
    "as it is.\n\n"
    "Each read of the set retries on the configurator's schedule: an adapter that never\n"
    "answers the profile-set request is asked 13 times over about 91 seconds before setup\n"
    "gives up; one that also answers every other request as late as allowed can take up to\n"
    "about 5 minutes.\n\n"
    "Examples:\n"
    "  veltramx-cli setup\n"
    "  veltramx-cli setup --lang 1 --set 2\n",
    RunSetup,
};

}  // namespace veltramx::cli
