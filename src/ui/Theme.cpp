#include "ui/Theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include <utility>

namespace veltramx::theme {

namespace {

TTheme DarkTheme() {
    TTheme t;
    t.InitialGlow = QColor(0xFF, 0x45, 0x00);
    t.LongPress = QColor(0xFF, 0x8C, 0x00);
    t.Selected = QColor(0x00, 0xBF, 0xFF);
    t.InputEnabled = QColor(0xFF, 0x7F, 0x50);
    t.InputGlow = QColor(0x00, 0xFF, 0x00);
    t.SwitchedOff = QColor(0x69, 0x69, 0x69);
    t.OnText = QColor(0xFF, 0xFF, 0xFF);

    t.WindowBackground = QColor(0x1B, 0x1F, 0x26);
    t.PanelBackground = QColor(0x24, 0x29, 0x31);
    t.PanelBorder = QColor(0x36, 0x3D, 0x48);
    t.Text = QColor(0xE6, 0xE9, 0xEE);
    t.MutedText = QColor(0x9A, 0xA3, 0xAF);
    t.HintText = QColor(0x6B, 0x74, 0x80);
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
    t.Accent = QColor(0xE0, 0x66, 0x3A);
    t.AccentBorder = QColor(0xFF, 0x7F, 0x50);
    t.AccentHover = QColor(0xF0, 0x74, 0x48);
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
    t.BadgeBackground = QColor(0xFF, 0x00, 0x00);
    t.BadgeText = QColor(0xFF, 0xFF, 0xFF);
    t.UpdateButton = QColor(0x1F, 0x7A, 0x3A);
    t.UpdateButtonText = QColor(0xFF, 0xFF, 0xFF);
    t.Icon = QColor(0xE6, 0xE9, 0xEE);
    t.IconDisabled = QColor(0x5C, 0x64, 0x70);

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
    p.OkCapTop = QColor(0x3F, 0x9B, 0xC4);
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
    p.LedFade = QColor(0x2E, 0xD0, 0x6A, 0);
    p.PortBody = QColor(0x12, 0x14, 0x18);
    p.PortEdge = QColor(0x8A, 0x92, 0x9E);
    p.PortSlot = QColor(0x55, 0x5C, 0x66);
    p.CableIdle = QColor(0x4A, 0x52, 0x5E);
    p.CableShadow = QColor(0, 0, 0, 90);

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
    s.Status = QColor(0x7A, 0x83, 0x90);

    TScanColours& scan = t.Scan;
    scan.Frame = QColor(0xFF, 0x4D, 0xFF);
    scan.Halo = QColor(0x00, 0x00, 0x00);
    scan.Badge = scan.Frame;
    scan.BadgeText = QColor(0x00, 0x00, 0x00);
    return t;
}

// The style sheet, with @Role@ standing for the theme's colours.
const char* const StyleSheetTemplate = R"css(
QWidget { font-size: 10pt; }
QToolTip { color: @Text@; background: @ControlBackground@; border: 1px solid @TooltipBorder@; padding: 4px; }
QFrame#LeftColumn, QFrame#Panel_SwitchSettings, QFrame#Panel_InputSettings, QFrame#TopBar {
    background: @PanelBackground@; border: 1px solid @PanelBorder@; border-radius: 10px; }
QLabel#PanelTitle { font-size: 13pt; font-weight: 600; }
QLabel#Label_SwitchDetail { font-size: 12pt; font-weight: 600; color: @Selected@; }
QLabel.SectionCaption { color: @MutedText@; font-weight: 600; }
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
QPushButton#ButtonSendAll { background: @Accent@; border-color: @AccentBorder@; color: @AccentText@; font-weight: 600; padding: 6px 16px; }
QPushButton#ButtonSendAll:hover { background: @AccentHover@; }
QPushButton#ButtonSendAll:disabled { background: @AccentDisabled@; border-color: @AccentDisabledBorder@; color: @AccentDisabledText@; }
QPushButton.SwitchButton { background: @SwitchButton@; border: 1px solid @SwitchButtonBorder@; border-radius: 12px;
    text-align: center; padding: 4px 8px; font-size: 9pt; }
QPushButton.SwitchButton:checked { border: 2px solid @Selected@; background: @SwitchButtonChecked@; }
QPushButton.InputButton { border-radius: 12px; padding: 6px 14px; font-weight: 600; }
QComboBox, QLineEdit { background: @WindowBackground@; border: 1px solid @ControlBorder@; border-radius: 6px;
    padding: 3px 8px; color: @Text@; min-height: 22px; }
QComboBox:disabled, QLineEdit:disabled { color: @DisabledText@; border-color: @DisabledBorder@; }
QComboBox QAbstractItemView { background: @WindowBackground@; color: @Text@; selection-background-color: @Highlight@; }
QLabel:disabled, QCheckBox:disabled, QRadioButton:disabled { color: @DisabledText@; }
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
)css";

QString StyleSheet(const TTheme& t) {
    const std::pair<const char*, QColor> roles[] = {
        {"Text", t.Text},
        {"MutedText", t.MutedText},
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
        {"SwitchButtonChecked", t.SwitchButtonChecked},
        {"IndicatorBorder", t.IndicatorBorder},
        {"IndicatorCheckedDisabled", t.IndicatorCheckedDisabled},
    };
    QString css = QString::fromLatin1(StyleSheetTemplate);
    for (const auto& [role, colour] : roles)
        css.replace(QLatin1Char('@') + QLatin1String(role) + QLatin1Char('@'), colour.name(QColor::HexRgb).toUpper());
    return css;
}

}  // namespace

const TTheme& Current() {
    static const TTheme dark = DarkTheme();
    return dark;
}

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
    p.setColor(QPalette::Disabled, QPalette::WindowText, t.DisabledText);
    p.setColor(QPalette::Disabled, QPalette::Text, t.DisabledText);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, t.DisabledText);
    QApplication::setPalette(p);
    qApp->setStyleSheet(StyleSheet(t));
}

QString TextColorStyle(const QColor& color) { return QStringLiteral("color: %1;").arg(color.name()); }

}  // namespace veltramx::theme
