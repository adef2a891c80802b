/*
 * Implements the press command. The single operand names a button, and the button's position in
 * Buttons is sent through the session's protocol as a front-button press. The press is then
 * reported as text or JSON.
 */
#include "cli/CliCommand.h"
#include "cli/CliOutput.h"
#include "cli/CommandLine.h"
#include "cli/DeviceSession.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <iostream>

namespace veltramx::cli {
namespace {

// In the protocol's order: OK, UP, DN.
const std::array<std::string_view, 3> Buttons = {"ok", "up", "down"};

int RunPress(const std::vector<std::string>& args) {
    const TCommandLine line(PressCommand, args, {PortOption, JsonOption});
    const std::string button = line.Operands(1)[0];
    const auto found = std::find(Buttons.begin(), Buttons.end(), button);
    // An unknown name is a usage error, raised before any session is opened.
    if (found == Buttons.end()) line.UsageError("unknown button \"" + button + "\"");
    TDeviceSession session(line.Value("--port"));
    // The array index is the code sent, so ok is 0, up is 1 and down is 2. Reordering Buttons
    // would change which button is pressed.
    session.Protocol().PressFrontButton(static_cast<int>(found - Buttons.begin()));
    session.ConfirmTaken();
    if (line.Has("--json"))
        PrintJson({{"port", session.Port().toStdString()}, {"button", button}});
    else
        std::cout << "Pressed " << button << " on " << Visible(session.Port().toStdString()) << "\n";
    return ExitOk;
}

}  // namespace

const TCliCommand PressCommand{
    "press",
    "ok|up|down [--port PATH] [--json]",
    "press a front button of the adapter",
    "Presses the adapter's OK, UP or DOWN front button, as the buttons of the device picture\n"
    "in the configurator do. UP and DOWN step through the profiles.\n\n"
    "Example:\n"
    "  veltramx-cli press down\n",
    RunPress,
};

}  // namespace veltramx::cli
