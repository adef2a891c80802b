/*
 * Builds the settings dialog: choice boxes for language, keyboard layout and theme, stacked in one
 * section layout, then any sections added from outside, then a Close button. The boxes report a
 * choice only when the user activates an entry; ShowChoices sets current values without emitting
 * anything. Item texts and captions come from Retranslate, so the boxes are filled with empty
 * texts first. The minimum height is refitted to the wrapped texts whenever the language or the
 * width changes.
 */
#include "ui/SettingsWindow.h"

#include "i18n/InterfaceLanguage.h"
#include "i18n/LanguageRules.h"
#include "ui/DialogButtons.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace veltramx {

namespace {

// The shipped layouts, as a person finds them in a list.
struct TLayoutEntry {
    const char* File;
    const char* Name;
};
// Names are marked for translation here and translated in Retranslate. Their order gives the
// layout box's items from 1 onward.
constexpr TLayoutEntry Layouts[] = {
    {"keyboard_layout_de_windows.json", QT_TRANSLATE_NOOP("veltramx::TSettingsWindow", "German (Germany)")},
    {"keyboard_layout_en_gb_windows.json", QT_TRANSLATE_NOOP("veltramx::TSettingsWindow", "English (United Kingdom)")},
    {"keyboard_layout_en_us_windows.json", QT_TRANSLATE_NOOP("veltramx::TSettingsWindow", "English (United States)")},
    {"keyboard_layout_fr_windows.json", QT_TRANSLATE_NOOP("veltramx::TSettingsWindow", "French (France)")},
    {"keyboard_layout_es_windows.json", QT_TRANSLATE_NOOP("veltramx::TSettingsWindow", "Spanish (Spain)")},
    {"keyboard_layout_it_windows.json", QT_TRANSLATE_NOOP("veltramx::TSettingsWindow", "Italian (Italy)")},
};

QComboBox* ChoiceBox(const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setMinimumHeight(36);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

// Selects the entry whose data is `value` without reporting it as a choice.
void SelectQuietly(QComboBox* box, const QVariant& value) {
    const QSignalBlocker quiet(box);
    // findData returns -1 for an unknown value, which falls back to item 0; an unlisted layout
    // file, for example, shows the first entry.
    box->setCurrentIndex(std::max(0, box->findData(value)));
}

}  // namespace

TSettingsWindow::TSettingsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SettingsWindow"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(8);
    FSections = new QVBoxLayout;
    FSections->setSpacing(8);
    layout->addLayout(FSections);

    FLanguageCaption = AddCaption();
    FLanguage = ChoiceBox("LanguageBox", this);
    FSections->addWidget(FLanguage);
    // Each language under its own name, as its speakers look for it.
    FLanguage->addItem(QString(), QString());
    // The first item, added just above with empty data, stands for following the desktop. Each
    // interface language follows, with its code as data.
    for (const QString& lang2 : InterfaceLanguages()) FLanguage->addItem(LanguageNativeName(lang2), lang2);

    FLayoutCaption = AddCaption();
    FLayoutExplanation = new QLabel(this);
    FLayoutExplanation->setObjectName(QStringLiteral("LayoutExplanation"));
    FLayoutExplanation->setWordWrap(true);
    FLayoutExplanation->setProperty("class", "Hint");
    FSections->addWidget(FLayoutExplanation);
    FLayout = ChoiceBox("LayoutBox", this);
    FSections->addWidget(FLayout);
    // Same scheme as the language box: empty data for the first item, then one item per layout
    // with the file name as data.
    FLayout->addItem(QString(), QString());
    for (const TLayoutEntry& entry : Layouts) FLayout->addItem(QString(), QString::fromLatin1(entry.File));

    FThemeCaption = AddCaption();
    FTheme = ChoiceBox("ThemeBox", this);
    FSections->addWidget(FTheme);
    // The theme enum is stored as int and converted back in the themeChosen connection.
    FTheme->addItem(QString(), QVariant::fromValue(int(TThemeChoice::Standard)));
    FTheme->addItem(QString(), QVariant::fromValue(int(TThemeChoice::HighContrast)));

    FLanguageCaption->setBuddy(FLanguage);
    FLayoutCaption->setBuddy(FLayout);
    FThemeCaption->setBuddy(FTheme);

    FClose = new QPushButton(this);
    FClose->setObjectName(QStringLiteral("CloseButton"));
    FClose->setMinimumSize(DialogButtonSize);
    FClose->setDefault(true);
    connect(FClose, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FClose);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // activated fires only on user interaction, so values set through ShowChoices are not reported
    // back.
    connect(FLanguage, &QComboBox::activated, this,
            [this](int index) { emit languageChosen(FLanguage->itemData(index).toString()); });
    connect(FLayout, &QComboBox::activated, this,
            [this](int index) { emit layoutChosen(FLayout->itemData(index).toString()); });
    connect(FTheme, &QComboBox::activated, this,
            [this](int index) { emit themeChosen(TThemeChoice(FTheme->itemData(index).toInt())); });

    Retranslate();
    setMinimumWidth(520);
    FLanguage->setFocus();
}

QLabel* TSettingsWindow::AddCaption() {
    auto* caption = new QLabel(this);
    caption->setProperty("class", "SectionCaption");
    // Every caption, including the first, is preceded by 6 pixels of extra space.
    FSections->addSpacing(6);
    FSections->addWidget(caption);
    return caption;
}

void TSettingsWindow::ShowChoices(const QString& lang2, const QString& layoutFile, TThemeChoice theme) {
    SelectQuietly(FLanguage, lang2);
    SelectQuietly(FLayout, layoutFile);
    SelectQuietly(FTheme, int(theme));
}

void TSettingsWindow::AddSection(QWidget* section) {
    section->setParent(this);
    QLabel* caption = AddCaption();
    caption->setText(section->windowTitle());
    caption->setBuddy(section);
    caption->setObjectName(section->objectName() + QStringLiteral("Caption"));
    // Stores the caption on the section so eventFilter can find it when the section's title
    // changes.
    section->setProperty("settingsCaption", QVariant::fromValue(static_cast<QObject*>(caption)));
    section->installEventFilter(this);
    FSections->addWidget(section);
    // The keyboard reaches its controls after the sections above and before the Close
    // button: they joined the window's focus chain at its end, and Close goes there again.
    QWidget* last = previousInFocusChain();
    while (last != this && !(last->focusPolicy() & Qt::TabFocus)) last = last->previousInFocusChain();
    // The dialog's previousInFocusChain is the last widget in its chain. The loop walks back to
    // the first one that takes Tab focus, or stops at the dialog when none does. Nothing is
    // reordered when that widget is Close itself.
    if (last != this && last != FClose) setTabOrder(last, FClose);
}

bool TSettingsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowTitleChange) {
        // Objects without the property give a null pointer here, so only added sections update a
        // caption.
        if (auto* caption = qobject_cast<QLabel*>(watched->property("settingsCaption").value<QObject*>()))
            caption->setText(static_cast<QWidget*>(watched)->windowTitle());
    }
    return QDialog::eventFilter(watched, event);
}

void TSettingsWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        FitHeight();
    }
    QDialog::changeEvent(event);
}

void TSettingsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FitHeight();
}

void TSettingsWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Only width changes refit, because the needed height follows from the width; a change of
    // height alone changes nothing to fit.
    if (event->oldSize().width() != width()) FitHeight();
}

// Wrapped texts grow with the language and shrink with the width; a window does not follow
// their height by itself, and its sections would overlap.
void TSettingsWindow::FitHeight() {
    if (layout()->hasHeightForWidth()) setMinimumHeight(layout()->totalHeightForWidth(width()));
}

void TSettingsWindow::Retranslate() {
    setWindowTitle(tr("Settings"));
    FLanguageCaption->setText(tr("Language of the window"));
    FLanguage->setAccessibleName(tr("Language of the window"));
    // Item 0 names the desktop's language in that language itself.
    FLanguage->setItemText(0, tr("As the desktop (%1)").arg(LanguageNativeName(InterfaceLanguageFor(OsLanguageTag()))));

    FLayoutCaption->setText(tr("Keyboard layout of the computer the Veltra MX is plugged into"));
    FLayoutExplanation->setText(
        tr("The Veltra MX sends keys, not letters: the computer it is plugged into turns them into letters "
           "by its own keyboard layout. Choose that layout here, so that the key names and typed texts "
           "shown here are what that computer will type."));
    FLayout->setAccessibleName(tr("Keyboard layout of the target computer"));
    FLayout->setAccessibleDescription(FLayoutExplanation->text());
    FLayout->setItemText(0, tr("As the language of the window"));
    // Item i + 1 holds Layouts[i], since item 0 is the entry that follows the window language; for
    // example, Layouts[2] is item 3.
    for (int i = 0; i < int(std::size(Layouts)); ++i) FLayout->setItemText(i + 1, tr(Layouts[i].Name));

    FThemeCaption->setText(tr("Colours"));
    FTheme->setAccessibleName(tr("Colours"));
    FTheme->setItemText(0, tr("Standard"));
    FTheme->setItemText(1, tr("High contrast"));
    FClose->setText(tr("Close"));
}

}  // namespace veltramx
