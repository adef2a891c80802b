// "Settings": the interface language, the keyboard layout of the computer the adapter types
// into, and the colours. A choice takes effect the moment it is made; the window only
// reports it (the owner applies and saves it).
//
// Further sections are one line each: AddSection(widget). The section's window title is its
// caption, and the caption follows the title when the section retranslates it.
#pragma once

#include "i18n/ThemeSetting.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace veltramx {

class TSettingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit TSettingsWindow(QWidget* parent = nullptr);

    // What the window shows as chosen. An empty language follows the desktop; an empty layout
    // file follows the interface language.
    void ShowChoices(const QString& lang2, const QString& layoutFile, TThemeChoice theme);

    // Adds `section` below the others, captioned with its window title; the window owns it.
    void AddSection(QWidget* section);

    QComboBox* LanguageBox() const { return FLanguage; }
    QComboBox* LayoutBox() const { return FLayout; }
    QComboBox* ThemeBox() const { return FTheme; }

signals:
    void languageChosen(const QString& lang2);
    void layoutChosen(const QString& layoutFile);
    void themeChosen(TThemeChoice theme);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Retranslate();
    void FitHeight();
    // A caption above a section, named for assistive technology by the same text.
    QLabel* AddCaption();

    QVBoxLayout* FSections;
    QLabel* FLanguageCaption;
    QLabel* FLayoutCaption;
    QLabel* FLayoutExplanation;
    QLabel* FThemeCaption;
    QComboBox* FLanguage;
    QComboBox* FLayout;
    QComboBox* FTheme;
    QPushButton* FClose;
};

}  // namespace veltramx
