// veltramx-cli: the configurator's work on the adapter and its profile files from the
// command line, for scripts.
#include "cli/CliCommand.h"
#include "cli/CliOutput.h"

#include <QGuiApplication>

#include <memory>

#include <exception>
#include <iostream>
#include <new>

using namespace veltramx::cli;

namespace {

void PrintToolHelp(std::ostream& out) {
    out << "usage: veltramx-cli COMMAND [ARGUMENTS]\n\n"
           "Commands:\n";
    for (const TCliCommand* c : AllCommands()) {
        const std::string name(c->Name);
        // Pads names to 15 columns; a longer name still gets one space before its summary.
        out << "  " << name << std::string(name.size() < 15 ? 15 - name.size() : 1, ' ') << c->Summary << "\n";
    }
    out << "\n'veltramx-cli COMMAND --help' describes a command; 'veltramx-cli --version' prints\n"
           "the version.\n"
           "Commands that talk to the adapter take --port PATH (default: the first adapter the\n"
           "port search finds); commands that print take --json for one JSON document.\n"
           "Exit codes: 0 success; 1 the adapter or a file could not be reached, the adapter\n"
           "answered wrongly or not in time; 2 invalid arguments or input files.\n";
}

bool IsHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

const TCliCommand* FindCommand(const std::string& name) {
    for (const TCliCommand* c : AllCommands())
        if (c->Name == name) return c;
    return nullptr;
}

int Run(const std::vector<std::string>& argv) {
    if (argv.empty()) {
        PrintToolHelp(std::cerr);
        // No command at all is a usage error: help goes to stderr and the exit code is the
        // invalid-input one.
        return ExitInvalidInput;
    }
    // Tool-level help and --version are handled before any command lookup or Qt setup.
    if (IsHelp(argv[0]) || argv[0] == "help") {
        PrintToolHelp(std::cout);
        return ExitOk;
    }
    if (argv[0] == "--version") {
        std::cout << "veltramx-cli " VELTRAMX_APP_VERSION "\n";
        return ExitOk;
    }
    const TCliCommand* command = FindCommand(argv[0]);
    if (command == nullptr) {
        std::cerr << "veltramx-cli: unknown command \"" << Visible(argv[0]) << "\" (see veltramx-cli --help)\n";
        return ExitInvalidInput;
    }
    const std::vector<std::string> args(argv.begin() + 1, argv.end());
    // The device link's notifications and timers need an application object; the report's
    // fonts need a GUI one, on the offscreen platform so no display is needed. Qt is given
    // none of our arguments.
    int qtArgc = 3;
    // Qt takes mutable char pointers, and argc and argv must stay valid for the life of the
    // application object; these locals and app all end together with Run.
    char name[] = "veltramx-cli", option[] = "-platform", platform[] = "offscreen";
    char* qtArgv[] = {name, option, platform, nullptr};
    // Only the report command gets a GUI application; every other command uses a core one.
    const std::unique_ptr<QCoreApplication> app = command == &ReportCommand
                                                      ? std::make_unique<QGuiApplication>(qtArgc, qtArgv)
                                                      : std::make_unique<QCoreApplication>(qtArgc, qtArgv);
    // --help or -h anywhere among the command's arguments prints its usage instead of running it,
    // even when other options come first.
    for (const auto& arg : args) {
        if (IsHelp(arg)) {
            std::cout << "usage: veltramx-cli " << command->Name << " " << command->Arguments << "\n\n"
                      << command->Help;
            return ExitOk;
        }
    }
    // The command's return value becomes the exit code; errors it throws are handled in main.
    return command->Run(args);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // argv[0], the program path, is dropped before Run sees the arguments.
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const ECliError& e) {
        // Messages carry paths and names from outside; escaped, each stays one line.
        std::cerr << "veltramx-cli: " << Visible(e.what()) << "\n";
        return e.Code();
    } catch (const std::bad_alloc&) {
        std::cerr << "veltramx-cli: out of memory\n";
    } catch (const std::exception& e) {
        std::cerr << "veltramx-cli: " << Visible(e.what()) << "\n";
    }
    // bad_alloc and any other standard exception end with ExitFailure, while ECliError carries its
    // own code.
    return ExitFailure;
}
