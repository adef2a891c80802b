// The output row above the device picture: output mode and Bluetooth host.
#pragma once

#include <QComboBox>
#include <QPushButton>
#include <QWidget>

#include "editor/ProfileListEditor.h"
#include "ui/Glow.h"

namespace veltramx {

class TOutputRow : public QWidget {
    Q_OBJECT
public:
    explicit TOutputRow(TProfileListEditor& editor, QWidget* parent = nullptr);

    void ShowOutputSettings();
    void ReadOutputSettingsFromUI();
    void UpdateBTHostButton();

    QComboBox* OutputMode() const { return FOutputMode; }

private:
    // The output mode combo shows the profile's device type (without writing back).
    void ShowOutputMode();
    void OutputModeChanged(int index);
    void BTHostClicked();

    TProfileListEditor& FEditor;
    bool FFilling = false;
    QComboBox* FOutputMode;
    QPushButton* FBTHost;
    TGlow* FGlowBTHost;
    QComboBox* FBTSlot;
};

}  // namespace veltramx
