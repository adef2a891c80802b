// Every colour the windows use, by the role it plays, and the application's style built
// from them. Nothing outside this file names a colour value.
#pragma once

#include <QColor>
#include <QString>

namespace veltramx::theme {

// The drawing of the adapter and its cables.
struct TPictureColours {
    QColor Shadow, ShellTop, ShellMiddle, ShellBottom, ShellEdge, ShellRim;
    QColor BezelTop, BezelBottom, BezelEdge, GlassTop, GlassBottom, GlassEdge, GlassCaption, GlassSheen, DisplayText;
    QColor OkCapTop, OkCapBottom, CapTop, CapBottom, CapEdge, CapRim, CapText;
    QColor SocketRingInner, SocketRingMiddle, SocketRingOuter, SocketEdge, SocketHole, SocketHoleEdge, SocketLabel;
    QColor Brand, Tagline, LedCentre, Led, LedFade, PortBody, PortEdge, PortSlot;
    QColor CableIdle, CableShadow;
};

// The splash window's light panel and logo.
struct TSplashColours {
    QColor PanelEdge, Panel, RingStart, RingEnd, Dot, WordMark, WordMarkAccent, Subtitle, Tagline, Status;
};

// The switch-scanning highlight: a thick frame with a dark halo on both sides, so that it
// stands out on light and dark ground alike, and a badge naming a group or a step.
struct TScanColours {
    QColor Frame, Halo, Badge, BadgeText;
};

struct TTheme {
    // The adapter's signal colours: glows of the switches, inputs and the Bluetooth host.
    QColor InitialGlow;   // a switch glow before its action is known
    QColor LongPress;     // long press; an inactive switch that has one
    QColor Selected;      // the selected switch, the short press, checked indicators
    QColor InputEnabled;  // an enabled input (the filter's glow and lines)
    QColor InputGlow;     // input and Bluetooth host glows
    QColor SwitchedOff;   // captions and lines of what is off or unassigned
    QColor OnText;        // captions of what is on

    QColor WindowBackground, PanelBackground, PanelBorder, Text, MutedText, HintText, DisabledText;
    QColor ControlBackground, ControlBorder, ControlHover, ControlHoverBorder, ControlPressed;
    QColor DisabledBackground, DisabledBorder, Highlight, HighlightedText, TooltipBorder, ActivationBackground;
    QColor Accent, AccentBorder, AccentHover, AccentText, AccentDisabled, AccentDisabledBorder, AccentDisabledText;
    QColor SwitchButton, SwitchButtonBorder, SwitchButtonChecked, IndicatorBorder, IndicatorCheckedDisabled;
    QColor ToggleTrackOff, ToggleKnob, ToggleKnobDisabled;
    QColor BadgeBackground, BadgeText, UpdateButton, UpdateButtonText;
    QColor Icon, IconDisabled;

    TPictureColours Picture;
    TSplashColours Splash;
    TScanColours Scan;
};

// The theme in use.
const TTheme& Current();

// Applies the Fusion style, the theme's palette and its style sheet to the application.
void ApplyApplicationStyle();

// "color: #RRGGBB;" for a style sheet.
QString TextColorStyle(const QColor& color);

}  // namespace veltramx::theme
