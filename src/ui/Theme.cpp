/*
 * Defines two colour sets, standard and high contrast, and turns the selected one into an
 * application-wide look: the Fusion style, a palette, and a style sheet built from a template with
 * @Role@ placeholders. The selection lives in one file-local variable. Current reads it;
 * SetCurrent changes it, reapplies the look when a style sheet is already in place, and then emits
 * changed on the object Changes returns. ColourPairs lists which foreground and background pairs
 * must keep which contrast threshold, so that either set can be checked.
 */
#include "ui/Theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include <utility>

namespace veltramx::theme {

namespace {

// Builds the standard set. Besides the roles that feed the style sheet and palette, it fills the
// colours for the drawn device picture, the splash window and the scanning highlight, which code
// that paints directly reads through Current, as the splash window does.
TTheme DarkTheme() {
    TTheme t;
    // InitialGlow, LongPress, InputEnabled, InputGlow and OnText carry the same values in both
    // sets; the high-contrast set changes the others in this group.
    t.InitialGlow = QColor(0xFF, 0x45, 0x00);
    t.LongPress = QColor(0xFF, 0x8C, 0x00);
    t.Selected = QColor(0x00, 0xBF, 0xFF);
    t.InputEnabled = QColor(0xFF, 0x7F, 0x50);
    t.InputGlow = QColor(0x00, 0xFF, 0x00);
    t.SwitchedOff = QColor(0x69, 0x69, 0x69);
    t.SwitchedOffText = QColor(0xA3, 0xA3, 0xA3);
    t.OnText = QColor(0xFF, 0xFF, 0xFF);
    t.FocusRing = QColor(0xFF, 0xC9, 0x40);

    // Many of these roles reach the style sheet through StyleSheet's table; those absent from that
    // table, such as ToggleKnob, Icon or HotSpotFill, are available only to code that reads the
    // theme directly.
    t.WindowBackground = QColor(0x1B, 0x1F, 0x26);
    t.PanelBackground = QColor(0x24, 0x29, 0x31);
    t.PanelBorder = QColor(0x36, 0x3D, 0x48);
    t.Text = QColor(0xE6, 0xE9, 0xEE);
    t.MutedText = QColor(0x9A, 0xA3, 0xAF);
    t.HintText = QColor(0x94, 0x9D, 0xA9);
    t.DisabledText = QColor(0x5C, 0x64, 0x70);
    t.ControlBackground = QColor(0x2C, 0x32, 0x3C);
    t.ControlBorder = QColor(0x41, 0x49, 0x57);
    t.ControlHover = QColor(0x35, 0x3C, 0x48);
    t.ControlHoverBorder = QColor(0x5A, 0x64, 0x75);
    t.ControlPressed = QColor(0x1F, 0x24, 0x2B);
    t.DisabledBackground = QColor(0x25, 0x2A, 0x32);
    t.DisabledBorder = QColor(0x30, 0x36, 0x3F);
    t.Highlight = QColor(0x0E, 0x5C, 0x7A);
    t.HighlightedText = QColor(0xFF, 0xFF, 0xFF);
    t.TooltipBorder = QColor(0x4A, 0x52, 0x60);
    t.ActivationBackground = QColor(0x1D, 0x22, 0x29);
    t.Accent = QColor(0xB8, 0x48, 0x1E);
    t.AccentBorder = QColor(0xFF, 0x7F, 0x50);
    t.AccentHover = QColor(0xC2, 0x4E, 0x24);
    t.AccentText = QColor(0xFF, 0xFF, 0xFF);
    t.AccentDisabled = QColor(0x3A, 0x2E, 0x2A);
    t.AccentDisabledBorder = QColor(0x4A, 0x3A, 0x33);
    t.AccentDisabledText = QColor(0x8A, 0x74, 0x68);
    t.SwitchButton = QColor(0x26, 0x2C, 0x35);
    t.SwitchButtonBorder = QColor(0x3C, 0x44, 0x52);
    t.SwitchButtonChecked = QColor(0x1D, 0x34, 0x42);
    t.IndicatorBorder = QColor(0x5A, 0x64, 0x75);
    t.IndicatorCheckedDisabled = QColor(0x2F, 0x55, 0x66);
    t.ToggleTrackOff = QColor(0x3A, 0x41, 0x4D);
    t.ToggleKnob = QColor(0xFF, 0xFF, 0xFF);
    t.ToggleKnobDisabled = QColor(0x8A, 0x92, 0x9E);
    t.BadgeBackground = QColor(0xC8, 0x00, 0x00);
    t.BadgeText = QColor(0xFF, 0xFF, 0xFF);
    t.UpdateButton = QColor(0x1F, 0x7A, 0x3A);
    t.UpdateButtonText = QColor(0xFF, 0xFF, 0xFF);
    t.Icon = QColor(0xE6, 0xE9, 0xEE);
    t.IconDisabled = QColor(0x5C, 0x64, 0x70);
    // The fourth argument is alpha, so this fill is partly transparent and what lies beneath shows
    // through.
    t.HotSpotFill = QColor(0xFE, 0xF1, 0x9F, 102);

    // Colours for the drawn device picture; entries given an alpha value, such as Shadow, ShellRim
    // and GlassSheen, are translucent over what lies beneath.
    TPictureColours& p = t.Picture;
    p.Shadow = QColor(0, 0, 0, 14);
    p.ShellTop = QColor(0x4A, 0x50, 0x5A);
    p.ShellMiddle = QColor(0x33, 0x38, 0x40);
    p.ShellBottom = QColor(0x25, 0x29, 0x30);
    p.ShellEdge = QColor(0x6B, 0x73, 0x80);
    p.ShellRim = QColor(255, 255, 255, 28);
    p.BezelTop = QColor(0x15, 0x18, 0x1D);
    p.BezelBottom = QColor(0x2A, 0x2F, 0x37);
    p.BezelEdge = QColor(0x10, 0x12, 0x16);
    p.GlassTop = QColor(0x08, 0x23, 0x33);
    p.GlassBottom = QColor(0x04, 0x12, 0x1C);
    p.GlassEdge = QColor(0x00, 0xBF, 0xFF, 90);
    p.GlassCaption = QColor(0x5F, 0xB8, 0xD8);
    p.GlassSheen = QColor(255, 255, 255, 10);
    p.DisplayText = QColor(0x9F, 0xE8, 0xFF);
    p.OkCapTop = QColor(0x2B, 0x72, 0x94);
    p.OkCapBottom = QColor(0x1D, 0x5F, 0x80);
    p.CapTop = QColor(0x5A, 0x61, 0x6C);
    p.CapBottom = QColor(0x33, 0x38, 0x40);
    p.CapEdge = QColor(0x14, 0x17, 0x1B);
    p.CapRim = QColor(255, 255, 255, 40);
    p.CapText = QColor(0xEE, 0xF2, 0xF6);
    p.SocketRingInner = QColor(0xF2, 0xF4, 0xF7);
    p.SocketRingMiddle = QColor(0xA9, 0xB0, 0xBA);
    p.SocketRingOuter = QColor(0x5E, 0x65, 0x70);
    p.SocketEdge = QColor(0x1A, 0x1D, 0x22);
    p.SocketHole = QColor(0x0C, 0x0E, 0x11);
    p.SocketHoleEdge = QColor(0x3A, 0x3F, 0x47);
    p.SocketLabel = QColor(0xC9, 0xCF, 0xD8);
    p.Brand = QColor(0xE8, 0xEC, 0xF1);
    p.Tagline = QColor(0x9A, 0xA3, 0xAF);
    p.LedCentre = QColor(0xB6, 0xFF, 0xC8);
    p.Led = QColor(0x2E, 0xD0, 0x6A);
    // This is Led's colour with alpha 0, so a gradient between the two fades to nothing without
    // shifting colour.
    p.LedFade = QColor(0x2E, 0xD0, 0x6A, 0);
    p.PortBody = QColor(0x12, 0x14, 0x18);
    p.PortEdge = QColor(0x8A, 0x92, 0x9E);
    p.PortSlot = QColor(0x55, 0x5C, 0x66);
    p.CableIdle = QColor(0x4A, 0x52, 0x5E);
    p.CableShadow = QColor(0, 0, 0, 90);

    // The splash window reads these on every paint, and ColourPairs checks its four text roles
    // against Panel.
    TSplashColours& s = t.Splash;
    s.PanelEdge = QColor(0xD8, 0xDC, 0xE2);
    s.Panel = QColor(0xFA, 0xF9, 0xF6);
    s.RingStart = QColor(0xFF, 0x7F, 0x50);
    s.RingEnd = QColor(0xE0, 0x4A, 0x1C);
    s.Dot = QColor(0x00, 0x9C, 0xD6);
    s.WordMark = QColor(0x23, 0x29, 0x31);
    s.WordMarkAccent = QColor(0xE0, 0x5A, 0x2B);
    s.Subtitle = QColor(0x6A, 0x73, 0x80);
    s.Tagline = QColor(0x33, 0x3A, 0x44);
    s.Status = QColor(0x5F, 0x68, 0x75);

    TScanColours& scan = t.Scan;
    scan.Frame = QColor(0xFF, 0x4D, 0xFF);
    scan.Halo = QColor(0x00, 0x00, 0x00);
    // Copied from Frame after Frame has been set, so these two lines must stay in this order for
    // the badge to match the frame.
    scan.Badge = scan.Frame;
    scan.BadgeText = QColor(0x00, 0x00, 0x00);
    return t;
}

// For low vision: black ground, white text and lines, a yellow focus ring; borders of
// controls grey, so that the ring stands out from them.
TTheme HighContrastTheme() {
    // Named colours shared by many roles below. none has alpha 0 and is fully transparent; it
    // switches off shadows, sheen and rims.
    const QColor black(0x00, 0x00, 0x00), white(0xFF, 0xFF, 0xFF), grey(0x80, 0x80, 0x80), light(0xC8, 0xC8, 0xC8),
        cyan(0x00, 0xFF, 0xFF), yellow(0xFF, 0xFF, 0x00), none(0, 0, 0, 0);
    TTheme t;
    // The glow and state colours keep their standard values; the ground, the text and the borders
    // are what change.
    t.InitialGlow = QColor(0xFF, 0x45, 0x00);
    t.LongPress = QColor(0xFF, 0x8C, 0x00);
    t.Selected = cyan;
    t.InputEnabled = QColor(0xFF, 0x7F, 0x50);
    t.InputGlow = QColor(0x00, 0xFF, 0x00);
    t.SwitchedOff = grey;
    t.SwitchedOffText = light;
    t.OnText = white;
    t.FocusRing = yellow;

    t.WindowBackground = black;
    t.PanelBackground = black;
    t.PanelBorder = white;
    t.Text = white;
    t.MutedText = white;
    t.HintText = light;
    t.DisabledText = QColor(0xA8, 0xA8, 0xA8);
    t.ControlBackground = black;
    t.ControlBorder = grey;
    t.ControlHover = QColor(0x1A, 0x1A, 0x1A);
    t.ControlHoverBorder = cyan;
    t.ControlPressed = QColor(0x30, 0x30, 0x30);
    t.DisabledBackground = black;
    t.DisabledBorder = QColor(0x60, 0x60, 0x60);
    t.Highlight = cyan;
    t.HighlightedText = black;
    t.TooltipBorder = white;
    t.ActivationBackground = black;
    t.Accent = black;
    t.AccentBorder = grey;
    t.AccentHover = QColor(0x1A, 0x1A, 0x1A);
    t.AccentText = white;
    t.AccentDisabled = black;
    t.AccentDisabledBorder = QColor(0x60, 0x60, 0x60);
    t.AccentDisabledText = QColor(0xA8, 0xA8, 0xA8);
    t.SwitchButton = black;
    t.SwitchButtonBorder = grey;
    t.SwitchButtonChecked = black;
    t.IndicatorBorder = white;
    t.IndicatorCheckedDisabled = QColor(0x00, 0x80, 0x80);
    t.ToggleTrackOff = QColor(0x6E, 0x6E, 0x6E);
    t.ToggleKnob = white;
    t.ToggleKnobDisabled = QColor(0xA8, 0xA8, 0xA8);
    t.BadgeBackground = yellow;
    t.BadgeText = black;
    t.UpdateButton = QColor(0x00, 0xFF, 0x00);
    t.UpdateButtonText = black;
    t.Icon = white;
    t.IconDisabled = QColor(0xA8, 0xA8, 0xA8);
    t.HotSpotFill = QColor(0xFF, 0xFF, 0x00, 90);

    TPictureColours& p = t.Picture;
    p.Shadow = none;
    // Chained assignment gives the shell's three stops one colour; the bezel, the glass and the
    // caps below are flattened the same way.
    p.ShellTop = p.ShellMiddle = p.ShellBottom = black;
    p.ShellEdge = white;
    p.ShellRim = grey;
    p.BezelTop = p.BezelBottom = black;
    p.BezelEdge = white;
    p.GlassTop = p.GlassBottom = black;
    p.GlassEdge = cyan;
    p.GlassCaption = white;
    p.GlassSheen = none;
    p.DisplayText = yellow;
    // All four cap stops are black, so every front-button label pair in ColourPairs is checked
    // against black alone.
    p.OkCapTop = p.OkCapBottom = p.CapTop = p.CapBottom = black;
    p.CapEdge = white;
    p.CapRim = none;
    p.CapText = white;
    p.SocketRingInner = white;
    p.SocketRingMiddle = light;
    p.SocketRingOuter = grey;
    p.SocketEdge = white;
    p.SocketHole = black;
    p.SocketHoleEdge = white;
    p.SocketLabel = white;
    p.Brand = white;
    p.Tagline = white;
    // The LED colours are the same as in the standard set.
    p.LedCentre = QColor(0xB6, 0xFF, 0xC8);
    p.Led = QColor(0x2E, 0xD0, 0x6A);
    p.LedFade = QColor(0x2E, 0xD0, 0x6A, 0);
    p.PortBody = black;
    p.PortEdge = white;
    p.PortSlot = grey;
    p.CableIdle = QColor(0xA8, 0xA8, 0xA8);
    p.CableShadow = none;

    TSplashColours& s = t.Splash;
    s.PanelEdge = white;
    s.Panel = black;
    s.RingStart = QColor(0xFF, 0x7F, 0x50);
    s.RingEnd = QColor(0xFF, 0x45, 0x00);
    s.Dot = cyan;
    s.WordMark = white;
    s.WordMarkAccent = yellow;
    s.Subtitle = white;
    s.Tagline = white;
    s.Status = white;

    // Magenta, unlike the yellow focus ring and the cyan selection, so that the scanning
    // highlight is never taken for either.
    TScanColours& scan = t.Scan;
    scan.Frame = QColor(0xFF, 0x00, 0xFF);
    scan.Halo = black;
    // Copied after Frame has been set, as in the standard set.
    scan.Badge = scan.Frame;
    scan.BadgeText = black;
    return t;
}

// The style sheet, with @Role@ standing for the theme's colours. The focus rules come last,
// so that they win over the rules of each kind of control; a button's thicker focus border
// takes from its padding, so that the focus never changes the button's size.
const char* const StyleSheetTemplate = R"css(
QWidget { font-size: 10pt; }
QToolTip { color: @Text@; background: @ControlBackground@; border: 1px solid @TooltipBorder@; padding: 4px; }
QFrame#LeftColumn, QFrame#Panel_SwitchSettings, QFrame#Panel_InputSettings, QFrame#TopBar {
    background: @PanelBackground@; border: 1px solid @PanelBorder@; border-radius: 10px; }
QFrame.Separator { color: @PanelBorder@; }
QLabel.PanelTitle { font-size: 13pt; font-weight: 600; }
QLabel.Hint { color: @HintText@; }
QLabel#Label_SwitchDetail { font-size: 12pt; font-weight: 600; color: @Selected@; }
QLabel.SectionCaption { color: @MutedText@; font-weight: 600; }
QWidget#LayoutActivation { background: @ActivationBackground@; border-radius: 8px; }
QLabel#FFwBadgeLabel { background: @BadgeBackground@; color: @BadgeText@; border-radius: 9px; font-size: 11px;
    font-weight: bold; }
QLabel#LiveStatus { color: @Text@; padding: 0 8px; }
QListWidget#ListBoxProfiles { background: @WindowBackground@; border: 1px solid @PanelBorder@; border-radius: 8px;
    font-size: 11pt; outline: none; }
QListWidget#ListBoxProfiles::item { padding-left: 10px; border-radius: 6px; margin: 2px 4px; }
QListWidget#ListBoxProfiles::item:selected { background: @Highlight@; color: @HighlightedText@; }
QListWidget#ListBoxProfiles::item:hover:!selected { background: @ControlBackground@; }
QPushButton, QToolButton { background: @ControlBackground@; border: 1px solid @ControlBorder@; border-radius: 6px;
    padding: 5px 10px; color: @Text@; }
QPushButton:hover, QToolButton:hover { background: @ControlHover@; border-color: @ControlHoverBorder@; }
QPushButton:pressed, QToolButton:pressed { background: @ControlPressed@; }
QPushButton:disabled, QToolButton:disabled { color: @DisabledText@; background: @DisabledBackground@; border-color: @DisabledBorder@; }
QToolButton:checked { background: @ControlPressed@; border: 2px solid @Selected@; }
QPushButton#ButtonSendAll { background: @Accent@; border-color: @AccentBorder@; color: @AccentText@; font-weight: 600; padding: 6px 16px; }
QPushButton#ButtonSendAll:hover { background: @AccentHover@; }
QPushButton#ButtonSendAll:disabled { background: @AccentDisabled@; border-color: @AccentDisabledBorder@; color: @AccentDisabledText@; }
QPushButton#fwInfoBtn { background: @UpdateButton@; color: @UpdateButtonText@; border-radius: 10px; padding: 10px 22px;
    font-weight: bold; }
QPushButton.SwitchButton { background: @SwitchButton@; border: 1px solid @SwitchButtonBorder@; border-radius: 12px;
    text-align: center; padding: 4px 8px; font-size: 9pt; }
QPushButton.ScanBoardKey { font-size: 14pt; font-weight: 600; }
QPushButton.ScanBoardKey:checked { background: @ControlPressed@; border: 2px solid @Selected@; }
QLabel.ScanBoardPreview { font-size: 16pt; background: @WindowBackground@; color: @Text@;
    border: 1px solid @ControlBorder@; border-radius: 6px; padding: 4px 10px; }
QPushButton.InputButton { border-radius: 12px; padding: 6px 14px; font-weight: 600; }
QPushButton.InputButton:checked { background: @ControlBackground@; }
QComboBox, QLineEdit, QSpinBox, QDoubleSpinBox { background: @WindowBackground@; border: 1px solid @ControlBorder@; border-radius: 6px;
    padding: 3px 8px; color: @Text@; min-height: 22px; }
QSpinBox { padding: 3px 32px; }
QSpinBox QToolButton { padding: 0; border: none; border-radius: 5px; font-size: 13pt; font-weight: bold; }
QComboBox:disabled, QLineEdit:disabled, QSpinBox:disabled, QDoubleSpinBox:disabled { color: @DisabledText@; border-color: @DisabledBorder@; }
QComboBox QAbstractItemView { background: @WindowBackground@; color: @Text@; selection-background-color: @Highlight@;
    selection-color: @HighlightedText@; }
QLabel:disabled, QCheckBox:disabled, QRadioButton:disabled { color: @DisabledText@; }
QCheckBox, QRadioButton { min-height: 24px; padding: 0 4px; border: 2px solid transparent; border-radius: 6px; }
QCheckBox::indicator, QRadioButton::indicator { width: 15px; height: 15px; border: 1px solid @IndicatorBorder@; background: @WindowBackground@; }
QCheckBox::indicator { border-radius: 4px; }
QRadioButton::indicator { border-radius: 8px; }
QCheckBox::indicator:checked, QRadioButton::indicator:checked { background: @Selected@; border: 3px solid @WindowBackground@;
    outline: none; }
QCheckBox::indicator:disabled, QRadioButton::indicator:disabled { border-color: @PanelBorder@; }
QCheckBox::indicator:checked:disabled, QRadioButton::indicator:checked:disabled { background: @IndicatorCheckedDisabled@; }
QFrame#RectangleMotionSettings { background: @PanelBackground@; border: 1px solid @PanelBorder@; border-radius: 8px; }
QGroupBox { border: 1px solid @PanelBorder@; border-radius: 8px; margin-top: 14px; padding: 10px 8px 8px 8px; }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; color: @MutedText@; }
QTreeWidget, QPlainTextEdit { background: @WindowBackground@; color: @Text@; border: 1px solid @ControlBorder@; }
QTableView { background: @WindowBackground@; color: @Text@; border: 1px solid @ControlBorder@;
    gridline-color: @PanelBorder@; selection-background-color: @Highlight@; selection-color: @HighlightedText@; }
QHeaderView::section { background: @PanelBackground@; color: @Text@; border: 1px solid @PanelBorder@; padding: 4px; }
QScrollBar:vertical { width: 24px; background: @PanelBackground@; margin: 0; }
QScrollBar:horizontal { height: 24px; background: @PanelBackground@; margin: 0; }
QScrollBar::handle { background: @ControlBorder@; border-radius: 6px; margin: 4px; }
QScrollBar::handle:vertical { min-height: 32px; }
QScrollBar::handle:horizontal { min-width: 32px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QAbstractButton:focus, QComboBox:focus, QLineEdit:focus, QAbstractSpinBox:focus, QAbstractItemView:focus,
QPlainTextEdit:focus, QPushButton.SwitchButton:focus, QPushButton.InputButton:focus, QPushButton#ButtonSendAll:focus,
QPushButton#fwInfoBtn:focus, QListWidget#ListBoxProfiles:focus { border: 2px solid @FocusRing@; }
QPushButton:focus, QToolButton:focus { padding: 4px 9px; }
QToolButton:checked:focus { padding: 5px 10px; }
QPushButton#ButtonSendAll:focus { padding: 5px 15px; }
QPushButton#fwInfoBtn:focus { padding: 9px 21px; }
QPushButton.SwitchButton:focus { padding: 3px 7px; }
QPushButton.InputButton:focus { padding: 5px 13px; }
)css";

// Fills the template with the given set. For each role in the table, every @Role@ occurrence is
// replaced by the colour as an upper-case #RRGGBB, with alpha dropped. The @ on both sides keeps
// one name from matching inside another, so replacing @Text@ leaves @MutedText@ untouched. A
// placeholder with no table entry stays in the sheet as literal text.
QString StyleSheet(const TTheme& t) {
    // Each name here must match its placeholder in the template letter for letter; a role left out
    // of this table never reaches the sheet.
    const std::pair<const char*, QColor> roles[] = {
        {"Text", t.Text},
        {"MutedText", t.MutedText},
        {"HintText", t.HintText},
        {"DisabledText", t.DisabledText},
        {"WindowBackground", t.WindowBackground},
        {"PanelBackground", t.PanelBackground},
        {"PanelBorder", t.PanelBorder},
        {"ControlBackground", t.ControlBackground},
        {"ControlBorder", t.ControlBorder},
        {"ControlHover", t.ControlHover},
        {"ControlHoverBorder", t.ControlHoverBorder},
        {"ControlPressed", t.ControlPressed},
        {"DisabledBackground", t.DisabledBackground},
        {"DisabledBorder", t.DisabledBorder},
        {"Highlight", t.Highlight},
        {"HighlightedText", t.HighlightedText},
        {"TooltipBorder", t.TooltipBorder},
        {"ActivationBackground", t.ActivationBackground},
        {"Selected", t.Selected},
        {"Accent", t.Accent},
        {"AccentBorder", t.AccentBorder},
        {"AccentHover", t.AccentHover},
        {"AccentText", t.AccentText},
        {"AccentDisabled", t.AccentDisabled},
        {"AccentDisabledBorder", t.AccentDisabledBorder},
        {"AccentDisabledText", t.AccentDisabledText},
        {"SwitchButton", t.SwitchButton},
        {"SwitchButtonBorder", t.SwitchButtonBorder},
        {"IndicatorBorder", t.IndicatorBorder},
        {"IndicatorCheckedDisabled", t.IndicatorCheckedDisabled},
        {"BadgeBackground", t.BadgeBackground},
        {"BadgeText", t.BadgeText},
        {"UpdateButton", t.UpdateButton},
        {"UpdateButtonText", t.UpdateButtonText},
        {"FocusRing", t.FocusRing},
    };
    // The template's focus rules keep sizes fixed by trading padding for border. A push button has
    // a 1px border and 5px/10px padding; on focus it gets a 2px border and 4px/9px, so 1 + 5 = 2 +
    // 4 on each side. ButtonSendAll, fwInfoBtn, SwitchButton and InputButton each give up one
    // pixel of padding the same way. A checked tool button, whose border is already 2px, gets its
    // 5px/10px padding back.
    QString css = QString::fromLatin1(StyleSheetTemplate);
    for (const auto& [role, colour] : roles)
        css.replace(QLatin1Char('@') + QLatin1String(role) + QLatin1Char('@'), colour.name(QColor::HexRgb).toUpper());
    return css;
}

// The one selection every reader shares; it starts at Standard and is changed only by SetCurrent.
TThemeChoice CurrentThemeChoice = TThemeChoice::Standard;

}  // namespace

// Each set is built once, on the first call, and kept for the program's life, so the returned
// reference stays valid. Any choice other than HighContrast gets the standard set.
const TTheme& ThemeFor(TThemeChoice choice) {
    static const TTheme standard = DarkTheme();
    static const TTheme highContrast = HighContrastTheme();
    return choice == TThemeChoice::HighContrast ? highContrast : standard;
}

// Returns a reference into ThemeFor's static sets; a reference taken before SetCurrent keeps
// pointing at the previous set.
const TTheme& Current() { return ThemeFor(CurrentThemeChoice); }

TThemeChoice CurrentChoice() { return CurrentThemeChoice; }

// One shared notifier, created on first use; connecting to its changed signal is how other code
// learns that the set has switched.
TThemeChanges& Changes() {
    static TThemeChanges changes;
    return changes;
}

void SetCurrent(TThemeChoice choice) {
    // Choosing the set already in force does nothing and emits no signal.
    if (choice == CurrentThemeChoice) return;
    CurrentThemeChoice = choice;
    // The look is redone only in a widget application that already has a style sheet, such as
    // after ApplyApplicationStyle; otherwise only the choice is stored, and the next
    // ApplyApplicationStyle picks it up.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) && !qApp->styleSheet().isEmpty())
        ApplyApplicationStyle();
    // Emitted after the look is replaced, so listeners already see the new sheet and palette.
    emit Changes().changed();
}

// Installs the current set application-wide: the Fusion style first, then a palette built from the
// same roles, then the style sheet. Every call rebuilds all three from Current, so calling it
// again after a change of set is enough.
void ApplyApplicationStyle() {
    const TTheme& t = Current();
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QPalette p;
    p.setColor(QPalette::Window, t.WindowBackground);
    p.setColor(QPalette::WindowText, t.Text);
    p.setColor(QPalette::Base, t.WindowBackground);
    p.setColor(QPalette::AlternateBase, t.PanelBackground);
    p.setColor(QPalette::Text, t.Text);
    p.setColor(QPalette::Button, t.PanelBackground);
    p.setColor(QPalette::ButtonText, t.Text);
    p.setColor(QPalette::Highlight, t.Highlight);
    p.setColor(QPalette::HighlightedText, t.HighlightedText);
    p.setColor(QPalette::ToolTipBase, t.PanelBackground);
    p.setColor(QPalette::ToolTipText, t.Text);
    p.setColor(QPalette::PlaceholderText, t.MutedText);
    // These calls set only the Disabled group, so active and inactive text keeps t.Text.
    p.setColor(QPalette::Disabled, QPalette::WindowText, t.DisabledText);
    p.setColor(QPalette::Disabled, QPalette::Text, t.DisabledText);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, t.DisabledText);
    QApplication::setPalette(p);
    // qApp is the QApplication instance; the sheet replaces any sheet set earlier.
    qApp->setStyleSheet(StyleSheet(t));
}

// Lists what is drawn on what, each pair with the least contrast ratio it must reach: 4.5 for
// text, and 3.0 for non-text marks such as the toolbar icon, the focus ring and the scanning
// frame. Nothing here measures contrast; the list only names the pairs and thresholds, and the
// same call works for either set.
std::vector<TColourPair> ColourPairs(const TTheme& t) {
    constexpr double Text = 4.5, NonText = 3.0;
    const TPictureColours& p = t.Picture;
    const TSplashColours& s = t.Splash;
    // Entries marked "lower half" check the same text against the second stop of its background,
    // so the label is checked against both ends of it.
    return {
        {"text on the window", t.Text, t.WindowBackground, Text},
        {"text on a panel", t.Text, t.PanelBackground, Text},
        {"text on a control", t.Text, t.ControlBackground, Text},
        {"text on a control under the pointer", t.Text, t.ControlHover, Text},
        {"text on a switch button", t.Text, t.SwitchButton, Text},
        {"section caption on a panel", t.MutedText, t.PanelBackground, Text},
        {"section caption and placeholder on the window", t.MutedText, t.WindowBackground, Text},
        {"hint on a panel", t.HintText, t.PanelBackground, Text},
        {"hint on the window", t.HintText, t.WindowBackground, Text},
        {"selected list entry", t.HighlightedText, t.Highlight, Text},
        {"switch settings title", t.Selected, t.PanelBackground, Text},
        {"Save to Device", t.AccentText, t.Accent, Text},
        {"Save to Device under the pointer", t.AccentText, t.AccentHover, Text},
        {"caption of an assigned switch", t.OnText, t.SwitchButton, Text},
        {"caption of an unassigned switch", t.SwitchedOffText, t.SwitchButton, Text},
        {"caption of an input that is on", t.OnText, t.ControlBackground, Text},
        {"caption of an input that is off", t.SwitchedOffText, t.ControlBackground, Text},
        {"firmware badge", t.BadgeText, t.BadgeBackground, Text},
        {"update button", t.UpdateButtonText, t.UpdateButton, Text},
        {"toolbar icon", t.Icon, t.ControlBackground, NonText},
        {"profile name on the display", p.DisplayText, p.GlassTop, Text},
        {"profile name on the display, lower half", p.DisplayText, p.GlassBottom, Text},
        {"display caption", p.GlassCaption, p.GlassTop, Text},
        {"front button label", p.CapText, p.CapTop, Text},
        {"front button label, lower half", p.CapText, p.CapBottom, Text},
        {"OK button label", p.CapText, p.OkCapTop, Text},
        {"OK button label, lower half", p.CapText, p.OkCapBottom, Text},
        {"socket label, top", p.SocketLabel, p.ShellTop, Text},
        {"socket label, middle", p.SocketLabel, p.ShellMiddle, Text},
        {"brand on the housing", p.Brand, p.ShellMiddle, Text},
        {"tagline on the housing", p.Tagline, p.ShellMiddle, Text},
        {"splash word mark", s.WordMark, s.Panel, Text},
        {"splash subtitle", s.Subtitle, s.Panel, Text},
        {"splash tagline", s.Tagline, s.Panel, Text},
        {"splash status", s.Status, s.Panel, Text},
        {"focus ring on the window", t.FocusRing, t.WindowBackground, NonText},
        {"scanning badge", t.Scan.BadgeText, t.Scan.Badge, Text},
        // The frame lies on its dark halo wherever it is drawn.
        {"scanning frame on its halo", t.Scan.Frame, t.Scan.Halo, NonText},
        {"focus ring on a panel", t.FocusRing, t.PanelBackground, NonText},
        {"focus ring on a control", t.FocusRing, t.ControlBackground, NonText},
        {"focus ring on a switch button", t.FocusRing, t.SwitchButton, NonText},
        {"focus ring against a control's own border", t.FocusRing, t.ControlBorder, NonText},
        {"focus ring against a switch button's border", t.FocusRing, t.SwitchButtonBorder, NonText},
        {"focus ring on the housing", t.FocusRing, p.ShellTop, NonText},
    };
}

// Builds an inline rule from the lower-case #rrggbb name, e.g. QColor(255, 0, 0) gives "color:
// #ff0000;"; alpha is not included.
QString TextColorStyle(const QColor& color) { return QStringLiteral("color: %1;").arg(color.name()); }

}  // namespace veltramx::theme
