// Colours and the window style shared by the main window's panels.
#pragma once

#include <QColor>
#include <QString>

namespace veltramx::theme {

inline const QColor OrangeRed{0xFF, 0x45, 0x00};    // initial switch glow
inline const QColor DarkOrange{0xFF, 0x8C, 0x00};   // long press, inactive switch with a long press
inline const QColor DeepSkyBlue{0x00, 0xBF, 0xFF};  // selected switch, short press
inline const QColor Coral{0xFF, 0x7F, 0x50};        // an enabled input
inline const QColor Lime{0x00, 0xFF, 0x00};         // input and Bluetooth host glows
inline const QColor DimGrey{0x69, 0x69, 0x69};      // switched off
inline const QColor White{0xFF, 0xFF, 0xFF};

inline const QColor WindowBackground{0x1B, 0x1F, 0x26};
inline const QColor PanelBackground{0x24, 0x29, 0x31};
inline const QColor Text{0xE6, 0xE9, 0xEE};
inline const QColor MutedText{0x9A, 0xA3, 0xAF};

// Applies the Fusion style, a dark palette and the style sheet to the application.
void ApplyApplicationStyle();

// "color: #RRGGBB;" for a style sheet.
QString TextColorStyle(const QColor& color);

}  // namespace veltramx::theme
