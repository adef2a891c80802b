// The scanning section of the settings: on or off, automatic or step scanning, the
// interval, the two switch keys and the sound. Every change that makes sense takes effect
// at once (settingsChanged); two switches on the same key are refused with a hint, since
// the user could then no longer tell moving from selecting.
#pragma once

#include <QWidget>

#include "ui/scanning/ScanSettings.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;

namespace veltramx::scanning {

class TScanSettingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit TScanSettingsPanel(QWidget* parent = nullptr);

    void SetSettings(const TScanSettings& settings);
    TScanSettings Settings() const { return FSettings; }

    QCheckBox* EnabledBox() const { return FEnabled; }
    QComboBox* ModeBox() const { return FMode; }
    QDoubleSpinBox* IntervalBox() const { return FInterval; }
    QComboBox* SelectKeyBox() const { return FSelectKey; }
    QComboBox* MoveKeyBox() const { return FMoveKey; }
    QCheckBox* SoundBox() const { return FSound; }
    QString HintText() const;

signals:
    void settingsChanged(const TScanSettings& settings);

protected:
    void changeEvent(QEvent* event) override;

private:
    QComboBox* MakeKeyBox();
    void Retranslate();
    void ShowSettings();
    void ReadControls();

    TScanSettings FSettings;
    bool FShowing = false;
    QCheckBox* FEnabled = nullptr;
    QComboBox* FMode = nullptr;
    QDoubleSpinBox* FInterval = nullptr;
    QComboBox* FSelectKey = nullptr;
    QComboBox* FMoveKey = nullptr;
    QCheckBox* FSound = nullptr;
    QLabel* FHint = nullptr;
    QLabel *FModeCaption, *FIntervalCaption, *FSelectKeyCaption, *FMoveKeyCaption;
};

}  // namespace veltramx::scanning
