#include "ui/MaintenanceWindow.h"

#include "maintenance/MaintenanceError.h"
#include "ui/ActionTileButton.h"
#include "ui/Notify.h"

#include <QAbstractButton>
#include <QAction>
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
constexpr int RowTop = (ClientHeight - (ButtonHeight + BarGap + BarHeight)) / 2;
constexpr int BarTop = RowTop + ButtonHeight + BarGap;
// The log only collects the flasher's output; a bound keeps a chatty tool from growing it forever.
constexpr int LogLineLimit = 5000;
constexpr QSize MessageButtonSize(120, 44);

// Message boxes with buttons as easy to hit as the window's own.
QMessageBox* MakeMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                            QMessageBox::StandardButtons buttons, QWidget* owner) {
    auto* box = new QMessageBox(icon, title, text, buttons, owner);
    for (QAbstractButton* button : box->buttons()) button->setMinimumSize(MessageButtonSize);
    return box;
}

}  // namespace

TfrmSpecial::TfrmSpecial(TMaintenanceFlow& flow, QWidget* parent) : QDialog(parent), FFlow(flow) {
    setObjectName(QStringLiteral("TfrmSpecial"));
    setWindowTitle(QStringLiteral("Advanced functions"));
    setFixedSize(ClientWidth, ClientHeight);
    setModal(false);

    Action_PrintConfiguration =
        MakeAction(QStringLiteral("Action_PrintConfiguration"), QStringLiteral("Print Profiles"),
                   QStringLiteral("Print profile configuration (pdf)"));
    Action_FirmwareUpdate = MakeAction(QStringLiteral("Action_FirmwareUpdate"), QStringLiteral("Firmware Update"), {});
    Action_RestartDevice = MakeAction(QStringLiteral("Action_RestartDevice"), QStringLiteral("Device Restart"), {});
    Action_FactoryReset = MakeAction(QStringLiteral("Action_FactoryReset"), QStringLiteral("Factory Reset"), {});
    Action_FirmwareUpdate_VNC2 =
        MakeAction(QStringLiteral("Action_FirmwareUpdate_VNC2"), QStringLiteral("Update USBH"), {});

    connect(Action_PrintConfiguration, &QAction::triggered, this, &TfrmSpecial::printConfigurationRequested);
    connect(Action_FirmwareUpdate, &QAction::triggered, this, &TfrmSpecial::Action_FirmwareUpdateExecute);
    connect(Action_RestartDevice, &QAction::triggered, &FFlow, &TMaintenanceFlow::Action_RestartDeviceExecute);
    connect(Action_FactoryReset, &QAction::triggered, this, &TfrmSpecial::Action_FactoryResetExecute);
    connect(Action_FirmwareUpdate_VNC2, &QAction::triggered, &FFlow,
            &TMaintenanceFlow::Action_FirmwareUpdate_VNC2Execute);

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
    ProgressBar1->setAccessibleName(tr("Progress of the update"));
    ProgressBar1->setGeometry(BtnFWUpdate->x(), BarTop, ButtonWidth, BarHeight);
    ProgressBar1->hide();

    MemoLog = new QPlainTextEdit(this);
    MemoLog->setObjectName(QStringLiteral("MemoLog"));
    MemoLog->setReadOnly(true);
    MemoLog->setMaximumBlockCount(LogLineLimit);
    MemoLog->hide();

    connect(&FFlow, &TMaintenanceFlow::actionStatesChanged, this, &TfrmSpecial::ActionListUpdate);
    connect(&FFlow, &TMaintenanceFlow::progressChanged, this, &TfrmSpecial::ShowProgress);
    connect(&FFlow, &TMaintenanceFlow::notifyUser, this,
            [](const QString& name, const QString& title, const QString& text) {
                ShowMaintenanceNotification(title, text, name);
            });
    connect(&FFlow, &TMaintenanceFlow::toolOutputLine, MemoLog, &QPlainTextEdit::appendPlainText);
    connect(&FFlow, &TMaintenanceFlow::errorMessage, this, &TfrmSpecial::ShowError);
    // The flow waits for the user to acknowledge this one before it goes on.
    connect(&FFlow, &TMaintenanceFlow::messageBox, this, &TfrmSpecial::AcknowledgeMessage, Qt::DirectConnection);

    ActionListUpdate();
    ShowProgress();
}

QAction* TfrmSpecial::MakeAction(const QString& objectName, const QString& caption, const QString& hint) {
    auto* action = new QAction(caption, this);
    action->setObjectName(objectName);
    if (!hint.isEmpty()) {
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
    return action;
}

QString TfrmSpecial::ChooseFirmwareFile(QWidget* owner, const QString& folder) {
    return QFileDialog::getOpenFileName(
        owner, QStringLiteral("Choose firmware file (ZIP or BIN)"), folder,
        QStringLiteral("Firmware package (*.zip);;Binary image (*.bin);;All files (*)"));
}

void TfrmSpecial::showEvent(QShowEvent* event) {
    if (QWidget* owner = parentWidget()) {
        QRect frame = frameGeometry();
        frame.moveCenter(owner->frameGeometry().center());
        move(frame.topLeft());
    }
    FFlow.ActionListUpdate();
    QDialog::showEvent(event);
}

void TfrmSpecial::ActionListUpdate() {
    const TMaintenanceFlow::TActionStates states = FFlow.ActionStates();
    Action_FirmwareUpdate->setEnabled(states.FirmwareUpdate);
    Action_RestartDevice->setEnabled(states.RestartDevice);
    Action_FactoryReset->setEnabled(states.FactoryReset);
    Action_FirmwareUpdate_VNC2->setEnabled(states.FirmwareUpdateVNC2);
    Action_PrintConfiguration->setEnabled(states.PrintConfiguration);
}

void TfrmSpecial::ShowProgress() {
    const TActionTileButton* owner =
        FFlow.ProgressOwner() == TMaintenanceFlow::TProgressOwner::poVnc2Update ? BtnVNC2Update : BtnFWUpdate;
    ProgressBar1->move(owner->x(), BarTop);
    ProgressBar1->setValue(FFlow.ProgressValue());
    ProgressBar1->setVisible(FFlow.ProgressVisible());
}

void TfrmSpecial::Action_FirmwareUpdateExecute() {
    if (!FFlow.CheckApplicationTool()) return;
    const QString file = FChooseFirmwareFile(this, FFlow.FirmwareFolder());
    if (file.isEmpty()) return;
    try {
        FFlow.Action_FirmwareUpdateExecute(file);
    } catch (const EMaintenanceError& e) {
        ShowError(QString::fromStdString(e.what()));
    }
}

void TfrmSpecial::Action_FactoryResetExecute() {
    // A reset replaces every profile on the device; a slipped click must not cost them.
    const std::unique_ptr<QMessageBox> question(MakeMessageBox(
        QMessageBox::Warning, QStringLiteral("Factory Reset"),
        QStringLiteral("Reset the device to its factory settings?\nAll profiles on the device will be replaced."),
        QMessageBox::Yes | QMessageBox::No, this));
    question->setDefaultButton(QMessageBox::No);
    if (question->exec() != QMessageBox::Yes) return;
    FFlow.Action_FactoryResetExecute();
}

void TfrmSpecial::ShowError(const QString& text) {
    QMessageBox* box = MakeMessageBox(QMessageBox::Critical, windowTitle(), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void TfrmSpecial::AcknowledgeMessage(const QString& text) {
    const std::unique_ptr<QMessageBox> box(
        MakeMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this));
    box->exec();
}

}  // namespace veltramx
