/*
 * Shows a fixed-size modal dialog that lists device data in a two-column tree, with a storage
 * gauge and an update button beneath it. The data and the firmware lookup are handed in through
 * SetInfo and SetNewestFirmwareLookup. Every showEvent rebuilds the rows, the gauge and the button
 * from them, so both must be set before the dialog is shown. The update button only emits
 * updateRequested; the dialog itself stays open.
 */
#include "ui/SysInfoWindow.h"

#include "ui/DialogButtons.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace veltramx {

TformSysInfo::TformSysInfo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TformSysInfo"));
    setWindowTitle(tr("Device Information"));
    setFixedSize(640, 492);
    setModal(true);

    LVInfo = new QTreeWidget(this);
    LVInfo->setObjectName(QStringLiteral("LVInfo"));
    LVInfo->setColumnCount(2);
    // With no header, no tree decoration and no selection, the widget serves as a plain read-only
    // list of rows.
    LVInfo->setHeaderHidden(true);
    LVInfo->setRootIsDecorated(false);
    LVInfo->setSelectionMode(QAbstractItemView::NoSelection);
    // Focusable, so that the rows can be read one by one with the arrow keys.
    LVInfo->setFocusPolicy(Qt::StrongFocus);
    LVInfo->setAccessibleName(tr("Device information"));
    LVInfo->setStyleSheet(QStringLiteral("QTreeWidget::item { padding: 5px 2px; }"));
    QFont listFont = LVInfo->font();
    // The list's font is 15% larger than the inherited one, e.g. 9 points becomes 10.35.
    listFont.setPointSizeF(listFont.pointSizeF() * 1.15);
    LVInfo->setFont(listFont);
    LVInfo->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    LVInfo->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    fwInfoBtn = new QPushButton(tr("Update Veltra MX available"), this);
    fwInfoBtn->setObjectName(QStringLiteral("fwInfoBtn"));
    // Stays hidden until ShowUpdateButton finds a newer firmware package.
    fwInfoBtn->hide();
    connect(fwInfoBtn, &QPushButton::clicked, this, &TformSysInfo::updateRequested);

    LabelNvs = new QLabel(tr("Profile storage"), this);
    LabelNvs->setObjectName(QStringLiteral("LabelNvs"));
    ProgressBarNvs = new QProgressBar(this);
    ProgressBarNvs->setObjectName(QStringLiteral("ProgressBarNvs"));
    ProgressBarNvs->setTextVisible(false);
    // The bar only displays a level, so it ignores the mouse; its own text is off, and the
    // percentage goes in the label beside it.
    ProgressBarNvs->setAttribute(Qt::WA_TransparentForMouseEvents);
    ProgressBarNvs->setAccessibleName(tr("Profile storage in use"));
    LabelNvsValue = new QLabel(QStringLiteral("N/A"), this);
    LabelNvsValue->setObjectName(QStringLiteral("LabelNvsValue"));
    LabelNvsValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelNvsValue->setMinimumWidth(120);

    auto* storage = new QHBoxLayout;
    storage->addWidget(LabelNvs);
    storage->addWidget(ProgressBarNvs, 1);
    storage->addWidget(LabelNvsValue);
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setMinimumSize(DialogButtonSize);
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* update = new QHBoxLayout;
    update->addWidget(fwInfoBtn);
    update->addStretch();
    update->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LVInfo, 1);
    layout->addLayout(storage);
    layout->addLayout(update);
    LVInfo->setFocus();
}

void TformSysInfo::showEvent(QShowEvent* event) {
    FillRows();
    ShowStorage();
    ShowUpdateButton();
    // The widgets are refreshed before the base class shows the dialog, so it never appears with
    // the previous contents.
    QDialog::showEvent(event);
}

void TformSysInfo::FillRows() {
    // Updates are off during the rebuild, so the list repaints once at the end instead of after
    // each item.
    LVInfo->setUpdatesEnabled(false);
    // Clearing first makes every show rebuild the list instead of appending to it.
    LVInfo->clear();
    auto header = [this](const QString& text) {
        auto* item = new QTreeWidgetItem(LVInfo, {text});
        QFont font = item->font(0);
        font.setBold(true);
        item->setFont(0, font);
        // Header rows span both columns and are bold; detail rows are indented with four spaces in
        // the first column.
        item->setFirstColumnSpanned(true);
    };
    auto row = [this](const QString& text, const QString& detail) {
        new QTreeWidgetItem(LVInfo, {QStringLiteral("    ") + text, detail});
    };
    header(tr("Main System"));
    row(tr("Version"), FInfo.NRFCpu.AppVersion);
    row(tr("Build type"), FInfo.NRFCpu.BuildType);
    row(tr("Build time"), FInfo.NRFCpu.BuildTime);
    row(tr("Profile format"), QString::number(FInfo.NRFCpu.ProfileFormat));
    header(tr("USB Host Subsystem"));
    row(tr("Present"), FInfo.VNC2.Present ? tr("Yes") : tr("No"));
    // The version appears only when the subsystem is present, formatted as Maj.Min, e.g. 2 and 3
    // give "2.3".
    if (FInfo.VNC2.Present) row(tr("FW version"), QStringLiteral("%1.%2").arg(FInfo.VNC2.Maj).arg(FInfo.VNC2.Min));
    LVInfo->setUpdatesEnabled(true);
}

void TformSysInfo::ShowStorage() {
    const TNvsInfo& nvs = FInfo.Nvs;
    // A zero total is treated like invalid data and gets no bar.
    if (nvs.Valid && nvs.Total != 0) {
        const int percent = NvsUsedPercent(nvs);
        ProgressBarNvs->setRange(0, 100);
        ProgressBarNvs->setValue(percent);
        ProgressBarNvs->show();
        LabelNvsValue->setText(QStringLiteral("%1%").arg(percent));
        return;
    }
    ProgressBarNvs->hide();
    // A nonzero error code takes priority over the plain not-available text.
    LabelNvsValue->setText(nvs.Error != 0 ? tr("Storage error %1").arg(nvs.Error) : tr("Storage info n/a"));
}

void TformSysInfo::ShowUpdateButton() {
    QDateTime deviceTime;
    bool newer = false;
    // With no lookup, or a build time that does not parse, newer stays false and the button stays
    // hidden.
    if (FNewestFirmware && TryParseBuildTime(FInfo.NRFCpu.BuildTime, deviceTime)) {
        try {
            const std::optional<QDateTime> package = FNewestFirmware();
            // Only a package strictly later than the device's build time counts; an equal time or
            // no package keeps the button hidden.
            newer = package && *package > deviceTime;
        } catch (const std::exception&) {
            newer = false;
        }
    }
    fwInfoBtn->setVisible(newer);
}

}  // namespace veltramx
