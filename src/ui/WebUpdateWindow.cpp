/*
 * Builds the non-modal status window for a TWebUpdate: a word-wrapping status label, a progress
 * bar from 0 to 100 and a close button. The window follows the update through its showRequested,
 * statusChanged and progressChanged signals. Right after connecting them, it copies the update's
 * current status and progress, so it starts in step even if the update has already moved on. Every
 * close passes through reject, which calls the update's FormClose before the dialog hides.
 */
#include "ui/WebUpdateWindow.h"

#include "update/WebUpdate.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace veltramx {

namespace {

constexpr int WindowWidth = 480;

// Statuses carry file paths; a break opportunity after each separator keeps a long path
// inside the window instead of cutting it off.
QString Displayed(QString status) {
    // Windows line ends are reduced to plain line feeds before display.
    status.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    status.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    return status;
}

}  // namespace

TfrmWebUpdate::TfrmWebUpdate(TWebUpdate& update, QWidget* parent) : QDialog(parent), FUpdate(update) {
    setObjectName(QStringLiteral("TfrmWebUpdate"));
    setModal(false);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font = lblStatus->font();
    font.setPointSizeF(font.pointSizeF() * 1.15);
    lblStatus->setFont(font);
    // The height is measured with the enlarged font set just above, so these two steps must stay
    // in this order.
    lblStatus->setMinimumHeight(lblStatus->fontMetrics().lineSpacing() * 3);
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 100);
    Progress->setMinimumHeight(24);

    btnClose = new QPushButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setMinimumSize(140, 48);
    // Enter presses Close.
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(14);
    // Stretch factor 1 gives the label any extra height, keeping the bar and the button at their
    // natural size.
    layout->addWidget(lblStatus, 1);
    layout->addWidget(Progress);
    layout->addLayout(buttons);
    // The progress bar's place stays reserved while it is hidden, so the window keeps its size.
    QSizePolicy keep = Progress->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    Progress->setSizePolicy(keep);
    // A fixed width together with word wrap makes a long status grow the window downward instead
    // of wider.
    setFixedWidth(WindowWidth);

    connect(&FUpdate, &TWebUpdate::showRequested, this, &TfrmWebUpdate::ShowRequested);
    connect(&FUpdate, &TWebUpdate::statusChanged, this, &TfrmWebUpdate::SetStatus);
    connect(&FUpdate, &TWebUpdate::progressChanged, this, &TfrmWebUpdate::SetProgress);
    Retranslate();
    // Pulls the state the update already has, since the signals report only later changes.
    SetStatus(FUpdate.Status());
    SetProgress(FUpdate.ProgressVisible(), FUpdate.ProgressValue());
}

void TfrmWebUpdate::Retranslate() {
    setWindowTitle(tr("Update Check"));
    Progress->setAccessibleName(tr("Download progress"));
    btnClose->setText(tr("Close"));
}

void TfrmWebUpdate::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(event);
}

void TfrmWebUpdate::ShowRequested() {
    show();
    raise();
    activateWindow();
}

void TfrmWebUpdate::SetStatus(const QString& status) {
    lblStatus->setText(Displayed(status));
    // Screen readers get the status without the inserted zero-width spaces.
    lblStatus->setAccessibleName(status);
}

void TfrmWebUpdate::SetProgress(bool visible, int percent) {
    Progress->setValue(percent);
    Progress->setVisible(visible);
}

// Every way of closing ends here: the button, the title bar and Escape.
void TfrmWebUpdate::reject() {
    // The update hears of the close before the dialog itself hides.
    FUpdate.FormClose();
    QDialog::reject();
}

}  // namespace veltramx
