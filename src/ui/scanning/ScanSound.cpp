/*
 * Builds a short sine-tone WAV in memory and plays it through the first command-line player found
 * on the path, started detached so a step never waits for playback. The constructor picks the
 * player and its arguments. The first Step writes the WAV to a temporary file and appends that
 * file's path to the arguments, and later steps reuse it. When no player exists, the file cannot
 * be written or the process does not start, the application beep sounds instead.
 */
#include "ui/scanning/ScanSound.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace veltramx::scanning {

namespace {

// With ToneMs this gives 22050 * 40 / 1000 = 882 samples.
constexpr int SampleRate = 22050;
constexpr int ToneMs = 40;
constexpr double ToneHz = 880.0;
// Peak amplitude as a fraction of full 16-bit scale.
constexpr double Volume = 0.35;

// WAV integers are little-endian: low byte first.
void AppendLE16(QByteArray& bytes, quint16 value) {
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>(value >> 8));
}

void AppendLE32(QByteArray& bytes, quint32 value) {
    AppendLE16(bytes, static_cast<quint16>(value & 0xFFFF));
    AppendLE16(bytes, static_cast<quint16>(value >> 16));
}

}  // namespace

QByteArray TScanTone::Wave() {
    const int samples = SampleRate * ToneMs / 1000;
    // Two bytes per 16-bit mono sample: 882 samples give 1764 data bytes.
    const quint32 dataBytes = static_cast<quint32>(samples) * 2;
    QByteArray wave("RIFF");
    // The RIFF size counts everything after its own field: "WAVE", the 24-byte fmt chunk and the
    // 8-byte data header make 36, plus the samples.
    AppendLE32(wave, 36 + dataBytes);
    wave.append("WAVEfmt ");
    AppendLE32(wave, 16);
    AppendLE16(wave, 1);  // PCM
    AppendLE16(wave, 1);  // mono
    AppendLE32(wave, SampleRate);
    // Byte rate is SampleRate times 2 bytes per mono frame; block align 2 and 16 bits per sample
    // follow.
    AppendLE32(wave, SampleRate * 2);
    AppendLE16(wave, 2);
    AppendLE16(wave, 16);
    wave.append("data");
    AppendLE32(wave, dataBytes);
    for (int i = 0; i < samples; ++i) {
        // Short fades at both ends, so the tone does not click.
        const double fade = std::min({1.0, i / (samples * 0.15), (samples - i) / (samples * 0.15)});
        const double value = Volume * fade * std::sin(2.0 * std::numbers::pi * ToneHz * i / SampleRate);
        // Scaled to signed 16-bit, then reinterpreted as unsigned so AppendLE16 writes the two's
        // complement bytes.
        AppendLE16(wave, static_cast<quint16>(static_cast<qint16>(value * 32767)));
    }
    return wave;
}

TScanTone::TScanTone() {
    // Tried in this order and the first one found wins; aplay gets -q so it prints nothing.
    const std::pair<const char*, QStringList> players[] = {
        {"pw-play", {}}, {"paplay", {}}, {"aplay", {QStringLiteral("-q")}}};
    for (const auto& [name, arguments] : players) {
        FPlayer = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (FPlayer.isEmpty()) continue;
        FArguments = arguments;
        break;
    }
}

bool TScanTone::WriteTone() {
    FFile = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("veltramx-scan-XXXXXX.wav")));
    const QByteArray wave = Wave();
    // Any failure returns false; Step then clears FPlayer, so later steps only beep and never
    // retry the file.
    if (!FFile->open() || FFile->write(wave) != wave.size() || !FFile->flush()) return false;
    // The path is appended once, since FFile is then set and WriteTone is not called again.
    FArguments << FFile->fileName();
    return true;
}

void TScanTone::Step() {
    // The tone is written on the first step, so a window that never sounds writes nothing.
    if (!FPlayer.isEmpty() && !FFile && !WriteTone()) FPlayer.clear();
    // An empty FPlayer, from no player found or a failed write, and a failed start both fall back
    // to the bell.
    if (FPlayer.isEmpty() || !QProcess::startDetached(FPlayer, FArguments)) QApplication::beep();
}

}  // namespace veltramx::scanning
