// "Device Information": the adapter's firmware versions, its USB host subsystem and how
// much of its profile storage is used.
#pragma once

#include "device/DeviceSysInfo.h"

#include <QDateTime>
#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace veltramx {

class TformSysInfo : public QDialog {
    Q_OBJECT
public:
    // The time stamp of the newest firmware package in the local firmware folder, if any.
    // It may throw; the update button then stays hidden.
    using TNewestFirmwareLookup = std::function<std::optional<QDateTime>()>;

    explicit TformSysInfo(QWidget* parent = nullptr);

    void SetInfo(const TDeviceSysInfo& info) { FInfo = info; }
    void SetNewestFirmwareLookup(TNewestFirmwareLookup lookup) { FNewestFirmware = std::move(lookup); }

signals:
    // "Update Veltra MX available" was clicked: open the advanced functions.
    void updateRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillRows();
    void ShowStorage();
    void ShowUpdateButton();

    QTreeWidget* LVInfo;
    QPushButton* fwInfoBtn;
    QPushButton* btnClose;
    QLabel* LabelNvs;
    QProgressBar* ProgressBarNvs;
    QLabel* LabelNvsValue;
    TDeviceSysInfo FInfo;
    TNewestFirmwareLookup FNewestFirmware;
};

}  // namespace veltramx
