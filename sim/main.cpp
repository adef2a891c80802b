// veltramx-sim: the virtual Veltra MX adapter on a pseudo-terminal.
#include "Adapter.h"
#include "FactorySets.h"
#include "Simulator.h"
#include "device/UsbIds.h"

#include <getopt.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

using namespace veltramx::sim;

namespace {

void PrintUsage() {
    std::cout << "Usage: veltramx-sim [options]\n"
                 "The virtual Veltra MX adapter: answers the configurator on a pseudo-terminal.\n"
                 "  --link PATH          also make PATH a symlink to the port\n"
                 "  --sysfs DIR          publish the port in a fake sysfs tree (use VELTRAMX_SYSFS=DIR)\n"
                 "  --node PATH          publish the port as PATH (a symlink) instead of /dev/pts/N;\n"
                 "                       %d in PATH becomes the plug count (a new name per re-enumeration)\n"
                 "  --state FILE         keep the profile set (raw image) in FILE across runs\n"
                 "  --set ID             start with factory set ID (when FILE holds no set yet)\n"
                 "  --list-sets          print the factory sets and exit\n"
                 "  --fw-version X.Y.Z   application firmware version (1.2.0)\n"
                 "  --build-time ISO     firmware build time, e.g. 2025-12-09T14:21:08Z\n"
                 "  --no-vnc2            report no USB host subsystem\n"
                 "  --bootloader         start in the bootloader (product " VELTRAMX_USB_BOOTLOADER_TEXT
                 ")\n"
                 "  --reenum-delay MS    time the port stays away on restart (1000)\n"
                 "  --fault SPEC         inject a fault (repeatable; see README)\n"
                 "  --lenient            the forgiving parser of earlier versions: LF ends a line,\n"
                 "                       blanks are allowed, a port close drops a half-received\n"
                 "                       write, storage counts are zero-padded\n"
                 "  --verbose            log received commands and actions to stderr\n"
                 "Control commands on standard input: fault SPEC, clear [NAME], fw X.Y.Z,\n"
                 "unplug, plug, restart, status, quit.\n";
}

// Accepts only a whole decimal number from 0 to 1000000: "12x" or "-1" print an error and exit
// with code 2.
int ParseNumber(const char* text, const char* option) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!end || *end || value < 0 || value > 1000000) {
        std::cerr << "veltramx-sim: bad number for " << option << ": " << text << "\n";
        std::exit(2);
    }
    return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
    // Values start at 1 because getopt_long returns 0 for options that set a flag; an unknown
    // option returns '?', which reaches the default case.
    enum {
        oLink = 1,
        oSysfs,
        oState,
        oSet,
        oListSets,
        oFw,
        oBuildTime,
        oNoVnc2,
        oBoot,
        oDelay,
        oFault,
        oVerbose,
        oNode,
        oLenient,
        oHelp
    };
    static const option options[] = {
        {"link", required_argument, nullptr, oLink},
        {"sysfs", required_argument, nullptr, oSysfs},
        {"state", required_argument, nullptr, oState},
        {"set", required_argument, nullptr, oSet},
        {"list-sets", no_argument, nullptr, oListSets},
        {"fw-version", required_argument, nullptr, oFw},
        {"build-time", required_argument, nullptr, oBuildTime},
        {"no-vnc2", no_argument, nullptr, oNoVnc2},
        {"bootloader", no_argument, nullptr, oBoot},
        {"reenum-delay", required_argument, nullptr, oDelay},
        {"fault", required_argument, nullptr, oFault},
        {"verbose", no_argument, nullptr, oVerbose},
        {"node", required_argument, nullptr, oNode},
        {"lenient", no_argument, nullptr, oLenient},
        {"help", no_argument, nullptr, oHelp},
        {nullptr, 0, nullptr, 0},
    };
    TAdapterConfig config;
    TSimOptions simOptions;
    TFaultSet faults;
    int factorySet = 0;
    bool verbose = false;
    TMode startMode = TMode::mdApplication;
    // The empty short-option string means only the long options are accepted.
    for (int option; (option = getopt_long(argc, argv, "", options, nullptr)) != -1;) {
        switch (option) {
        case oLink: simOptions.LinkPath = optarg; break;
        case oSysfs: simOptions.SysfsRoot = optarg; break;
        case oNode: simOptions.NodePattern = optarg; break;
        case oState: config.StateFile = optarg; break;
        case oSet: factorySet = ParseNumber(optarg, "--set"); break;
        case oListSets:
            for (const TFactorySet& set : FactorySets())
                std::cout << set.Id << "\t" << set.Name << "\t" << int(set.Set.ProfileCount) << " profiles\n";
            // Lists the sets and exits at once; options after it are never read.
            return 0;
        case oFw: config.FirmwareVersion = optarg; break;
        case oBuildTime: config.BuildTime = optarg; break;
        case oNoVnc2: config.Vnc2Present = false; break;
        case oBoot: startMode = TMode::mdBootloader; break;
        case oDelay: simOptions.ReenumerateDelayMs = ParseNumber(optarg, "--reenum-delay"); break;
        case oFault: {
            const auto fault = ParseFault(optarg);
            if (!fault) {
                std::cerr << "veltramx-sim: unknown fault: " << optarg << "\n";
                return 2;
            }
            faults.Add(*fault);
            break;
        }
        case oVerbose: verbose = true; break;
        case oLenient: config.Lenient = true; break;
        case oHelp: PrintUsage(); return 0;
        // An unknown option or a missing argument prints the usage and exits with code 2.
        default: PrintUsage(); return 2;
        }
    }

    TAdapter adapter(config);
    adapter.Faults() = faults;
    if (verbose) adapter.Log = [](const std::string& line) { std::cerr << "veltramx-sim: " << line << std::endl; };
    // The state file is read first, so --set only fills a stored set that is still empty.
    adapter.LoadState();
    // A factory set id of 0 means none was asked for.
    if (factorySet != 0 && adapter.StoredSet().empty()) {
        const TFactorySet* set = FindFactorySet(factorySet);
        if (!set) {
            std::cerr << "veltramx-sim: no factory set " << factorySet << " (see --list-sets)\n";
            return 2;
        }
        adapter.StoreSet(set->Set.ToBlob());
    }
    // The pty and sysfs setup inside the simulator can throw; that ends with code 1, usage errors
    // with 2, and a normal run returns Run's code.
    try {
        TSimulator simulator(adapter, simOptions);
        return simulator.Run(startMode);
    } catch (const std::exception& e) {
        std::cerr << "veltramx-sim: " << e.what() << "\n";
        return 1;
    }
}
