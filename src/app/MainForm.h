// The main window: profile list on the left, the device with its switch buttons in
// the middle, the switch or input panel on the right. It shows the editor's state and
// forwards the user's actions to it and to the device controller. Changes the list holds
// that are saved nowhere show in the title, and are never dropped without a question:
// not on closing, loading from the device or a file, nor when the adapter is unplugged
// and plugged in again.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>

#include "editor/DeviceConnection.h"
#include "editor/ProfileListEditor.h"
#include "editor/SwitchTexts.h"
#include "i18n/I18nManager.h"
#include "i18n/KeyMapping.h"
#include "ui/ShortcutHelpWindow.h"
#include "ui/scanning/ScanClock.h"
#include "ui/scanning/ScanSettings.h"
#include "ui/scanning/ScanSound.h"
#include "ui/scanning/Scanner.h"

namespace veltramx {

namespace scanning {
class TScanSettingsPanel;
}

class TDeviceView;
class TFirmwareBadgeLabel;
class TInputDevicesRow;
class TInputPanel;
class TLiveStatus;
class TOutputRow;
class TSpinBox;
class TSettingsWindow;
class TSwitchPanel;

// The window's questions and dialogs; tests replace them.
struct TMainformDialogs {
    // "The current profile has been changed. Do you want to save the changes?" (Yes, No, Cancel)
    std::function<TSaveAnswer()> SaveQuestion;
    // Unsaved changes would go: Yes saves (the button says where), No discards, Cancel keeps them.
    std::function<TSaveAnswer(const QString& question, const QString& saveButton)> UnsavedQuestion;
    std::function<bool(const QString& question, bool defaultNo)> Confirm;
    std::function<void(const QString& text)> Message;
    std::function<QString(const QString& folder)> OpenProfileFile;
    std::function<QString(const QString& folder)> SaveProfileFile;
};

class TMainform : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainform(QWidget* parent = nullptr);
    ~TMainform() override;

    void SetDialogs(TMainformDialogs dialogs);
    // Wires the device controller; the window does not own it.
    void SetDeviceConnection(IDeviceConnection* device);

    TProfileListEditor& Editor() { return FEditor; }
    TSwitchPanel* SwitchPanel() const { return FSwitchPanel; }
    TInputPanel* InputPanel() const { return FInputPanel; }
    TOutputRow* OutputRow() const { return FOutputRow; }
    TDeviceView* DeviceView() const { return FDeviceView; }
    TInputDevicesRow* InputRow() const { return FInputRow; }
    // The count of newer firmware packages on the system information button.
    TFirmwareBadgeLabel* FirmwareBadge() const { return FFirmwareBadge; }
    // Where connection changes and the outcome of saving to the adapter are announced.
    TLiveStatus* LiveStatus() const { return FLiveStatus; }
    // The window's regions in reading order, each a named group that the keyboard (and a
    // switch scanning through the window) walks as one: the toolbar, the profiles, the
    // output, the adapter with its switches, and the settings panel on the right.
    const QList<QWidget*>& Regions() const { return FRegions; }
    // Switch scanning of this window and its dialogs.
    scanning::TScanner& Scanner() { return *FScanner; }
    // Runs scanning on `clock` from now on (tests advance it by hand); keeps the settings.
    // The clock must outlive the window.
    void SetScanClock(scanning::IScanClock& clock);
    // Applies the scanning settings and keeps them in the settings file.
    void SetScanSettings(const scanning::TScanSettings& settings);
    // What each key does, as the help window (F1) lists it.
    TShortcutHelpWindow::TEntries ShortcutEntries() const;
    std::shared_ptr<const TKeyMappingList> KeyMapping() const { return FKeyMapping; }
    const TSwitchTextContext& SwitchTextContext() const { return FTexts; }
    // Opens the settings window (or brings it to the front) and returns it.
    TSettingsWindow* ShowSettings();
    QStringList LogLines() const;
    void AppendLog(const QString& line);
    // The adapter's ports, the first one selected.
    void SetPorts(const QStringList& ports);

    // The switch clipboard of the copy action.
    struct TSwitchClipboard {
        int SourceIndex = -1;
        TSwitchConfig Config{};
        bool HasContent = false;
    };
    const TSwitchClipboard& SwitchClipboard() const { return FClipboard; }

    // The folder of the profile dialogs, created when missing.
    static QString ProfileFolder();

    void ShowActiveProfile();
    void RefreshFromActiveProfile();
    void SelectSwitch(int index);
    void UpdateSwitchButtons();
    void UpdateSwitchGlows();
    void UpdateMotionPanelVisibility();
    void UpdateInputButtons();
    void ShowSwitchPanel();
    void ToggleInputPanel();
    // Closes the switch or input panel and gives the keyboard back to what opened it.
    void ClosePanels();

signals:
    void sysInfoRequested();
    void maintenanceRequested();
    void reportRequested();
    // The user picked a port in the port list.
    void portPicked(const QString& port);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Makes the actions and every control of the window in the interface language, showing
    // the editor's state.
    void BuildInterface();
    void RebuildInterface();
    void HandKeyMappingToPanels();
    // What the settings window shows as chosen: empty where the choice follows the desktop
    // (the language) or the language (the layout).
    QString ChosenLanguage() const;
    QString ChosenLayout() const;
    void ChooseLanguage(const QString& lang2);
    void ChooseLayout(const QString& layoutFile);
    // Saves the language and layout and makes them take effect.
    void ApplyChosenSettings();
    void BuildToolbar(QWidget* bar);
    QWidget* BuildProfileColumn();
    QWidget* BuildCentre();
    QWidget* BuildMotionRow();
    void CreateActions();
    void WireEditor();
    void StartLocalisation();
    // The preferred size where the screen has room for it and its frame, else less.
    void FitToScreen();
    void HighContrastToggled(bool on);
    void StartScanner(scanning::IScanClock& clock);
    void ShowShortcutHelp();
    void LogRecordSizes();

    void MirrorEntries();
    void ShowDerivedState();
    void UpdateNameRoom();
    void UpdateEditingEnabled();
    void UpdateConnectionState();
    void ActionList1Update();
    void ActionSaveProfileExecute();
    bool SaveProfilesToChosenFile();
    void LoadProfilesClicked();
    void LoadFromDeviceClicked();
    void DeleteProfileClicked();
    void ActionSwitchCopyExecute();
    void PerformSwitchOnDevice(int index);
    void InputButtonClicked(bool usb);
    void DeviceConnectedChanged(bool connected);
    void ProfilesRead(const TProfileSet& set);
    void SendToDevice(const TProfileSet& set);
    void WriteFinished(TSaveToDeviceOutcome outcome, const QString& text);
    bool AnySwitchUsesType(std::initializer_list<TSwitchType> types) const;
    bool IsConnected() const { return FDevice && FDevice->IsConnected(); }
    // Asks what becomes of changes saved nowhere before they would go. True: go on now
    // (nothing unsaved, discarded, or saved to a file). False: cancelled, or the list is
    // being written to the adapter and `afterWrite` runs once the write is verified.
    bool MayDropUnsavedChanges(std::function<void()> afterWrite);
    void ShowSaveToDeviceOutcome(TSaveToDeviceOutcome outcome, const QString& text);

    TProfileListEditor FEditor;
    TI18nManager I18n;
    std::shared_ptr<const TKeyMappingList> FKeyMapping;
    TSwitchTextContext FTexts;
    TMainformDialogs FDialogs;
    IDeviceConnection* FDevice = nullptr;
    TSwitchClipboard FClipboard;
    bool FShowingProfile = false;
    bool FWriteInProgress = false;
    // What waits for the running write to be verified (closing, loading a file).
    std::function<void()> FAfterWrite;
    // The user chose to replace the list by the next read ("Load from Device", discard).
    bool FReadReplacesList = false;
    bool FCloseApproved = false;
    // The connection state the status line last announced.
    std::optional<bool> FAnnouncedConnected;

    // The language the controls were made in; a rebuild is due when another is installed.
    QString FBuiltLanguage;
    bool FRebuildPending = false;
    QStringList FLogLines;
    TSettingsWindow* FSettingsWindow = nullptr;
    scanning::TScanSettingsPanel* FScanPanel = nullptr;

    QComboBox* ComboBoxPorts = nullptr;
    QListWidget* ListBoxProfiles = nullptr;
    QLabel* FEmptyListHint = nullptr;
    QLineEdit* EditProfileName = nullptr;
    QLabel* FNameRoom = nullptr;
    QLabel* FConnectionState = nullptr;
    TSpinBox* SpinBox_Speed = nullptr;
    TSpinBox* SpinBox_Accel = nullptr;
    QWidget* RectangleMotionSettings = nullptr;
    QWidget* Layout_Panels = nullptr;
    QPlainTextEdit* MemoLog = nullptr;
    TDeviceView* FDeviceView = nullptr;
    TSwitchPanel* FSwitchPanel = nullptr;
    TInputPanel* FInputPanel = nullptr;
    TOutputRow* FOutputRow = nullptr;
    TInputDevicesRow* FInputRow = nullptr;
    TFirmwareBadgeLabel* FFirmwareBadge = nullptr;
    TLiveStatus* FLiveStatus = nullptr;
    QWidget* FDeviceArea = nullptr;
    QList<QWidget*> FRegions;
    scanning::TSystemScanClock FScanClock;
    scanning::TScanTone FScanTone;
    std::unique_ptr<scanning::TScanner> FScanner;

    QAction* ActionSwitchCopy = nullptr;
    QAction* ActionUndo = nullptr;
    QAction* ActionSettings = nullptr;
    QAction* ActionRedo = nullptr;
    QAction* ActionSaveProfile = nullptr;
    QAction* ActionLoadProfiles = nullptr;
    QAction* ActionPrintConfiguration = nullptr;
    QAction* ActionSysInfo = nullptr;
    QAction* ActionAdvanced = nullptr;
    QAction* ActionHighContrast = nullptr;
    QAction* ActionHelp = nullptr;
    QAction* ActionScanning = nullptr;
    QAction* ActionLoadfromVeltra = nullptr;
    QAction* ActionSaveProfilestoVeltra = nullptr;
};

}  // namespace veltramx
