// Every colour the windows use, by the role it plays, and the application's style built
// from them. Nothing outside this file names a colour value.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <vector>

#include "i18n/ThemeSetting.h"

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
    QColor InitialGlow;      // a switch glow before its action is known
    QColor LongPress;        // long press; an inactive switch that has one
    QColor Selected;         // the selected switch, the short press, checked indicators
    QColor InputEnabled;     // an enabled input (the filter's glow and lines)
    QColor InputGlow;        // input and Bluetooth host glows
    QColor SwitchedOff;      // lines of what is off
    QColor SwitchedOffText;  // captions of what is off or unassigned
    QColor OnText;           // captions of what is on
    QColor FocusRing;        // the ring around the control that has the keyboard focus

    QColor WindowBackground, PanelBackground, PanelBorder, Text, MutedText, HintText, DisabledText;
    QColor ControlBackground, ControlBorder, ControlHover, ControlHoverBorder, ControlPressed;
    QColor DisabledBackground, DisabledBorder, Highlight, HighlightedText, TooltipBorder, ActivationBackground;
    QColor Accent, AccentBorder, AccentHover, AccentText, AccentDisabled, AccentDisabledBorder, AccentDisabledText;
    QColor SwitchButton, SwitchButtonBorder, SwitchButtonChecked, IndicatorBorder, IndicatorCheckedDisabled;
    QColor ToggleTrackOff, ToggleKnob, ToggleKnobDisabled;
    QColor BadgeBackground, BadgeText, UpdateButton, UpdateButtonText;
    QColor Icon, IconDisabled;
    QColor HotSpotFill;  // a socket or front button under the pointer or the focus

    TPictureColours Picture;
    TSplashColours Splash;
    TScanColours Scan;
};

// The theme in use; the standard one until SetCurrent chooses another.
const TTheme& Current();
TThemeChoice CurrentChoice();
const TTheme& ThemeFor(TThemeChoice choice);
// Makes `choice` the theme in use and, once the application has a style, applies it
// again; windows that colour controls themselves follow Changes().changed.
void SetCurrent(TThemeChoice choice);

class TThemeChanges : public QObject {
    Q_OBJECT
signals:
    void changed();
};
TThemeChanges& Changes();

// Applies the Fusion style, the theme's palette and its style sheet to the application.
void ApplyApplicationStyle();

// A text (or focus ring) colour and the background it is drawn on, with the contrast the
// pair needs: 4.5 for text, 3 for large text and for focus rings.
struct TColourPair {
    QString What;
    QColor Foreground;
    QColor Background;
    double MinimumRatio;
};
// Every such pair the theme's windows draw.
std::vector<TColourPair> ColourPairs(const TTheme& theme);

// "color: #RRGGBB;" for a style sheet.
QString TextColorStyle(const QColor& color);

}  // namespace veltramx::theme
