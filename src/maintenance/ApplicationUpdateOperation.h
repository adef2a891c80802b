// The application firmware update through the MCUboot bootloader, from a raw image or a
// ZIP package: the adapter is asked for its version and switched into its bootloader, the
// image is uploaded with mcumgr-client on the bootloader's port, the same tool resets the
// adapter, and the transport is opened on the application's port again.
//
// Success only when an adapter is back as the application (USB application ids) and
// answers the system-information query; the result names the version before and after.
// An adapter left in its bootloader (a failed upload, a tool that did nothing) is reported
// as such, with what to do next.
//
// The tool is checked (absolute path, exists, may be run) and the package unpacked before
// anything is sent to the adapter. Time limits (scaled): the upload three times its expected
// duration, at least two minutes; the reset one minute.
#pragma once

#include "maintenance/MaintenanceOperation.h"
#include "maintenance/MaintenancePaths.h"

namespace veltramx {

class TApplicationUpdateOperation final : public TMaintenanceOperation {
    Q_OBJECT
public:
    static constexpr int ToolBaudRate = 256000;
    static constexpr double ToolEfficiency = 0.75;

    // Where the update was started: the window's dialog (English notices), or a caller that
    // holds a package (German texts, every failure as a message to acknowledge).
    enum class TEntry { enDialog, enPackage };

    TApplicationUpdateOperation(TConnectionController& controller, TMaintenancePaths paths, QString file, TEntry entry,
                                QObject* parent = nullptr);

    // Why the upload tool cannot be run, as the entry tells it; none when it can.
    static std::optional<TMaintenanceResult> CheckUploadTool(const QString& tool, TEntry entry);

protected:
    std::optional<TMaintenanceResult> DoPrepare() override;
    void Run() override;
    QString Title() const override;

private:
    struct TSwitched;
    bool FromDialog() const { return FEntry == TEntry::enDialog; }
    TMaintenanceResult Refusal(const QString& text, TOperationOutcome outcome) const;
    void Switched(const TSwitched& switched, const QString& bootPort);
    void Uploaded(std::uint32_t exitCode, bool timedOut);
    void Reset(bool timedOut);
    void ApplicationBack(const QString& port);
    TMaintenanceResult LeftBehind(const QString& name, const QString& what) const;

    TMaintenancePaths FPaths;
    QString FFile;
    TEntry FEntry;
    QString FTool;
    QString FImage;
    bool FFromZip = false;
    QString FAppPort;
    QString FBootPort;
    QString FVersionBefore;
    int FUploadLimitMs = 0;
};

}  // namespace veltramx
