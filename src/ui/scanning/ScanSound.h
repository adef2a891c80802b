// The short sound on each step of the highlight, for users who follow the scan by ear as
// well as by eye.
#pragma once

#include <QString>
#include <QTemporaryFile>

#include <memory>

namespace veltramx::scanning {

class IScanSound {
public:
    virtual ~IScanSound() = default;
    virtual void Step() = 0;
};

// A 40 ms tone, played by the desktop's sound player (PipeWire's, PulseAudio's or ALSA's,
// whichever is installed) without waiting for it; where none is, the system bell. The tone
// is written once, on the first step, to a temporary file that lives as long as this object.
class TScanTone : public IScanSound {
public:
    TScanTone();
    void Step() override;

    // The WAV file of the tone: 16-bit mono PCM.
    static QByteArray Wave();

private:
    bool WriteTone();

    QString FPlayer;
    QStringList FArguments;
    std::unique_ptr<QTemporaryFile> FFile;
};

}  // namespace veltramx::scanning
