// The update of the adapter's VNC2 USB-host chip: the adapter bridges its port through to
// the chip's loader, USBH_Flasher flashes the ROM file over that port, and the transport is
// opened on the same port again if it was open before.
//
// Success only when the flasher exits with 0 and, where the transport was open, the port
// opens again. The tool and the ROM are checked before anything is sent; the flasher is
// given five minutes (scaled) before it is ended and named as the cause.
#pragma once

#include "maintenance/MaintenanceOperation.h"

namespace veltramx {

class TUsbHostUpdateOperation final : public TMaintenanceOperation {
    Q_OBJECT
public:
    static constexpr int BaudRate = 115200;
    static constexpr std::uint32_t FlashMs = 75000;  // expected duration, for the progress bar
    static constexpr int TimeLimitMs = 300000;

    // All three paths absolute; `workFolder` is the firmware folder the flasher runs in.
    TUsbHostUpdateOperation(TConnectionController& controller, QString tool, QString rom, QString workFolder,
                            QObject* parent = nullptr);

protected:
    std::optional<TMaintenanceResult> DoPrepare() override;
    void Run() override;
    QString Title() const override;

private:
    struct TBridged;
    std::optional<TMaintenanceResult> Missing(const QString& path, const QString& label, bool notExecutable);
    void Bridged(const TBridged& bridged);
    void Flashed(std::uint32_t exitCode, bool timedOut);
    void FinishReopened(TMaintenanceResult result);

    QString FTool;
    QString FRom;
    QString FWorkFolder;
    QString FPort;
    bool FWasConnected = false;
};

}  // namespace veltramx
