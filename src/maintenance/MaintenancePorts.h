// Watching the system's list of serial ports while the adapter restarts or changes into its
// bootloader. Every wait blocks its caller: run them on a worker, never on the GUI thread.
// Time-outs are the real ones and pass through ScaledMs; a set stop flag ends a wait early.
#pragma once

#include <QSet>
#include <QString>

#include <atomic>

namespace veltramx {

using TPortSnapshot = QSet<QString>;  // upper-cased port names
using TStopFlag = const std::atomic<bool>*;

// Every serial port that exists now, upper-cased.
TPortSnapshot SnapshotPorts();

// The first listed port that is not oldPort and not in the snapshot (letter case ignored),
// or empty after the time-out. Looks at least once.
QString WaitForNewPort(const TPortSnapshot& snapshot, const QString& oldPort, int timeoutMs, TStopFlag stop = nullptr);

// True once the port is no longer listed; false after the time-out.
bool WaitPortGone(const QString& port, int timeoutMs, TStopFlag stop = nullptr);

// The bootloader's port (the bootloader's USB ids), or else a port new since the snapshot;
// empty after the time-out.
QString FindBootPort(const TPortSnapshot& snapshot, const QString& oldPort, int timeoutMs, TStopFlag stop = nullptr);

// An adapter's application port that can be opened: one that is not in the snapshot first,
// else oldPort once it is listed with the application's ids again (the caller knows that it
// went away in between). Empty after the time-out. Never a port of the bootloader or of
// anything else.
QString WaitForApplicationPort(const TPortSnapshot& snapshot, const QString& oldPort, int timeoutMs,
                               TStopFlag stop = nullptr);

// Where the adapter is now, as the port search sees it.
struct TAdapterPresence {
    enum TMode { apNone, apApplication, apBootloader };
    TMode Mode = apNone;
    QString Port;
};
TAdapterPresence FindAdapterNow();

// One sentence for the user: where the adapter is and, where it needs help, what to do next.
QString AdapterPresenceText(const TAdapterPresence& presence);

}  // namespace veltramx
