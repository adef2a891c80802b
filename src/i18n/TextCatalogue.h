// The catalogue of texts the program composes at run time. Each use has its own
// entry, even where the English words are the same, so each can be translated
// on its own: the entry's name tells the translations apart.
#pragma once

#include <QString>

namespace veltramx {

// The single list of catalogue entries. The enum, the entry count and the source table in
// TextCatalogue.cpp are all expanded from it, so a new entry needs only one X line, ended by a
// backslash like the others. The third argument of each entry repeats its name and serves as the
// disambiguation comment. Because of it, equal English texts such as the several "Left" and
// "Single" entries are translated separately. The context must stay "TextCatalogue", the context
// TranslateText passes to translate. Moving or removing an entry renumbers every entry after it.
#define VELTRAMX_TEXT_CATALOGUE(X)                                                                                     \
    /* Connection notifications */                                                                                     \
    X(txNotifyConnected, QT_TRANSLATE_NOOP3("TextCatalogue", "Connected to Veltra MX", "txNotifyConnected"))           \
    X(txNotifyDisconnected,                                                                                            \
      QT_TRANSLATE_NOOP3("TextCatalogue", "Disconnected from Veltra MX!", "txNotifyDisconnected"))                     \
    /* Switch list summaries */                                                                                        \
    X(txSummarySequence, QT_TRANSLATE_NOOP3("TextCatalogue", "Sequence", "txSummarySequence"))                         \
    X(txSummaryNextProfile, QT_TRANSLATE_NOOP3("TextCatalogue", "→ Next Profile", "txSummaryNextProfile"))             \
    X(txSummaryPreviousProfile, QT_TRANSLATE_NOOP3("TextCatalogue", "→ Previous Profile", "txSummaryPreviousProfile")) \
    X(txSummaryInvalidProfile, QT_TRANSLATE_NOOP3("TextCatalogue", "→ (Invalid Profile)", "txSummaryInvalidProfile"))  \
    X(txSummaryProfile, QT_TRANSLATE_NOOP3("TextCatalogue", "Profile", "txSummaryProfile"))                            \
    /* Switch type names */                                                                                            \
    X(txTypeUnknown, QT_TRANSLATE_NOOP3("TextCatalogue", "Unknown", "txTypeUnknown"))                                  \
    X(txTypeNone, QT_TRANSLATE_NOOP3("TextCatalogue", "None", "txTypeNone"))                                           \
    X(txTypeKeyCombi, QT_TRANSLATE_NOOP3("TextCatalogue", "Key Combi", "txTypeKeyCombi"))                              \
    X(txTypeKeySequence, QT_TRANSLATE_NOOP3("TextCatalogue", "Key Sequence", "txTypeKeySequence"))                     \
    X(txTypeMouseMove, QT_TRANSLATE_NOOP3("TextCatalogue", "Mouse Move", "txTypeMouseMove"))                           \
    X(txTypeMouseButton, QT_TRANSLATE_NOOP3("TextCatalogue", "Mouse Button", "txTypeMouseButton"))                     \
    X(txTypeMouseWheel, QT_TRANSLATE_NOOP3("TextCatalogue", "Mouse Wheel", "txTypeMouseWheel"))                        \
    X(txTypeGamepadMove, QT_TRANSLATE_NOOP3("TextCatalogue", "Gamepad Move", "txTypeGamepadMove"))                     \
    X(txTypeGamepadButton, QT_TRANSLATE_NOOP3("TextCatalogue", "Gamepad Button", "txTypeGamepadButton"))               \
    X(txTypeGamepadHatSwitch, QT_TRANSLATE_NOOP3("TextCatalogue", "Gamepad Hat Switch", "txTypeGamepadHatSwitch"))     \
    X(txTypeChangeProfile, QT_TRANSLATE_NOOP3("TextCatalogue", "Change Profile", "txTypeChangeProfile"))               \
    X(txTypeTremorFilter, QT_TRANSLATE_NOOP3("TextCatalogue", "Tremor Filter", "txTypeTremorFilter"))                  \
    X(txTypeConsumerControl, QT_TRANSLATE_NOOP3("TextCatalogue", "Consumer Control", "txTypeConsumerControl"))         \
    /* Value names of directions, wheel directions, button behaviours, tremor actions */                               \
    X(txDirLeft, QT_TRANSLATE_NOOP3("TextCatalogue", "Left", "txDirLeft"))                                             \
    X(txDirRight, QT_TRANSLATE_NOOP3("TextCatalogue", "Right", "txDirRight"))                                          \
    X(txDirUp, QT_TRANSLATE_NOOP3("TextCatalogue", "Up", "txDirUp"))                                                   \
    X(txDirDown, QT_TRANSLATE_NOOP3("TextCatalogue", "Down", "txDirDown"))                                             \
    X(txDirUpRight, QT_TRANSLATE_NOOP3("TextCatalogue", "Up-Right", "txDirUpRight"))                                   \
    X(txDirDownRight, QT_TRANSLATE_NOOP3("TextCatalogue", "Down-Right", "txDirDownRight"))                             \
    X(txDirDownLeft, QT_TRANSLATE_NOOP3("TextCatalogue", "Down-Left", "txDirDownLeft"))                                \
    X(txDirUpLeft, QT_TRANSLATE_NOOP3("TextCatalogue", "Up-Left", "txDirUpLeft"))                                      \
    X(txWheelScrollUp, QT_TRANSLATE_NOOP3("TextCatalogue", "Scroll Up", "txWheelScrollUp"))                            \
    X(txWheelScrollDown, QT_TRANSLATE_NOOP3("TextCatalogue", "Scroll Down", "txWheelScrollDown"))                      \
    X(txBehaviorSingle, QT_TRANSLATE_NOOP3("TextCatalogue", "Single", "txBehaviorSingle"))                             \
    X(txBehaviorDouble, QT_TRANSLATE_NOOP3("TextCatalogue", "Double", "txBehaviorDouble"))                             \
    X(txBehaviorToggle, QT_TRANSLATE_NOOP3("TextCatalogue", "Toggle", "txBehaviorToggle"))                             \
    X(txTremorToggle, QT_TRANSLATE_NOOP3("TextCatalogue", "Toggle filter", "txTremorToggle"))                          \
    X(txTremorIncrease, QT_TRANSLATE_NOOP3("TextCatalogue", "Increase filter", "txTremorIncrease"))                    \
    X(txTremorDecrease, QT_TRANSLATE_NOOP3("TextCatalogue", "Decrease filter", "txTremorDecrease"))                    \
    X(txTremorEnable, QT_TRANSLATE_NOOP3("TextCatalogue", "Enable filter", "txTremorEnable"))                          \
    X(txTremorDisable, QT_TRANSLATE_NOOP3("TextCatalogue", "Disable filter", "txTremorDisable"))                       \
    /* Mouse button names */                                                                                           \
    X(txMouseButtonLeft, QT_TRANSLATE_NOOP3("TextCatalogue", "Left", "txMouseButtonLeft"))                             \
    X(txMouseButtonRight, QT_TRANSLATE_NOOP3("TextCatalogue", "Right", "txMouseButtonRight"))                          \
    X(txMouseButtonMiddle, QT_TRANSLATE_NOOP3("TextCatalogue", "Middle", "txMouseButtonMiddle"))                       \
    X(txMouseButtonNumber, QT_TRANSLATE_NOOP3("TextCatalogue", "Btn %d", "txMouseButtonNumber"))                       \
    /* Switch editor */                                                                                                \
    X(txEditorSwitchSettings, QT_TRANSLATE_NOOP3("TextCatalogue", "Switch %d Settings", "txEditorSwitchSettings"))     \
    X(txEditorPerformAction,                                                                                           \
      QT_TRANSLATE_NOOP3("TextCatalogue", "Perform action for switch %d on Veltra MX?", "txEditorPerformAction"))      \
    X(txEditorProfileAction, QT_TRANSLATE_NOOP3("TextCatalogue", "Profile Action:", "txEditorProfileAction"))          \
    X(txEditorProfileNext, QT_TRANSLATE_NOOP3("TextCatalogue", "Next", "txEditorProfileNext"))                         \
    X(txEditorProfilePrevious, QT_TRANSLATE_NOOP3("TextCatalogue", "Previous", "txEditorProfilePrevious"))             \
    X(txEditorProfileSpecific, QT_TRANSLATE_NOOP3("TextCatalogue", "Specific", "txEditorProfileSpecific"))             \
    X(txEditorBehavior, QT_TRANSLATE_NOOP3("TextCatalogue", "Behavior:", "txEditorBehavior"))                          \
    X(txEditorBehaviorSingle, QT_TRANSLATE_NOOP3("TextCatalogue", "Single", "txEditorBehaviorSingle"))                 \
    X(txEditorBehaviorDouble, QT_TRANSLATE_NOOP3("TextCatalogue", "Double", "txEditorBehaviorDouble"))                 \
    X(txEditorBehaviorToggle, QT_TRANSLATE_NOOP3("TextCatalogue", "Toggle", "txEditorBehaviorToggle"))                 \
    X(txEditorButtonLeft, QT_TRANSLATE_NOOP3("TextCatalogue", "Left", "txEditorButtonLeft"))                           \
    X(txEditorButtonRight, QT_TRANSLATE_NOOP3("TextCatalogue", "Right", "txEditorButtonRight"))                        \
    X(txEditorButtonMiddle, QT_TRANSLATE_NOOP3("TextCatalogue", "Middle", "txEditorButtonMiddle"))                     \
    X(txEditorButton1, QT_TRANSLATE_NOOP3("TextCatalogue", "Button 1", "txEditorButton1"))                             \
    X(txEditorButton2, QT_TRANSLATE_NOOP3("TextCatalogue", "Button 2", "txEditorButton2"))                             \
    X(txEditorButton3, QT_TRANSLATE_NOOP3("TextCatalogue", "Button 3", "txEditorButton3"))                             \
    X(txEditorButton4, QT_TRANSLATE_NOOP3("TextCatalogue", "Button 4", "txEditorButton4"))                             \
    X(txEditorButton5, QT_TRANSLATE_NOOP3("TextCatalogue", "Button 5", "txEditorButton5"))                             \
    X(txEditorButton6, QT_TRANSLATE_NOOP3("TextCatalogue", "Button 6", "txEditorButton6"))                             \
    X(txEditorButton7, QT_TRANSLATE_NOOP3("TextCatalogue", "Button 7", "txEditorButton7"))                             \
    X(txEditorButton8, QT_TRANSLATE_NOOP3("TextCatalogue", "Button 8", "txEditorButton8"))                             \
    X(txEditorMode, QT_TRANSLATE_NOOP3("TextCatalogue", "Mode:", "txEditorMode"))                                      \
    X(txEditorModeSingle, QT_TRANSLATE_NOOP3("TextCatalogue", "Single", "txEditorModeSingle"))                         \
    X(txEditorModeToggle, QT_TRANSLATE_NOOP3("TextCatalogue", "Toggle", "txEditorModeToggle"))                         \
    X(txEditorKey, QT_TRANSLATE_NOOP3("TextCatalogue", "Key:", "txEditorKey"))                                         \
    X(txEditorKeySequence, QT_TRANSLATE_NOOP3("TextCatalogue", "Key Sequence:", "txEditorKeySequence"))                \
    X(txEditorButton, QT_TRANSLATE_NOOP3("TextCatalogue", "Button:", "txEditorButton"))                                \
    X(txEditorTargetProfile, QT_TRANSLATE_NOOP3("TextCatalogue", "Target Profile:", "txEditorTargetProfile"))          \
    X(txEditorAction, QT_TRANSLATE_NOOP3("TextCatalogue", "Action:", "txEditorAction"))                                \
    X(txEditorDirection, QT_TRANSLATE_NOOP3("TextCatalogue", "Direction:", "txEditorDirection"))                       \
    X(txEditorCategory, QT_TRANSLATE_NOOP3("TextCatalogue", "Category", "txEditorCategory"))                           \
    X(txEditorConsumerFunction, QT_TRANSLATE_NOOP3("TextCatalogue", "Consumer Function", "txEditorConsumerFunction"))  \
    /* Key names and modifier prefixes */                                                                              \
    X(txKeySpace, QT_TRANSLATE_NOOP3("TextCatalogue", "Space", "txKeySpace"))                                          \
    X(txKeyEnter, QT_TRANSLATE_NOOP3("TextCatalogue", "Enter", "txKeyEnter"))                                          \
    X(txKeyEsc, QT_TRANSLATE_NOOP3("TextCatalogue", "Esc", "txKeyEsc"))                                                \
    X(txKeyTab, QT_TRANSLATE_NOOP3("TextCatalogue", "Tab", "txKeyTab"))                                                \
    X(txKeyBackspace, QT_TRANSLATE_NOOP3("TextCatalogue", "Backspace", "txKeyBackspace"))                              \
    X(txKeyInsert, QT_TRANSLATE_NOOP3("TextCatalogue", "Insert", "txKeyInsert"))                                       \
    X(txKeyDelete, QT_TRANSLATE_NOOP3("TextCatalogue", "Delete", "txKeyDelete"))                                       \
    X(txKeyHome, QT_TRANSLATE_NOOP3("TextCatalogue", "Home", "txKeyHome"))                                             \
    X(txKeyEnd, QT_TRANSLATE_NOOP3("TextCatalogue", "End", "txKeyEnd"))                                                \
    X(txKeyPageUp, QT_TRANSLATE_NOOP3("TextCatalogue", "Page Up", "txKeyPageUp"))                                      \
    X(txKeyPageDown, QT_TRANSLATE_NOOP3("TextCatalogue", "Page Down", "txKeyPageDown"))                                \
    X(txKeyLeft, QT_TRANSLATE_NOOP3("TextCatalogue", "Left", "txKeyLeft"))                                             \
    X(txKeyRight, QT_TRANSLATE_NOOP3("TextCatalogue", "Right", "txKeyRight"))                                          \
    X(txKeyUp, QT_TRANSLATE_NOOP3("TextCatalogue", "Up", "txKeyUp"))                                                   \
    X(txKeyDown, QT_TRANSLATE_NOOP3("TextCatalogue", "Down", "txKeyDown"))                                             \
    X(txKeyLeftWindows, QT_TRANSLATE_NOOP3("TextCatalogue", "Left Windows", "txKeyLeftWindows"))                       \
    X(txKeyRightWindows, QT_TRANSLATE_NOOP3("TextCatalogue", "Right Windows", "txKeyRightWindows"))                    \
    X(txKeyApplications, QT_TRANSLATE_NOOP3("TextCatalogue", "Applications", "txKeyApplications"))                     \
    X(txKeyLeftCtrl, QT_TRANSLATE_NOOP3("TextCatalogue", "Left Ctrl", "txKeyLeftCtrl"))                                \
    X(txKeyRightCtrl, QT_TRANSLATE_NOOP3("TextCatalogue", "Right Ctrl", "txKeyRightCtrl"))                             \
    X(txKeyLeftShift, QT_TRANSLATE_NOOP3("TextCatalogue", "Left Shift", "txKeyLeftShift"))                             \
    X(txKeyRightShift, QT_TRANSLATE_NOOP3("TextCatalogue", "Right Shift", "txKeyRightShift"))                          \
    X(txKeyLeftAlt, QT_TRANSLATE_NOOP3("TextCatalogue", "Left Alt", "txKeyLeftAlt"))                                   \
    X(txKeyRightAlt, QT_TRANSLATE_NOOP3("TextCatalogue", "Right Alt", "txKeyRightAlt"))                                \
    X(txKeyPrefixShift, QT_TRANSLATE_NOOP3("TextCatalogue", "Shift+", "txKeyPrefixShift"))                             \
    X(txKeyPrefixCtrl, QT_TRANSLATE_NOOP3("TextCatalogue", "Ctrl+", "txKeyPrefixCtrl"))                                \
    X(txKeyPrefixAlt, QT_TRANSLATE_NOOP3("TextCatalogue", "Alt+", "txKeyPrefixAlt"))                                   \
    X(txKeyPrefixWin, QT_TRANSLATE_NOOP3("TextCatalogue", "Win+", "txKeyPrefixWin"))                                   \
    /* Output mode */                                                                                                  \
    X(txOutputStandardHint,                                                                                            \
      QT_TRANSLATE_NOOP3("TextCatalogue", "Sends as mouse/keyboard via USB and Bluetooth.", "txOutputStandardHint"))   \
    X(txOutputGamepadHint,                                                                                             \
      QT_TRANSLATE_NOOP3(                                                                                              \
          "TextCatalogue",                                                                                             \
          "Sends as a USB gamepad (e.g., for Xbox Adaptive Controller). Bluetooth is disabled in this mode.",          \
          "txOutputGamepadHint"))                                                                                      \
    X(txOutputStandard, QT_TRANSLATE_NOOP3("TextCatalogue", "Standard USB/BT", "txOutputStandard"))                    \
    X(txOutputGamepad, QT_TRANSLATE_NOOP3("TextCatalogue", "Gamepad USB", "txOutputGamepad"))                          \
    /* Update checks */                                                                                                \
    X(txUpdateCheckingApp,                                                                                             \
      QT_TRANSLATE_NOOP3("TextCatalogue", "Checking for new app version...", "txUpdateCheckingApp"))                   \
    X(txUpdateCheckingFirmware,                                                                                        \
      QT_TRANSLATE_NOOP3("TextCatalogue", "Checking for new firmware...", "txUpdateCheckingFirmware"))                 \
    X(txUpdateAppFound,                                                                                                \
      QT_TRANSLATE_NOOP3("TextCatalogue", "New app version found. Downloading...", "txUpdateAppFound"))                \
    X(txUpdateNoAppCheckingFirmware,                                                                                   \
      QT_TRANSLATE_NOOP3("TextCatalogue", "No new app version. Checking for new firmware...",                          \
                         "txUpdateNoAppCheckingFirmware"))                                                             \
    X(txUpdateFirmwareFound,                                                                                           \
      QT_TRANSLATE_NOOP3("TextCatalogue", "New firmware found. Downloading...", "txUpdateFirmwareFound"))              \
    X(txUpdateNoUpdates, QT_TRANSLATE_NOOP3("TextCatalogue", "No new updates available.", "txUpdateNoUpdates"))        \
    X(txUpdateLaunchingInstaller,                                                                                      \
      QT_TRANSLATE_NOOP3("TextCatalogue", "Download completed. Launching installer...", "txUpdateLaunchingInstaller")) \
    X(txUpdateFirmwareSaved, QT_TRANSLATE_NOOP3("TextCatalogue", "Firmware saved to:\r\n%s", "txUpdateFirmwareSaved")) \
    X(txUpdateFirmwareCopyFailed, QT_TRANSLATE_NOOP3("TextCatalogue", "Could not copy firmware to target folder: %s",  \
                                                     "txUpdateFirmwareCopyFailed"))                                    \
    X(txUpdateDownloadFailed, QT_TRANSLATE_NOOP3("TextCatalogue", "Download failed: %s", "txUpdateDownloadFailed"))    \
    X(txUpdateHttpStatus, QT_TRANSLATE_NOOP3("TextCatalogue", "HTTP %d during download.", "txUpdateHttpStatus"))       \
    X(txUpdateAskAppVersion,                                                                                           \
      QT_TRANSLATE_NOOP3("TextCatalogue", "New app version available: %s\r\nDownload now?", "txUpdateAskAppVersion"))  \
    X(txUpdateAskApp,                                                                                                  \
      QT_TRANSLATE_NOOP3("TextCatalogue", "New app version available. Download now?", "txUpdateAskApp"))               \
    X(txUpdateAskFirmwareVersion, QT_TRANSLATE_NOOP3("TextCatalogue", "New firmware available: %s\r\nDownload now?",   \
                                                     "txUpdateAskFirmwareVersion"))                                    \
    X(txUpdateAskFirmware,                                                                                             \
      QT_TRANSLATE_NOOP3("TextCatalogue", "New firmware available. Download now?", "txUpdateAskFirmware"))             \
    /* Profile report */                                                                                               \
    X(txReportSwitchConfiguration,                                                                                     \
      QT_TRANSLATE_NOOP3("TextCatalogue", "Switch Configuration", "txReportSwitchConfiguration"))                      \
    X(txReportInputFunctions, QT_TRANSLATE_NOOP3("TextCatalogue", "Input functions", "txReportInputFunctions"))        \
    X(txReportUsbEnabled, QT_TRANSLATE_NOOP3("TextCatalogue", "USB enabled:", "txReportUsbEnabled"))                   \
    X(txReportBluetoothEnabledField,                                                                                   \
      QT_TRANSLATE_NOOP3("TextCatalogue", "Bluetooth enabled:", "txReportBluetoothEnabledField"))                      \
    X(txReportTremorMouseMovement,                                                                                     \
      QT_TRANSLATE_NOOP3("TextCatalogue", "Tremor filter mouse movement:", "txReportTremorMouseMovement"))             \
    X(txReportTremorMouseClicks,                                                                                       \
      QT_TRANSLATE_NOOP3("TextCatalogue", "Tremor filter mouse clicks:", "txReportTremorMouseClicks"))                 \
    X(txReportTremorKeyboard,                                                                                          \
      QT_TRANSLATE_NOOP3("TextCatalogue", "Tremor filter keyboard:", "txReportTremorKeyboard"))                        \
    X(txReportMouseButtonsDisabled,                                                                                    \
      QT_TRANSLATE_NOOP3("TextCatalogue", "Mouse buttons disabled:", "txReportMouseButtonsDisabled"))                  \
    X(txReportButtonsNone, QT_TRANSLATE_NOOP3("TextCatalogue", "None", "txReportButtonsNone"))                         \
    X(txReportButtonLeft, QT_TRANSLATE_NOOP3("TextCatalogue", "Left", "txReportButtonLeft"))                           \
    X(txReportButtonRight, QT_TRANSLATE_NOOP3("TextCatalogue", "Right", "txReportButtonRight"))                        \
    X(txReportButtonMiddle, QT_TRANSLATE_NOOP3("TextCatalogue", "Middle", "txReportButtonMiddle"))                     \
    X(txReportMotionControlEnabled,                                                                                    \
      QT_TRANSLATE_NOOP3("TextCatalogue", "Keyboard motion control enabled:", "txReportMotionControlEnabled"))         \
    X(txReportMotionControlToggle,                                                                                     \
      QT_TRANSLATE_NOOP3("TextCatalogue", "Keyboard motion control toggle:", "txReportMotionControlToggle"))           \
    X(txReportMotionControlKey,                                                                                        \
      QT_TRANSLATE_NOOP3("TextCatalogue", "Keyboard motion control key:", "txReportMotionControlKey"))                 \
    X(txReportJoystickEnabled,                                                                                         \
      QT_TRANSLATE_NOOP3("TextCatalogue", "Keyboard joystick mode enabled:", "txReportJoystickEnabled"))               \
    X(txReportJoystickToggle,                                                                                          \
      QT_TRANSLATE_NOOP3("TextCatalogue", "Keyboard joystick toggle:", "txReportJoystickToggle"))                      \
    X(txReportJoystickKey, QT_TRANSLATE_NOOP3("TextCatalogue", "Keyboard joystick key:", "txReportJoystickKey"))       \
    X(txReportYes, QT_TRANSLATE_NOOP3("TextCatalogue", "Yes", "txReportYes"))                                          \
    X(txReportNo, QT_TRANSLATE_NOOP3("TextCatalogue", "No", "txReportNo"))                                             \
    X(txReportSwitch, QT_TRANSLATE_NOOP3("TextCatalogue", "Switch", "txReportSwitch"))                                 \
    X(txReportType, QT_TRANSLATE_NOOP3("TextCatalogue", "Type", "txReportType"))                                       \
    X(txReportAction, QT_TRANSLATE_NOOP3("TextCatalogue", "Action", "txReportAction"))                                 \
    X(txReportParameter, QT_TRANSLATE_NOOP3("TextCatalogue", "Parameter", "txReportParameter"))                        \
    X(txReportOutput, QT_TRANSLATE_NOOP3("TextCatalogue", "Output", "txReportOutput"))                                 \
    X(txReportBluetoothEnabled, QT_TRANSLATE_NOOP3("TextCatalogue", "Bluetooth enabled", "txReportBluetoothEnabled"))  \
    X(txReportBluetoothDevice, QT_TRANSLATE_NOOP3("TextCatalogue", "Bluetooth device", "txReportBluetoothDevice"))     \
    X(txReportDeviceType, QT_TRANSLATE_NOOP3("TextCatalogue", "Device type", "txReportDeviceType"))

// Enumerators are numbered from 0 in list order, so txNotifyConnected is 0 and
// txNotifyDisconnected is 1. These numbers index the source table.
enum class TText {
// Keeps only the entry's name and drops its text.
#define VELTRAMX_TEXT_ID(name, text) name,
    VELTRAMX_TEXT_CATALOGUE(VELTRAMX_TEXT_ID)
#undef VELTRAMX_TEXT_ID
};

// Each entry expands to "+1", so three entries give 0 +1 +1 +1 = 3.
#define VELTRAMX_TEXT_COUNT(name, text) +1
// Used as the size of the source table, so the table and the enum always have the same length.
constexpr int TextCount = 0 VELTRAMX_TEXT_CATALOGUE(VELTRAMX_TEXT_COUNT);
#undef VELTRAMX_TEXT_COUNT

// The entry's text in the interface language. Fetch it each time it is shown; do not
// keep it, the language may change. Any thread.
QString TranslateText(TText entry);

// Texts that were fetched from the catalogue earlier pass through unchanged.
QString TranslateText(const QString& text);

}  // namespace veltramx
