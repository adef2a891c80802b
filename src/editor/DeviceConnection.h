// What the window needs from the device controller, and what it hears from it.
// The controller lives in the core without widgets; the window talks to it only
// through this interface, so either side can be replaced in tests.
#pragma once

#include <QObject>
#include <QString>

#include "profile/ProfileTypes.h"

namespace veltramx {

// How "Save to Device" ended, by what the adapter holds afterwards.
enum class TSaveToDeviceOutcome {
    sdVerified,     // written, read back and the same
    sdNotSent,      // nothing reached the adapter: it holds what it held
    sdNotReadBack,  // all sent, the read-back failed: the adapter probably holds the new set
    sdCutShort,     // only part of it went out: the adapter must be plugged in again
    sdMismatch,     // read back, and the adapter holds something else
};

class IDeviceConnection : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool IsConnected() const = 0;
    // Reads the set from the device; the outcome arrives as profilesLoaded, setupNeeded or errorText.
    virtual void ReadProfileSet() = 0;
    // Writes the set to the device and reads it back; the outcome arrives as profilesWritten.
    virtual void WriteProfileSet(const TProfileSet& set) = 0;
    // Loads profile `profileIndex` on the device and fires switch `switchIndex` (0..7) once.
    virtual void TestSwitch(int profileIndex, int switchIndex) = 0;
    // Presses a front button: 0 OK, 1 UP, 2 DN.
    virtual void PressFrontButton(int button) = 0;

signals:
    void connectedChanged(bool connected);
    void profilesLoaded(const veltramx::TProfileSet& set);
    void setupNeeded();
    void errorText(const QString& text);
    // The outcome of WriteProfileSet, and the words for it (e.g. "the write was cut short: ...").
    void profilesWritten(veltramx::TSaveToDeviceOutcome outcome, const QString& text);
    void logLine(const QString& line);
};

}  // namespace veltramx
