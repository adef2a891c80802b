// The catalogue of texts the program composes at run time. Each use has its own
// entry, even where the English words are the same, so each can be translated
// on its own.
#pragma once

#include <QString>

namespace veltramx {

#define VELTRAMX_TEXT_CATALOGUE(X)                                                                        \
    /* Connection notifications */                                                                        \
    X(txNotifyConnected, "Connected to Veltra MX")                                                        \
    X(txNotifyDisconnected, "Disconnected from Veltra MX!")                                               \
    /* Switch list summaries */                                                                           \
    X(txSummarySequence, "Sequence")                                                                      \
    X(txSummaryNextProfile, "→ Next Profile")                                                             \
    X(txSummaryPreviousProfile, "→ Previous Profile")                                                     \
    X(txSummaryInvalidProfile, "→ (Invalid Profile)")                                                     \
    X(txSummaryProfile, "Profile")                                                                        \
    /* Switch type names */                                                                               \
    X(txTypeUnknown, "Unknown")                                                                           \
    X(txTypeNone, "None")                                                                                 \
    X(txTypeKeyCombi, "Key Combi")                                                                        \
    X(txTypeKeySequence, "Key Sequence")                                                                  \
    X(txTypeMouseMove, "Mouse Move")                                                                      \
    X(txTypeMouseButton, "Mouse Button")                                                                  \
    X(txTypeMouseWheel, "Mouse Wheel")                                                                    \
    X(txTypeGamepadMove, "Gamepad Move")                                                                  \
    X(txTypeGamepadButton, "Gamepad Button")                                                              \
    X(txTypeGamepadHatSwitch, "Gamepad Hat Switch")                                                       \
    X(txTypeChangeProfile, "Change Profile")                                                              \
    X(txTypeTremorFilter, "Tremor Filter")                                                                \
    X(txTypeConsumerControl, "Consumer Control")                                                          \
    /* Value names of directions, wheel directions, button behaviours, tremor actions */                  \
    X(txDirLeft, "Left")                                                                                  \
    X(txDirRight, "Right")                                                                                \
    X(txDirUp, "Up")                                                                                      \
    X(txDirDown, "Down")                                                                                  \
    X(txDirUpRight, "Up-Right")                                                                           \
    X(txDirDownRight, "Down-Right")                                                                       \
    X(txDirDownLeft, "Down-Left")                                                                         \
    X(txDirUpLeft, "Up-Left")                                                                             \
    X(txWheelScrollUp, "Scroll Up")                                                                       \
    X(txWheelScrollDown, "Scroll Down")                                                                   \
    X(txBehaviorSingle, "Single")                                                                         \
    X(txBehaviorDouble, "Double")                                                                         \
    X(txBehaviorToggle, "Toggle")                                                                         \
    X(txTremorToggle, "Toggle filter")                                                                    \
    X(txTremorIncrease, "Increase filter")                                                                \
    X(txTremorDecrease, "Decrease filter")                                                                \
    X(txTremorEnable, "Enable filter")                                                                    \
    X(txTremorDisable, "Disable filter")                                                                  \
    /* Mouse button names */                                                                              \
    X(txMouseButtonLeft, "Left")                                                                          \
    X(txMouseButtonRight, "Right")                                                                        \
    X(txMouseButtonMiddle, "Middle")                                                                      \
    X(txMouseButtonNumber, "Btn %d")                                                                      \
    /* Switch editor */                                                                                   \
    X(txEditorSwitchSettings, "Switch %d Settings")                                                       \
    X(txEditorPerformAction, "Perform action for switch %d on Veltra MX?")                                \
    X(txEditorProfileAction, "Profile Action:")                                                           \
    X(txEditorProfileNext, "Next")                                                                        \
    X(txEditorProfilePrevious, "Previous")                                                                \
    X(txEditorProfileSpecific, "Specific")                                                                \
    X(txEditorBehavior, "Behavior:")                                                                      \
    X(txEditorBehaviorSingle, "Single")                                                                   \
    X(txEditorBehaviorDouble, "Double")                                                                   \
    X(txEditorBehaviorToggle, "Toggle")                                                                   \
    X(txEditorButtonLeft, "Left")                                                                         \
    X(txEditorButtonRight, "Right")                                                                       \
    X(txEditorButtonMiddle, "Middle")                                                                     \
    X(txEditorButton1, "Button 1")                                                                        \
    X(txEditorButton2, "Button 2")                                                                        \
    X(txEditorButton3, "Button 3")                                                                        \
    X(txEditorButton4, "Button 4")                                                                        \
    X(txEditorButton5, "Button 5")                                                                        \
    X(txEditorButton6, "Button 6")                                                                        \
    X(txEditorButton7, "Button 7")                                                                        \
    X(txEditorButton8, "Button 8")                                                                        \
    X(txEditorMode, "Mode:")                                                                              \
    X(txEditorModeSingle, "Single")                                                                       \
    X(txEditorModeToggle, "Toggle")                                                                       \
    X(txEditorKey, "Key:")                                                                                \
    X(txEditorKeySequence, "Key Sequence:")                                                               \
    X(txEditorButton, "Button:")                                                                          \
    X(txEditorTargetProfile, "Target Profile:")                                                           \
    X(txEditorAction, "Action:")                                                                          \
    X(txEditorDirection, "Direction:")                                                                    \
    X(txEditorCategory, "Category")                                                                       \
    X(txEditorConsumerFunction, "Consumer Function")                                                      \
    /* Key names and modifier prefixes */                                                                 \
    X(txKeySpace, "Space")                                                                                \
    X(txKeyEnter, "Enter")                                                                                \
    X(txKeyEsc, "Esc")                                                                                    \
    X(txKeyTab, "Tab")                                                                                    \
    X(txKeyBackspace, "Backspace")                                                                        \
    X(txKeyInsert, "Insert")                                                                              \
    X(txKeyDelete, "Delete")                                                                              \
    X(txKeyHome, "Home")                                                                                  \
    X(txKeyEnd, "End")                                                                                    \
    X(txKeyPageUp, "Page Up")                                                                             \
    X(txKeyPageDown, "Page Down")                                                                         \
    X(txKeyLeft, "Left")                                                                                  \
    X(txKeyRight, "Right")                                                                                \
    X(txKeyUp, "Up")                                                                                      \
    X(txKeyDown, "Down")                                                                                  \
    X(txKeyLeftWindows, "Left Windows")                                                                   \
    X(txKeyRightWindows, "Right Windows")                                                                 \
    X(txKeyApplications, "Applications")                                                                  \
    X(txKeyLeftCtrl, "Left Ctrl")                                                                         \
    X(txKeyRightCtrl, "Right Ctrl")                                                                       \
    X(txKeyLeftShift, "Left Shift")                                                                       \
    X(txKeyRightShift, "Right Shift")                                                                     \
    X(txKeyLeftAlt, "Left Alt")                                                                           \
    X(txKeyRightAlt, "Right Alt")                                                                         \
    X(txKeyPrefixShift, "Shift+")                                                                         \
    X(txKeyPrefixCtrl, "Ctrl+")                                                                           \
    X(txKeyPrefixAlt, "Alt+")                                                                             \
    X(txKeyPrefixWin, "Win+")                                                                             \
    /* Output mode */                                                                                     \
    X(txOutputStandardHint, "Sends as mouse/keyboard via USB and Bluetooth.")                             \
    X(txOutputGamepadHint,                                                                                \
      "Sends as a USB gamepad (e.g., for Xbox Adaptive Controller). Bluetooth is disabled in this mode.") \
    X(txOutputStandard, "Standard USB/BT")                                                                \
    X(txOutputGamepad, "Gamepad USB")                                                                     \
    /* Update checks */                                                                                   \
    X(txUpdateCheckingApp, "Checking for new app version...")                                             \
    X(txUpdateCheckingFirmware, "Checking for new firmware...")                                           \
    X(txUpdateAppFound, "New app version found. Downloading...")                                          \
    X(txUpdateNoAppCheckingFirmware, "No new app version. Checking for new firmware...")                  \
    X(txUpdateFirmwareFound, "New firmware found. Downloading...")                                        \
    X(txUpdateNoUpdates, "No new updates available.")                                                     \
    X(txUpdateLaunchingInstaller, "Download completed. Launching installer...")                           \
    X(txUpdateFirmwareSaved, "Firmware saved to:\r\n%s")                                                  \
    X(txUpdateFirmwareCopyFailed, "Could not copy firmware to target folder: %s")                         \
    X(txUpdateDownloadFailed, "Download failed: %s")                                                      \
    X(txUpdateHttpStatus, "HTTP %d during download.")                                                     \
    X(txUpdateAskAppVersion, "New app version available: %s\r\nDownload now?")                            \
    X(txUpdateAskApp, "New app version available. Download now?")                                         \
    X(txUpdateAskFirmwareVersion, "New firmware available: %s\r\nDownload now?")                          \
    X(txUpdateAskFirmware, "New firmware available. Download now?")                                       \
    /* Profile report */                                                                                  \
    X(txReportSwitchConfiguration, "Switch Configuration")                                                \
    X(txReportInputFunctions, "Input functions")                                                          \
    X(txReportUsbEnabled, "USB enabled:")                                                                 \
    X(txReportBluetoothEnabledField, "Bluetooth enabled:")                                                \
    X(txReportTremorMouseMovement, "Tremor filter mouse movement:")                                       \
    X(txReportTremorMouseClicks, "Tremor filter mouse clicks:")                                           \
    X(txReportTremorKeyboard, "Tremor filter keyboard:")                                                  \
    X(txReportMouseButtonsDisabled, "Mouse buttons disabled:")                                            \
    X(txReportButtonsNone, "None")                                                                        \
    X(txReportButtonLeft, "Left")                                                                         \
    X(txReportButtonRight, "Right")                                                                       \
    X(txReportButtonMiddle, "Middle")                                                                     \
    X(txReportMotionControlEnabled, "Keyboard motion control enabled:")                                   \
    X(txReportMotionControlToggle, "Keyboard motion control toggle:")                                     \
    X(txReportMotionControlKey, "Keyboard motion control key:")                                           \
    X(txReportJoystickEnabled, "Keyboard joystick mode enabled:")                                         \
    X(txReportJoystickToggle, "Keyboard joystick toggle:")                                                \
    X(txReportJoystickKey, "Keyboard joystick key:")                                                      \
    X(txReportYes, "Yes")                                                                                 \
    X(txReportNo, "No")                                                                                   \
    X(txReportSwitch, "Switch")                                                                           \
    X(txReportType, "Type")                                                                               \
    X(txReportAction, "Action")                                                                           \
    X(txReportParameter, "Parameter")                                                                     \
    X(txReportOutput, "Output")                                                                           \
    X(txReportBluetoothEnabled, "Bluetooth enabled")                                                      \
    X(txReportBluetoothDevice, "Bluetooth device")                                                        \
    X(txReportDeviceType, "Device type")

enum class TText {
#define VELTRAMX_TEXT_ID(name, text) name,
    VELTRAMX_TEXT_CATALOGUE(VELTRAMX_TEXT_ID)
#undef VELTRAMX_TEXT_ID
};

#define VELTRAMX_TEXT_COUNT(name, text) +1
constexpr int TextCount = 0 VELTRAMX_TEXT_CATALOGUE(VELTRAMX_TEXT_COUNT);
#undef VELTRAMX_TEXT_COUNT

// The entry's current text. Fetch it each time it is shown; do not keep it.
QString TranslateText(TText entry);

// Texts that were fetched from the catalogue earlier pass through unchanged.
QString TranslateText(const QString& text);

// Replaces the text of one entry (a translation); ResetTranslations restores English.
void SetTranslation(TText entry, const QString& text);
void ResetTranslations();

}  // namespace veltramx
