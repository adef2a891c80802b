/*
 * Builds the non-modal maintenance dialog on top of a TMaintenanceActions: five actions, four tile
 * buttons placed by fixed arithmetic, a progress bar and a hidden log. Most clicks go straight to
 * the actions object. Firmware update first checks the tool and asks for a file, and factory reset
 * first asks for confirmation. The actions object drives the window back through signals for
 * enabled states, progress, tool output, notifications and the final result. The constructor
 * applies texts, states and progress once, so the window is right before any signal arrives.
 */
#include "ui/MaintenanceWindow.h"

#include "ui/ActionTileButton.h"
#include "ui/DialogButtons.h"
#include "ui/Notify.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <memory>

namespace veltramx {

namespace {

constexpr int ClientWidth = 572;
constexpr int ClientHeight = 192;
constexpr int ButtonWidth = 115;
constexpr int ButtonHeight = 75;
constexpr int CellWidth = 125;
constexpr int ButtonCount = 4;
constexpr int BarHeight = 20;
constexpr int BarGap = 14;
// The row of buttons and the bar beneath it, centred in the window.
constexpr int RowLeft = (ClientWidth - ((ButtonCount - 1) * CellWidth + ButtonWidth)) / 2;
// RowLeft works out as (572 - (3 * 125 + 115)) / 2 = 41, and this as (192 - (75 + 14 + 20)) / 2 =
// 41 after truncation. The tiles therefore start at x 41, 166, 291 and 416, and BarTop is 41 + 75
// + 14 = 130.
constexpr int RowTop = (ClientHeight - (ButtonHeight + BarGap + BarHeight)) / 2;
constexpr int BarTop = RowTop + ButtonHeight + BarGap;
// The log only collects the flasher's output; a bound keeps a chatty tool from growing it forever.
constexpr int LogLineLimit = 5000;

// Message boxes with buttons as easy to hit as the window's own.
QMessageBox* MakeMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                            QMessageBox::StandardButtons buttons, QWidget* owner) {
    auto* box = new QMessageBox(icon, title, text, buttons, owner);
    // Every standard button gets at least DialogButtonSize before the box is returned.
    for (QAbstractButton* button : box->buttons()) button->setMinimumSize(DialogButtonSize);
    return box;
}

}  // namespace

TfrmSpecial::TfrmSpecial(TMaintenanceActions& actions, QWidget* parent) : QDialog(parent), FActions(actions) {
    setObjectName(QStringLiteral("TfrmSpecial"));
    setFixedSize(ClientWidth, ClientHeight);
    setModal(false);

    // Print Profiles gets no tile here; it is only forwarded as printConfigurationRequested.
    Action_PrintConfiguration = MakeAction(QStringLiteral("Action_PrintConfiguration"));
    Action_FirmwareUpdate = MakeAction(QStringLiteral("Action_FirmwareUpdate"));
    Action_RestartDevice = MakeAction(QStringLiteral("Action_RestartDevice"));
    Action_FactoryReset = MakeAction(QStringLiteral("Action_FactoryReset"));
    Action_FirmwareUpdate_VNC2 = MakeAction(QStringLiteral("Action_FirmwareUpdate_VNC2"));

    connect(Action_PrintConfiguration, &QAction::triggered, this, &TfrmSpecial::printConfigurationRequested);
    connect(Action_FirmwareUpdate, &QAction::triggered, this, &TfrmSpecial::Action_FirmwareUpdateExecute);
    // Restart and the USB-host update need no input from this window, so they go straight to the
    // actions object.
    connect(Action_RestartDevice, &QAction::triggered, &FActions, &TMaintenanceActions::Action_RestartDeviceExecute);
    connect(Action_FactoryReset, &QAction::triggered, this, &TfrmSpecial::Action_FactoryResetExecute);
    connect(Action_FirmwareUpdate_VNC2, &QAction::triggered, &FActions,
            &TMaintenanceActions::Action_FirmwareUpdate_VNC2Execute);

    // Places the tile for one action in its column, with columns 125 pixels apart.
    const auto tile = [this](QAction* action, const char* name, int column) {
        auto* button = new TActionTileButton(action, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(RowLeft + column * CellWidth, RowTop, ButtonWidth, ButtonHeight);
        return button;
    };
    BtnFWUpdate = tile(Action_FirmwareUpdate, "BtnFWUpdate", 0);
    BtnDeviceRestart = tile(Action_RestartDevice, "BtnDeviceRestart", 1);
    BtnFactoryReset = tile(Action_FactoryReset, "BtnFactoryReset", 2);
    BtnVNC2Update = tile(Action_FirmwareUpdate_VNC2, "BtnVNC2Update", 3);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    // Starts under the firmware tile; ShowProgress moves it under whichever tile owns the
    // progress.
    ProgressBar1->setGeometry(BtnFWUpdate->x(), BarTop, ButtonWidth, BarHeight);
    ProgressBar1->hide();

    MemoLog = new QPlainTextEdit(this);
    MemoLog->setObjectName(QStringLiteral("MemoLog"));
    MemoLog->setReadOnly(true);
    MemoLog->setMaximumBlockCount(LogLineLimit);
    MemoLog->hide();

    connect(&FActions, &TMaintenanceActions::actionStatesChanged, this, &TfrmSpecial::ActionListUpdate);
    connect(&FActions, &TMaintenanceActions::progressChanged, this, &TfrmSpecial::ShowProgress);
    connect(&FActions, &TMaintenanceActions::notifyUser, this,
            [](const QString& name, const QString& title, const QString& text) {
                ShowMaintenanceNotification(title, text, name);
            });
    connect(&FActions, &TMaintenanceActions::toolOutputLine, MemoLog, &QPlainTextEdit::appendPlainText);
    connect(&FActions, &TMaintenanceActions::operationFinished, this, &TfrmSpecial::ShowResult);

    // These three calls set texts, enabled states and the bar before the first signal from the
    // actions object.
    Retranslate();
    ActionListUpdate();
    ShowProgress();
}

void TfrmSpecial::Retranslate() {
    setWindowTitle(tr("Advanced functions"));
    const auto texts = [](QAction* action, const QString& caption, const QString& hint) {
        action->setText(caption);
        // An empty hint makes the tooltip repeat the caption, while the status tip stays empty.
        action->setToolTip(hint.isEmpty() ? caption : hint);
        action->setStatusTip(hint);
    };
    texts(Action_PrintConfiguration, tr("Print Profiles"), tr("Print profile configuration (pdf)"));
    texts(Action_FirmwareUpdate, tr("Firmware Update"), {});
    texts(Action_RestartDevice, tr("Device Restart"), {});
    texts(Action_FactoryReset, tr("Factory Reset"), {});
    texts(Action_FirmwareUpdate_VNC2, tr("Update USBH"), {});
    ProgressBar1->setAccessibleName(tr("Progress of the update"));
}

void TfrmSpecial::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(event);
}

QAction* TfrmSpecial::MakeAction(const QString& objectName) {
    // Parented to the window, so the actions are deleted with it.
    auto* action = new QAction(this);
    action->setObjectName(objectName);
    return action;
}

QString TfrmSpecial::ChooseFirmwareFile(QWidget* owner, const QString& folder) {
    return QFileDialog::getOpenFileName(owner, tr("Choose firmware file (ZIP or BIN)"), folder,
                                        tr("Firmware package (*.zip);;Binary image (*.bin);;All files (*)"));
}

void TfrmSpecial::showEvent(QShowEvent* event) {
    if (QWidget* owner = parentWidget()) {
        // Centres the frame on the parent's frame each time the window is shown. Without a parent,
        // the position is left as it is.
        QRect frame = frameGeometry();
        frame.moveCenter(owner->frameGeometry().center());
        move(frame.topLeft());
    }
    // Asks the actions object to update on each showing; the buttons follow through the
    // actionStatesChanged connection.
    FActions.ActionListUpdate();
    QDialog::showEvent(event);
}

void TfrmSpecial::ActionListUpdate() {
    const TMaintenanceActions::TActionStates states = FActions.ActionStates();
    Action_FirmwareUpdate->setEnabled(states.FirmwareUpdate);
    Action_RestartDevice->setEnabled(states.RestartDevice);
    Action_FactoryReset->setEnabled(states.FactoryReset);
    Action_FirmwareUpdate_VNC2->setEnabled(states.FirmwareUpdateVNC2);
    Action_PrintConfiguration->setEnabled(states.PrintConfiguration);
}

void TfrmSpecial::ShowProgress() {
    // Only the USB-host update puts the bar under the fourth tile, at x 416; every other owner
    // puts it under the first, at x 41.
    const TActionTileButton* owner =
        FActions.ProgressOwner() == TMaintenanceActions::TProgressOwner::poVnc2Update ? BtnVNC2Update : BtnFWUpdate;
    ProgressBar1->move(owner->x(), BarTop);
    ProgressBar1->setValue(FActions.ProgressValue());
    ProgressBar1->setVisible(FActions.ProgressVisible());
}

void TfrmSpecial::Action_FirmwareUpdateExecute() {
    // A failed tool check ends the flow before any dialog opens, and an empty path means the user
    // cancelled.
    if (!FActions.CheckApplicationTool()) return;
    const QString file = FChooseFirmwareFile(this, FActions.FirmwareFolder());
    if (file.isEmpty()) return;
    FActions.Action_FirmwareUpdateExecute(file);
}

void TfrmSpecial::Action_FactoryResetExecute() {
    // A reset replaces every profile on the device; a slipped click must not cost them.
    const std::unique_ptr<QMessageBox> question(
        MakeMessageBox(QMessageBox::Warning, tr("Factory Reset"),
                       tr("Reset the device to its factory settings?\nAll profiles on the device will be replaced."),
                       QMessageBox::Yes | QMessageBox::No, this));
    // No is the default, so pressing Enter does not reset. The unique_ptr deletes the box once
    // exec returns.
    question->setDefaultButton(QMessageBox::No);
    if (question->exec() != QMessageBox::Yes) return;
    FActions.Action_FactoryResetExecute();
}

void TfrmSpecial::ShowResult(const TMaintenanceResult& result) {
    // Results flagged as alerts must be acknowledged in a box; the others go out as a notification
    // under the result's name.
    if (result.Alert)
        ShowError(result.Title, result.Text);
    else
        ShowMaintenanceNotification(result.Title, result.Text, result.Name);
}

// Not modal: the window and the main window stay usable while the message waits.
void TfrmSpecial::ShowError(const QString& title, const QString& text) {
    QMessageBox* box = MakeMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, this);
    // The box deletes itself when closed, since no pointer to it is kept.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

}  // namespace veltramx
