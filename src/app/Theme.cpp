/*
 * Sets the application-wide look in three steps: the Fusion style, a dark palette built from the
 * Theme.h colours and a few literal ones, then one style sheet. The sheet styles widgets by type
 * and by object name, for example the switch panel's "Panel_SwitchSettings" frame and its
 * "Label_SwitchDetail" caption. TextColorStyle formats a single colour rule for widgets that set
 * their own sheet.
 */
#include "app/Theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace veltramx::theme {

namespace {

// Selectors written as #Name match a widget's objectName, so renaming a widget in code drops its
// rule. The sheet's literal colours repeat the Theme.h and palette values, for example 1B1F26 for
// fields and lists.
const char* const StyleSheet = R"css(
QWidget { font-size: 10pt; }
QToolTip { color: #E6E9EE; background: #2C323C; border: 1px solid #4A5260; padding: 4px; }
QFrame#LeftColumn, QFrame#Panel_SwitchSettings, QFrame#Panel_InputSettings, QFrame#TopBar {
    background: #242931; border: 1px solid #363D48; border-radius: 10px; }
QLabel#PanelTitle { font-size: 13pt; font-weight: 600; }
QLabel#Label_SwitchDetail { font-size: 12pt; font-weight: 600; color: #00BFFF; }
QLabel.SectionCaption { color: #9AA3AF; font-weight: 600; }
QListWidget#ListBoxProfiles { background: #1B1F26; border: 1px solid #363D48; border-radius: 8px;
    font-size: 11pt; outline: none; }
QListWidget#ListBoxProfiles::item { padding-left: 10px; border-radius: 6px; margin: 2px 4px; }
QListWidget#ListBoxProfiles::item:selected { background: #0E5C7A; color: white; }
QListWidget#ListBoxProfiles::item:hover:!selected { background: #2C323C; }
QPushButton, QToolButton { background: #2C323C; border: 1px solid #414957; border-radius: 6px;
    padding: 5px 10px; color: #E6E9EE; }
QPushButton:hover, QToolButton:hover { background: #353C48; border-color: #5A6475; }
QPushButton:pressed, QToolButton:pressed { background: #1F242B; }
QPushButton:disabled, QToolButton:disabled { color: #5C6470; background: #252A32; border-color: #30363F; }
QPushButton#ButtonSendAll { background: #E0663A; border-color: #FF7F50; color: white; font-weight: 600; padding: 6px 16px; }
QPushButton#ButtonSendAll:hover { background: #F07448; }
QPushButton#ButtonSendAll:disabled { background: #3A2E2A; border-color: #4A3A33; color: #8A7468; }
QPushButton.SwitchButton { background: #262C35; border: 1px solid #3C4452; border-radius: 12px;
    text-align: center; padding: 4px 8px; font-size: 9pt; }
QPushButton.SwitchButton:checked { border: 2px solid #00BFFF; background: #1D3442; }
QPushButton.InputButton { border-radius: 12px; padding: 6px 14px; font-weight: 600; }
QComboBox, QLineEdit { background: #1B1F26; border: 1px solid #414957; border-radius: 6px;
    padding: 3px 8px; color: #E6E9EE; min-height: 22px; }
QComboBox:disabled, QLineEdit:disabled { color: #5C6470; border-color: #30363F; }
QComboBox QAbstractItemView { background: #1B1F26; color: #E6E9EE; selection-background-color: #0E5C7A; }
QLabel:disabled, QCheckBox:disabled, QRadioButton:disabled { color: #5C6470; }
QCheckBox::indicator, QRadioButton::indicator { width: 15px; height: 15px; border: 1px solid #5A6475; background: #1B1F26; }
QCheckBox::indicator { border-radius: 4px; }
QRadioButton::indicator { border-radius: 8px; }
QCheckBox::indicator:checked, QRadioButton::indicator:checked { background: #00BFFF; border: 3px solid #1B1F26;
    outline: none; }
QCheckBox::indicator:disabled, QRadioButton::indicator:disabled { border-color: #363D48; }
QCheckBox::indicator:checked:disabled, QRadioButton::indicator:checked:disabled { background: #2F5566; }
QFrame#RectangleMotionSettings { background: #242931; border: 1px solid #363D48; border-radius: 8px; }
QGroupBox { border: 1px solid #363D48; border-radius: 8px; margin-top: 14px; padding: 10px 8px 8px 8px; }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; color: #9AA3AF; }
)css";

}  // namespace

void ApplyApplicationStyle() {
    // Fusion draws its controls from the palette set below.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QPalette p;
    p.setColor(QPalette::Window, WindowBackground);
    p.setColor(QPalette::WindowText, Text);
    // The base colour used by text fields and lists is the same value as WindowBackground, written
    // as a literal.
    p.setColor(QPalette::Base, QColor(0x1B, 0x1F, 0x26));
    p.setColor(QPalette::AlternateBase, PanelBackground);
    p.setColor(QPalette::Text, Text);
    p.setColor(QPalette::Button, PanelBackground);
    p.setColor(QPalette::ButtonText, Text);
    p.setColor(QPalette::Highlight, QColor(0x0E, 0x5C, 0x7A));
    p.setColor(QPalette::HighlightedText, White);
    p.setColor(QPalette::ToolTipBase, PanelBackground);
    p.setColor(QPalette::ToolTipText, Text);
    p.setColor(QPalette::PlaceholderText, MutedText);
    // These disabled-text colours match the sheet's disabled rules (5C6470), so unstyled widgets
    // grey out the same way.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x5C, 0x64, 0x70));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x5C, 0x64, 0x70));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x5C, 0x64, 0x70));
    QApplication::setPalette(p);
    // The sheet is applied last, and its colour rules take precedence over the palette where both
    // set one.
    qApp->setStyleSheet(StyleSheet);
}

// QColor::name gives lowercase #rrggbb, so DeepSkyBlue becomes "color: #00bfff;".
QString TextColorStyle(const QColor& color) { return QStringLiteral("color: %1;").arg(color.name()); }

}  // namespace veltramx::theme
