// The main window: profile list on the left, the device with its switch buttons in
// the middle, the switch or input panel on the right. It shows the editor's state and
// forwards the user's actions to it and to the device controller.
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

#include "editor/DeviceConnection.h"
#include "editor/ProfileListEditor.h"
#include "editor/SwitchTexts.h"
#include "i18n/I18nManager.h"
#include "i18n/KeyMapping.h"

namespace veltramx {

class TDeviceView;
class TFirmwareBadgeLabel;
class TInputDevicesRow;
class TInputPanel;
class TOutputRow;
class TSwitchPanel;

// The window's questions and dialogs; tests replace them.
struct TMainformDialogs {
    std::function<TSaveAnswer()> SaveQuestion;
    std::function<bool(const QString& question)> Confirm;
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
    std::shared_ptr<const TKeyMappingList> KeyMapping() const { return FKeyMapping; }
    const TSwitchTextContext& SwitchTextContext() const { return FTexts; }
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

    // Shortens a name until it fits the device display.
    static QString FitProfileNameToDisplay(const QString& name);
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

signals:
    void sysInfoRequested();
    void maintenanceRequested();
    void reportRequested();
    // The user picked a port in the port list.
    void portPicked(const QString& port);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolbar(QWidget* bar);
    QWidget* BuildProfileColumn();
    QWidget* BuildCentre();
    QWidget* BuildMotionRow();
    void CreateActions();
    void WireEditor();
    void StartLocalisation();
    void LogRecordSizes();

    void ReadNameAndMotionFromUI();
    void MirrorEntries();
    void ProfileNameEdited(const QString& text);
    void ActionList1Update();
    void ActionSaveProfileExecute();
    void LoadProfilesClicked();
    void ActionSaveProfilestoVeltraExecute();
    void ActionSwitchCopyExecute();
    void PerformSwitchOnDevice(int index);
    void InputButtonClicked(bool usb);
    void DeviceDisconnected();
    bool AnySwitchUsesType(std::initializer_list<TSwitchType> types) const;
    TSaveAnswer AskSaveQuestion();
    void ShowSaveToDeviceOutcome(TSaveToDeviceOutcome outcome, const QString& text);

    TProfileListEditor FEditor;
    TI18nManager I18n;
    std::shared_ptr<const TKeyMappingList> FKeyMapping;
    TSwitchTextContext FTexts;
    TMainformDialogs FDialogs;
    IDeviceConnection* FDevice = nullptr;
    TSwitchClipboard FClipboard;
    bool FShowingProfile = false;

    QComboBox* ComboBoxPorts = nullptr;
    QListWidget* ListBoxProfiles = nullptr;
    QLabel* FEmptyListHint = nullptr;
    QLineEdit* EditProfileName = nullptr;
    QSpinBox* SpinBox_Speed = nullptr;
    QSpinBox* SpinBox_Accel = nullptr;
    QWidget* RectangleMotionSettings = nullptr;
    QWidget* Layout_Panels = nullptr;
    QPlainTextEdit* MemoLog = nullptr;
    TDeviceView* FDeviceView = nullptr;
    TSwitchPanel* FSwitchPanel = nullptr;
    TInputPanel* FInputPanel = nullptr;
    TOutputRow* FOutputRow = nullptr;
    TInputDevicesRow* FInputRow = nullptr;
    TFirmwareBadgeLabel* FFirmwareBadge = nullptr;

    QAction* ActionSwitchCopy = nullptr;
    QAction* ActionUndo = nullptr;
    QAction* ActionRedo = nullptr;
    QAction* ActionSaveProfile = nullptr;
    QAction* ActionLoadProfiles = nullptr;
    QAction* ActionPrintConfiguration = nullptr;
    QAction* ActionSysInfo = nullptr;
    QAction* ActionAdvanced = nullptr;
    QAction* ActionLoadfromVeltra = nullptr;
    QAction* ActionSaveProfilestoVeltra = nullptr;
};

}  // namespace veltramx
