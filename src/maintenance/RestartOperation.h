// Restart and factory reset: the adapter is sent its command, its port goes away and an
// adapter comes back, and the transport is opened again where it came back.
//
// Success only when both happened: the adapter's port went away, and an adapter's
// application port (USB application ids) came back and opened. An adapter whose port never
// goes away did not restart (its port is opened again as it was); one that does not come
// back is reported with where it is, if anywhere.
//
// Waits (scaled): restart 5 s for the port to go, 15 s to come back; factory reset 10 s
// and 30 s.
#pragma once

#include "maintenance/MaintenanceOperation.h"

namespace veltramx {

struct TRestartKind;

class TRestartingOperation : public TMaintenanceOperation {
    Q_OBJECT
protected:
    TRestartingOperation(TConnectionController& controller, const TRestartKind& kind, QObject* parent);

    void Run() override;
    QString Title() const override;

private:
    struct TSent;
    void CommandSent(const TSent& sent);
    void PortBack(const QString& port);

    const TRestartKind& FKind;
};

class TRestartOperation final : public TRestartingOperation {
    Q_OBJECT
public:
    explicit TRestartOperation(TConnectionController& controller, QObject* parent = nullptr);
};

// Erases the adapter's profile set ("*APP_FACTORYRESET"); the adapter restarts.
class TFactoryResetOperation final : public TRestartingOperation {
    Q_OBJECT
public:
    explicit TFactoryResetOperation(TConnectionController& controller, QObject* parent = nullptr);
};

}  // namespace veltramx
