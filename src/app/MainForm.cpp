/*
 * The main window: it builds every control from the profile list editor and mirrors the editor's
 * signals into the list, the device picture and the panels. It also turns toolbar actions, list
 * buttons and device events into editor or device calls. BuildInterface can run again: a language
 * change queues RebuildInterface, which drops the central widget and the actions and builds them
 * anew, carrying over only what the editor does not hold. Unsaved changes pass through
 * MayDropUnsavedChanges, which may start a save to the device and park the requested step in
 * FAfterWrite until WriteFinished reports a verified write. All dialogs are functions in FDialogs,
 * so they can be replaced.
 */
#include "app/MainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolTip>
#include <QVBoxLayout>

#include "app/DeviceView.h"
#include "app/InputDevicesRow.h"
#include "app/InputPanel.h"
#include "app/OutputRow.h"
#include "app/SwitchPanel.h"
#include "i18n/DataFiles.h"
#include "i18n/InterfaceLanguage.h"
#include "i18n/LocalisationStart.h"
#include "i18n/TextCatalogue.h"
#include "i18n/ThemeSetting.h"
#include "ui/CodePageValidator.h"
#include "ui/FirmwareBadgeLabel.h"
#include "ui/Icons.h"
#include "ui/KeyCaptureEdit.h"
#include "ui/LiveStatus.h"
#include "ui/SettingsWindow.h"
#include "ui/ShortcutHelpWindow.h"
#include "ui/SpinBox.h"
#include "ui/Theme.h"
#include "ui/scanning/ScanSettingsPanel.h"

namespace veltramx {

namespace {

// The window's size when the screen has room for it.
constexpr QSize PreferredSize(1280, 800);
// Below this the controls would overlap (the geometry test holds it to that).
constexpr QSize MinimumSize(1200, 720);
// What the window manager adds around the window: the title bar and the frame.
constexpr QSize FrameAllowance(16, 48);

// Names a region of the window for assistive technology; the regions are the groups a
// switch user or a screen reader moves between.
void MarkRegion(QWidget* region, const QString& name) {
    // The region property marks the widget as one of the groups; BuildInterface keeps these same
    // five widgets in FRegions.
    region->setAccessibleName(name);
    region->setProperty("region", true);
}

QToolButton* ToolButton(QAction* action, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setIconSize(QSize(22, 22));
    button->setAutoRaise(false);
    button->setCursor(Qt::PointingHandCursor);
    // The action's text is short ("Undo"); its name for assistive technology says more.
    button->setAccessibleName(action->property("spokenName").toString());
    return button;
}

QFrame* Separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    // Styled through its class property, like the other classed controls.
    line->setProperty("class", "Separator");
    return line;
}

// The main key of an action; the others (such as a keyboard's own Undo key) work too.
QString ShortcutText(const QAction* action) { return action->shortcut().toString(QKeySequence::NativeText); }

}  // namespace

// Order matters here. The dialogs and the editor wiring come before the localisation start, whose
// callbacks may log, ask questions or hand over key mappings. BuildInterface needs the language in
// place, and the scanner starts last, after the window and its actions exist.
TMainform::TMainform(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Mainform");
    setMinimumSize(MinimumSize);
    FitToScreen();

    // These read the current key mapping, categories and entries at each call, so they follow a
    // reloaded layout or an edited list without being set again.
    FTexts.KeyMapping = [this] { return FKeyMapping; };
    FTexts.Categories = [this]() -> const std::vector<TConsumerCategory>& { return I18n.Categories(); };
    FTexts.ProfileEntries = [this] { return FEditor.EntryTexts(); };

    FLiveStatus = new TLiveStatus(this);
    // The live status takes the stretch of the status bar; the connection state is a permanent
    // widget at its right end.
    statusBar()->addWidget(FLiveStatus, 1);
    FConnectionState = new QLabel(this);
    FConnectionState->setObjectName("ConnectionState");
    FConnectionState->setProperty("class", "Hint");
    statusBar()->addPermanentWidget(FConnectionState);
    // Runs on a theme change from any source: it brings the contrast action and an open settings
    // window in line and sets the colours derived from the profile again.
    connect(&theme::Changes(), &theme::TThemeChanges::changed, this, [this] {
        ActionHighContrast->setChecked(theme::CurrentChoice() == TThemeChoice::HighContrast);
        if (FSettingsWindow) FSettingsWindow->ShowChoices(ChosenLanguage(), ChosenLayout(), theme::CurrentChoice());
        ShowDerivedState();
    });

    // An empty set: SetDialogs fills every function with its message box or file dialog.
    SetDialogs({});
    WireEditor();
    // The language is in place before the first control gets its text.
    StartLocalisation();
    BuildInterface();
    // The record sizes go into the diagnostics log.
    LogRecordSizes();
    UpdateConnectionState();
    // On the first build FScanner is made only here, after BuildInterface, which is why
    // CreateActions checks for it before reading its settings.
    StartScanner(FScanClock);
}

void TMainform::BuildInterface() {
    // Remembered so RebuildInterface can skip a language change that ends in the language already
    // built.
    FBuiltLanguage = CurrentInterfaceLanguage();
    // "[*]" is where Qt shows the mark of unsaved changes.
    // Qt adds the display name to every other window's title: it speaks the window's language.
    QGuiApplication::setApplicationDisplayName(tr("Veltra MX Configurator"));
    setWindowTitle(tr("Veltra MX Configurator") + QStringLiteral("[*]"));
    statusBar()->setAccessibleName(tr("Status"));
    // The actions come first because the toolbar buttons take them as their default actions.
    CreateActions();
    auto* central = new QWidget(this);
    auto* root = new QVBoxLayout(central);
    root->setContentsMargins(14, 12, 14, 12);
    root->setSpacing(12);
    auto* bar = new QFrame(central);
    bar->setObjectName("TopBar");
    MarkRegion(bar, tr("Toolbar"));
    BuildToolbar(bar);
    root->addWidget(bar);

    auto* body = new QHBoxLayout;
    body->setSpacing(14);
    QWidget* profiles = BuildProfileColumn();
    body->addWidget(profiles);
    body->addWidget(BuildCentre(), 1);
    // Both panels share one column. ShowSwitchPanel and ToggleInputPanel each show one panel and
    // hide the other, and the column hides when neither is open.
    Layout_Panels = new QWidget(central);
    Layout_Panels->setObjectName("Layout_Panels");
    MarkRegion(Layout_Panels, tr("Settings of the selected switch or of the inputs"));
    auto* panels = new QVBoxLayout(Layout_Panels);
    panels->setContentsMargins(0, 0, 0, 0);
    FSwitchPanel = new TSwitchPanel(FEditor, FTexts, Layout_Panels);
    FInputPanel = new TInputPanel(FEditor, Layout_Panels);
    panels->addWidget(FSwitchPanel);
    panels->addWidget(FInputPanel);
    FInputPanel->hide();
    Layout_Panels->hide();
    body->addWidget(Layout_Panels);
    root->addLayout(body, 1);

    // The diagnostics log is made hidden and filled with every line logged so far, including lines
    // from before the first build or from a rebuild.
    MemoLog = new QPlainTextEdit(central);
    MemoLog->setObjectName("MemoLog");
    MemoLog->setReadOnly(true);
    MemoLog->setMaximumHeight(140);
    MemoLog->hide();
    MemoLog->setPlainText(FLogLines.join(QLatin1Char('\n')));
    root->addWidget(MemoLog);
    setCentralWidget(central);

    connect(FSwitchPanel, &TSwitchPanel::closeRequested, this, &TMainform::ClosePanels);
    connect(FInputPanel, &TInputPanel::closeRequested, this, &TMainform::ClosePanels);
    // Escape closes the panels while the focus is anywhere inside the panel column, as
    // WidgetWithChildrenShortcut makes it.
    auto* escape =
        new QShortcut(QKeySequence(Qt::Key_Escape), Layout_Panels, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &TMainform::ClosePanels);
    FRegions = {bar, profiles, FOutputRow, FDeviceArea, Layout_Panels};
    // Its visibility shows the state, not its text: UpdateConnectionState hides it while a device
    // is connected.
    FConnectionState->setText(tr("No Veltra MX connected"));

    // Fills the new controls from the editor: the key fields get the mapping, the list its
    // entries, the panels the active profile, and the actions their enabled state.
    HandKeyMappingToPanels();
    MirrorEntries();
    ShowActiveProfile();
    ActionList1Update();
}

void TMainform::changeEvent(QEvent* event) {
    // The centralWidget check keeps a language change during the first start from rebuilding
    // controls that do not exist yet. FRebuildPending folds several LanguageChange events into one
    // rebuild.
    if (event->type() == QEvent::LanguageChange && centralWidget() && !FRebuildPending) {
        // Once the translators are all in place, and with no control of the old interface
        // on the call stack.
        FRebuildPending = true;
        QMetaObject::invokeMethod(this, &TMainform::RebuildInterface, Qt::QueuedConnection);
    }
    QMainWindow::changeEvent(event);
}

void TMainform::RebuildInterface() {
    FRebuildPending = false;
    // Several language events may end where they began; then the built controls are already right.
    if (CurrentInterfaceLanguage() == FBuiltLanguage) return;
    // The controls are made anew with the texts of the new language; what they show comes
    // from the editor, so only what is open, where the keyboard was, the ports and the
    // firmware count need carrying over.
    const bool switchPanel = !Layout_Panels->isHidden() && !FSwitchPanel->isHidden();
    const bool inputPanel = !Layout_Panels->isHidden() && !FInputPanel->isHidden();
    const int shownSwitch = FSwitchPanel->CurrentSwitchIndex();
    const QString focused = focusWidget() ? focusWidget()->objectName() : QString();
    QStringList ports;
    // The port names live only in the combo box, so they are copied out before it is deleted.
    for (int i = 0; i < ComboBoxPorts->count(); ++i) ports << ComboBoxPorts->itemText(i);
    const int port = ComboBoxPorts->currentIndex();
    const bool badge = FFirmwareBadge->Wanted();
    const int newerFirmware = FFirmwareBadge->Count();
    // The actions are direct children of the window, since CreateActions gives them the window as
    // parent. Removing and deleting them keeps the rebuilt set from sitting beside the old one
    // with the same shortcuts.
    const auto oldActions = findChildren<QAction*>(Qt::FindDirectChildrenOnly);
    // takeCentralWidget hands over ownership, so delete destroys the old controls and all their
    // children at once.
    delete takeCentralWidget();
    for (QAction* action : oldActions) {
        removeAction(action);
        delete action;
    }
    BuildInterface();
    // Qt would show the new controls only on its next round of events.
    centralWidget()->show();
    SetPorts(ports);
    // SetPorts made the first port current; the one that was current before is set again.
    ComboBoxPorts->setCurrentIndex(port);
    FFirmwareBadge->ShowCount(badge, newerFirmware);
    if (switchPanel) {
        ShowSwitchPanel();
        // Comes after ShowSwitchPanel because the new build shows switch 0 (ShowActiveProfile);
        // this puts back the switch that was shown.
        SelectSwitch(shownSwitch);
    } else if (inputPanel) {
        // The new input panel starts hidden, so ToggleInputPanel opens it.
        ToggleInputPanel();
    }
    UpdateConnectionState();
    // Found by object name, so focus comes back only for a named control whose name exists in the
    // new build.
    if (QWidget* again = focused.isEmpty() ? nullptr : findChild<QWidget*>(focused)) again->setFocus();
}

TMainform::~TMainform() {
    // The controls refer to the editor and the key table; they go before those members do.
    delete takeCentralWidget();
}

void TMainform::CreateActions() {
    using icons::TIcon;
    // `spokenName` is what assistive technology calls the toolbar button; the tool tip
    // names the shortcut, where there is one.
    auto make = [this](const char* name, TIcon icon, const QString& text, const QString& hint,
                       const QString& spokenName, const QList<QKeySequence>& shortcuts = {}) {
        auto* action = new QAction(icons::Make(icon), text, this);
        // Object names stay as they are, odd ones included: RebuildInterface finds the focused
        // control again by its name.
        action->setObjectName(name);
        action->setShortcuts(shortcuts);
        action->setProperty("spokenName", spokenName);
        // With shortcuts the tip also names the first one, so the Undo hint becomes "Undo
        // (Ctrl+Z)" on a desktop where that is the Undo key.
        action->setToolTip(shortcuts.isEmpty() ? hint : tr("%1 (%2)").arg(hint, ShortcutText(action)));
        addAction(action);
        return action;
    };
    ActionSwitchCopy = make("ActionSwitchCopy", TIcon::Copy, tr("Copy"), tr("Copy the switch configuration"),
                            tr("Copy the switch configuration"));
    ActionUndo = make("ActionUndo", TIcon::Undo, tr("Undo"), tr("Undo"), tr("Undo"),
                      QKeySequence::keyBindings(QKeySequence::Undo));
    ActionRedo = make("ActionRedo", TIcon::Redo, tr("Redo"), tr("Redo"), tr("Redo"),
                      QKeySequence::keyBindings(QKeySequence::Redo));
    ActionSaveProfile = make("ActionSaveProfile", TIcon::SaveFile, tr("Save"), tr("Save Profiles to file"),
                             tr("Save profiles to a file"), QKeySequence::keyBindings(QKeySequence::Save));
    ActionLoadProfiles = make("SpeedButton2", TIcon::OpenFile, tr("Load"), tr("Load profiles from file"),
                              tr("Load profiles from a file"), QKeySequence::keyBindings(QKeySequence::Open));
    ActionPrintConfiguration =
        make("Action_PrintConfiguration", TIcon::Print, tr("Print Profiles"), tr("Print profile configuration (pdf)"),
             tr("Print profiles (PDF report)"), QKeySequence::keyBindings(QKeySequence::Print));
    ActionSysInfo = make("ActionSysInfo", TIcon::Info, tr("System Info"), tr("System Info"), tr("Device information"));
    ActionAdvanced = make("SpeedButton11", TIcon::Advanced, tr("ADV"),
                          tr("Advanced functions (restart, factory reset, firmware update)"),
                          tr("Advanced functions: restart, factory reset, firmware update"));
    ActionHighContrast = make("ActionHighContrast", TIcon::Contrast, tr("High contrast"), tr("High contrast colours"),
                              tr("High contrast colours"));
    ActionHighContrast->setCheckable(true);
    ActionHighContrast->setChecked(theme::CurrentChoice() == TThemeChoice::HighContrast);
    // Qt names no standard key for settings on every desktop; Ctrl+Comma is the common one.
    ActionSettings =
        make("ActionSettings", TIcon::Settings, tr("Settings"), tr("Language, keyboard layout and colours"),
             tr("Settings: language, keyboard layout and colours"), {QKeySequence(Qt::CTRL | Qt::Key_Comma)});
    // Ctrl+Alt+S: the carer's way to switch scanning on and off; Qt names no key for it.
    ActionScanning = make("ActionScanning", TIcon::Settings, tr("Switch scanning"), tr("Switch scanning on or off"),
                          tr("Switch scanning"), {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S)});
    ActionScanning->setCheckable(true);
    // While no scanner exists yet the action starts unchecked; StartScanner then sets it from the
    // loaded settings.
    ActionScanning->setChecked(FScanner && FScanner->Settings().Enabled);
    ActionHelp = make("ActionHelp", TIcon::Help, tr("Keyboard shortcuts"), tr("Keyboard shortcuts"),
                      tr("Keyboard shortcuts"), QKeySequence::keyBindings(QKeySequence::HelpContents));
    ActionLoadfromVeltra =
        make("ActionLoadfromVeltra", TIcon::ReadDevice, tr("Load from Device"), tr("Load profiles from device"),
             tr("Load from Device"), QKeySequence::keyBindings(QKeySequence::Refresh));
    // No standard key means "write to the device"; Ctrl+Shift+S is Save's neighbour.
    ActionSaveProfilestoVeltra =
        make("ActionSaveProfilestoVeltra", TIcon::WriteDevice, tr("Save to Device"), tr("Save profiles to device"),
             tr("Save to Device"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});

    connect(ActionSwitchCopy, &QAction::triggered, this, &TMainform::ActionSwitchCopyExecute);
    connect(ActionUndo, &QAction::triggered, this, [this] { FEditor.Undo(); });
    connect(ActionRedo, &QAction::triggered, this, [this] { FEditor.Redo(); });
    connect(ActionSaveProfile, &QAction::triggered, this, &TMainform::ActionSaveProfileExecute);
    connect(ActionLoadProfiles, &QAction::triggered, this, &TMainform::LoadProfilesClicked);
    connect(ActionPrintConfiguration, &QAction::triggered, this, &TMainform::reportRequested);
    connect(ActionSysInfo, &QAction::triggered, this, &TMainform::sysInfoRequested);
    connect(ActionAdvanced, &QAction::triggered, this, &TMainform::maintenanceRequested);
    connect(ActionLoadfromVeltra, &QAction::triggered, this, &TMainform::LoadFromDeviceClicked);
    // Goes straight to the editor; a set the editor sends out comes back through sendProfileSet to
    // SendToDevice.
    connect(ActionSaveProfilestoVeltra, &QAction::triggered, &FEditor, &TProfileListEditor::SaveAllProfilesToDevice);
    // Connected to toggled, not triggered, so a setChecked from a theme change arrives here too;
    // HighContrastToggled ignores a choice already in force.
    connect(ActionHighContrast, &QAction::toggled, this, &TMainform::HighContrastToggled);
    connect(ActionHelp, &QAction::triggered, this, &TMainform::ShowShortcutHelp);
    connect(ActionSettings, &QAction::triggered, this, &TMainform::ShowSettings);
    // Only the enabled setting changes; the scanner's other settings are kept, and the whole set
    // is saved.
    connect(ActionScanning, &QAction::triggered, this, [this](bool on) {
        scanning::TScanSettings settings = FScanner->Settings();
        settings.Enabled = on;
        SetScanSettings(settings);
    });
}

void TMainform::BuildToolbar(QWidget* bar) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(3);
    const auto add = [row, bar](QAction* action, const char* objectName) {
        QToolButton* button = ToolButton(action, bar);
        button->setObjectName(objectName);
        row->addWidget(button);
        return button;
    };
    add(ActionSwitchCopy, "Btn_CopySwitchConfig");
    // The switch clipboard has no reader yet, so the paste button stays inactive.
    auto* paste = new QToolButton(bar);
    paste->setObjectName("SpeedButton4");
    paste->setIcon(icons::Make(icons::TIcon::Paste));
    paste->setIconSize(QSize(22, 22));
    paste->setAccessibleName(tr("Paste a switch configuration (not available)"));
    paste->setEnabled(false);
    row->addWidget(paste);
    row->addWidget(Separator(bar));
    add(ActionUndo, "SpeedButton3");
    add(ActionRedo, "SpeedButton8");
    row->addWidget(Separator(bar));
    add(ActionSaveProfile, "SpeedButton1");
    add(ActionLoadProfiles, "SpeedButton2Button");
    add(ActionPrintConfiguration, "SpeedButton9");
    row->addWidget(Separator(bar));
    // The badge is made on the System Info button, and RebuildInterface carries its count over to
    // the new one.
    FFirmwareBadge = new TFirmwareBadgeLabel(add(ActionSysInfo, "FWinfoBtn"));
    add(ActionAdvanced, "SpeedButton11Button")->setToolButtonStyle(Qt::ToolButtonTextOnly);
    row->addWidget(Separator(bar));
    add(ActionHighContrast, "HighContrastButton");
    add(ActionSettings, "SettingsButton");
    add(ActionHelp, "HelpButton");
    row->addStretch(1);
    ComboBoxPorts = new QComboBox(bar);
    ComboBoxPorts->setObjectName("ComboBoxPorts");
    ComboBoxPorts->setToolTip(tr("Serial port of the Veltra MX"));
    ComboBoxPorts->setAccessibleName(tr("Port of the Veltra MX"));
    // Its width does not follow the longest port name; the open list shows them whole.
    ComboBoxPorts->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBoxPorts->setMinimumContentsLength(5);
    ComboBoxPorts->setPlaceholderText(tr("No device"));
    // activated fires only for a user's choice, not for SetPorts filling the list, so only a real
    // pick is reported.
    connect(ComboBoxPorts, &QComboBox::activated, this, [this] { emit portPicked(ComboBoxPorts->currentText()); });
    // No caption of its own: the toolbar needs the room for the device buttons' captions in
    // every language, and the list says what it holds (a port, or "No device").
    row->addWidget(ComboBoxPorts);
    auto* read = ToolButton(ActionLoadfromVeltra, bar);
    read->setObjectName("SpeedButton5");
    read->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    row->addWidget(read);
    // The two device buttons keep their whole caption; the port list gives way first.
    read->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A push button with its own caption, not a tool button. It triggers the action and follows
    // the action's enabled state through enabledChanged.
    auto* send = new QPushButton(icons::Make(icons::TIcon::WriteDevice), tr("Save to Device"), bar);
    send->setObjectName("ButtonSendAll");
    send->setToolTip(ActionSaveProfilestoVeltra->toolTip());
    send->setCursor(Qt::PointingHandCursor);
    connect(send, &QPushButton::clicked, ActionSaveProfilestoVeltra, &QAction::trigger);
    connect(ActionSaveProfilestoVeltra, &QAction::enabledChanged, send, &QPushButton::setEnabled);
    send->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(send);
}

QWidget* TMainform::BuildProfileColumn() {
    auto* column = new QFrame(this);
    column->setObjectName("LeftColumn");
    MarkRegion(column, tr("Profiles"));
    column->setFixedWidth(250);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    auto* caption = new QLabel(tr("Profiles"), column);
    caption->setProperty("class", "PanelTitle");
    layout->addWidget(caption);

    ListBoxProfiles = new QListWidget(column);
    ListBoxProfiles->setObjectName("ListBoxProfiles");
    ListBoxProfiles->setAccessibleName(tr("Profiles"));
    caption->setBuddy(ListBoxProfiles);
    ListBoxProfiles->setUniformItemSizes(true);
    // The row goes to the editor, which decides what is shown; MirrorEntries blocks this signal
    // while it refills the list.
    connect(ListBoxProfiles, &QListWidget::currentRowChanged, this, [this](int row) { FEditor.SelectionChanged(row); });
    layout->addWidget(ListBoxProfiles, 1);
    // A child of the list, so it lies over it. The event filter keeps it the list's size, and it
    // lets mouse clicks through to the list.
    FEmptyListHint =
        new QLabel(tr("No profiles yet.\n\nConnect a Veltra MX, or load a profile file."), ListBoxProfiles);
    FEmptyListHint->setObjectName("EmptyListHint");
    FEmptyListHint->setAlignment(Qt::AlignCenter);
    FEmptyListHint->setWordWrap(true);
    FEmptyListHint->setProperty("class", "Hint");
    FEmptyListHint->setStyleSheet(QStringLiteral("padding: 12px;"));
    FEmptyListHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    ListBoxProfiles->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    struct TListButton {
        const char* Name;
        icons::TIcon Icon;
        QString Hint;
        std::function<void()> Operation;
    };
    // Each hint is also the button's name for assistive technology, since the buttons show only
    // icons.
    const TListButton listButtons[] = {
        {"ButtonAddProfile", icons::TIcon::Add, tr("Add new profile"), [this] { FEditor.AddProfile(); }},
        {"ButtonDeleteProfile", icons::TIcon::Delete, tr("Delete selected profile"),
         [this] { DeleteProfileClicked(); }},
        {"ButtonMoveUp", icons::TIcon::Up, tr("Move profile up"), [this] { FEditor.MoveSelectedUp(); }},
        {"ButtonMoveDown", icons::TIcon::Down, tr("Move profile down"), [this] { FEditor.MoveSelectedDown(); }},
    };
    for (const TListButton& b : listButtons) {
        auto* button = new QPushButton(icons::Make(b.Icon), QString(), column);
        button->setObjectName(b.Name);
        button->setToolTip(b.Hint);
        button->setAccessibleName(b.Hint);
        button->setIconSize(QSize(20, 20));
        button->setCursor(Qt::PointingHandCursor);
        // Delete goes through DeleteProfileClicked, which asks first; the other buttons go
        // straight to the editor.
        connect(button, &QPushButton::clicked, this, b.Operation);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    layout->addSpacing(6);
    auto* nameLabel = new QLabel(tr("Profile Name:"), column);
    layout->addWidget(nameLabel);
    EditProfileName = new QLineEdit(column);
    EditProfileName->setObjectName("EditProfileName");
    EditProfileName->setAccessibleName(tr("Profile name"));
    nameLabel->setBuddy(EditProfileName);
    // The validator reports characters the adapter cannot show through this callback, which shows
    // them in a tool tip just under the field.
    EditProfileName->setValidator(new TCodePageValidator(
        [this](const QString& characters) {
            QToolTip::showText(EditProfileName->mapToGlobal(QPoint(0, EditProfileName->height())),
                               tr("The adapter's display cannot show %1").arg(characters), EditProfileName);
        },
        EditProfileName));
    // The adapter keeps 15 bytes of a name; the label under the field says how many are left.
    EditProfileName->setMaxLength(TProfileListEditor::MaxNameBytes);
    // textEdited, not textChanged, so ShowActiveProfile's setText does not reach the editor as an
    // edit.
    connect(EditProfileName, &QLineEdit::textEdited, this, [this](const QString& text) {
        FEditor.SetProfileName(text);
        UpdateNameRoom();
    });
    layout->addWidget(EditProfileName);
    FNameRoom = new QLabel(column);
    FNameRoom->setObjectName("NameRoom");
    FNameRoom->setAccessibleName(tr("Room left in the profile name"));
    FNameRoom->setProperty("class", "Hint");
    FNameRoom->setWordWrap(true);
    layout->addWidget(FNameRoom);
    return column;
}

QWidget* TMainform::BuildCentre() {
    auto* centre = new QWidget(this);
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FOutputRow = new TOutputRow(FEditor, centre);
    layout->addWidget(FOutputRow);
    MarkRegion(FOutputRow, tr("Output"));
    // The adapter with its switches, its inputs and the motion speeds: one region.
    FDeviceArea = new QWidget(centre);
    MarkRegion(FDeviceArea, tr("Veltra MX and its switches"));
    auto* device = new QVBoxLayout(FDeviceArea);
    device->setContentsMargins(0, 0, 0, 0);
    device->setSpacing(0);
    FDeviceView = new TDeviceView(FDeviceArea);
    device->addWidget(FDeviceView, 1);
    FInputRow = new TInputDevicesRow(FDeviceArea);
    device->addWidget(FInputRow);
    device->addWidget(BuildMotionRow(), 0, Qt::AlignHCenter);
    layout->addWidget(FDeviceArea, 1);

    // A switch button opens its settings; its captions and glows follow through SelectSwitch.
    connect(FDeviceView, &TDeviceView::switchButtonClicked, this, [this](int i) {
        ShowSwitchPanel();
        SelectSwitch(i);
        // The keyboard goes on where the switch is edited; Escape brings it back.
        FSwitchPanel->TypeCombo()->setFocus(Qt::TabFocusReason);
    });
    // A click on a switch in the picture asks first and then has the device perform that switch
    // (PerformSwitchOnDevice).
    connect(FDeviceView->Picture(), &TDevicePicture::switchAreaClicked, this, &TMainform::PerformSwitchOnDevice);
    connect(FDeviceView->Picture(), &TDevicePicture::frontButtonClicked, this, [this](int button) {
        // Without a device a front button click does nothing.
        if (FDevice) FDevice->PressFrontButton(button);
    });
    connect(FInputRow->ButtonUSB(), &QPushButton::clicked, this, [this] { InputButtonClicked(true); });
    connect(FInputRow->ButtonBT(), &QPushButton::clicked, this, [this] { InputButtonClicked(false); });
    // Input Functions opens or closes the input panel; USB and Bluetooth each turn their own input
    // on or off.
    connect(FInputRow->ButtonFX(), &QPushButton::clicked, this, &TMainform::ToggleInputPanel);
    return centre;
}

QWidget* TMainform::BuildMotionRow() {
    auto* frame = new QFrame(FDeviceArea);
    frame->setObjectName("RectangleMotionSettings");
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(14, 6, 14, 6);
    row->setSpacing(10);
    auto* caption = new QLabel(tr("Switch Motion:"), frame);
    caption->setProperty("class", "SectionCaption");
    row->addWidget(caption);
    auto spin = [frame, row](const char* name, const QString& label, const QString& spokenName, const QString& hint) {
        auto* text = new QLabel(label, frame);
        row->addWidget(text);
        auto* box = new TSpinBox(frame);
        box->setObjectName(name);
        // Both fields take 1 to 10; only acceleration goes down to 0, as set below.
        box->setRange(1, 10);
        box->setToolTip(hint);
        box->SetName(spokenName);
        box->setAccessibleDescription(hint);
        text->setBuddy(box);
        row->addWidget(box);
        return box;
    };
    SpinBox_Speed = spin("SpinBox_Speed", tr("Speed"), tr("Switch motion speed"), tr("How fast the pointer moves"));
    SpinBox_Accel = spin("SpinBox_Accel", tr("Accel"), tr("Switch motion acceleration"),
                         tr("How smoothly the pointer speeds up (0 = off)"));
    // 0 switches the acceleration off, so it is a value the field can show and keep.
    SpinBox_Accel->setMinimum(0);
    connect(SpinBox_Speed, &QSpinBox::valueChanged, this, [this](int value) {
        // Ignored while ShowActiveProfile sets the values, so showing a profile is not recorded as
        // an edit.
        if (!FShowingProfile) FEditor.SetPointerSpeed(value);
    });
    connect(SpinBox_Accel, &QSpinBox::valueChanged, this, [this](int value) {
        if (!FShowingProfile) FEditor.SetRampUpLevel(value);
    });
    RectangleMotionSettings = frame;
    return frame;
}

void TMainform::SetDialogs(TMainformDialogs dialogs) {
    // Each function left empty gets a default message box or file dialog; functions that were
    // given stay.
    if (!dialogs.SaveQuestion)
        dialogs.SaveQuestion = [this] {
            const auto answer = QMessageBox::question(
                this, windowTitle(), tr("The current profile has been changed. Do you want to save the changes?"),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            // Any answer other than Yes or No counts as Cancel.
            return answer == QMessageBox::Yes  ? TSaveAnswer::Yes
                   : answer == QMessageBox::No ? TSaveAnswer::No
                                               : TSaveAnswer::Cancel;
        };
    if (!dialogs.UnsavedQuestion)
        dialogs.UnsavedQuestion = [this](const QString& question, const QString& saveButton) {
            QMessageBox box(QMessageBox::Warning, windowTitle(), question, QMessageBox::NoButton, this);
            QPushButton* save = box.addButton(saveButton, QMessageBox::AcceptRole);
            QPushButton* discard = box.addButton(tr("Discard Changes"), QMessageBox::DestructiveRole);
            QPushButton* cancel = box.addButton(QMessageBox::Cancel);
            // Cancel is both the default and the Escape button, so Enter or Escape keeps the
            // changes; discarding takes an explicit click.
            box.setDefaultButton(cancel);
            box.setEscapeButton(cancel);
            box.exec();
            // A box closed without save or discard counts as Cancel.
            return box.clickedButton() == save      ? TSaveAnswer::Yes
                   : box.clickedButton() == discard ? TSaveAnswer::No
                                                    : TSaveAnswer::Cancel;
        };
    if (!dialogs.Confirm)
        dialogs.Confirm = [this](const QString& question, bool defaultNo) {
            // defaultNo puts the default on No, so Enter declines; the delete question uses it.
            return QMessageBox::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                         defaultNo ? QMessageBox::No : QMessageBox::Yes) == QMessageBox::Yes;
        };
    if (!dialogs.Message)
        dialogs.Message = [this](const QString& text) { QMessageBox::information(this, windowTitle(), text); };
    auto fileDialog = [this](const QString& folder, bool save) {
        QFileDialog dialog(this, save ? tr("Save profiles") : tr("Load profiles"), folder,
                           tr("Veltra MX profiles (*.profj)"));
        // A name typed without an extension gets .profj.
        dialog.setDefaultSuffix("profj");
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // The dialog does not ask before replacing an existing file.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        // An empty string stands for a cancelled dialog, and every caller treats empty as nothing
        // chosen.
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                       : QString();
    };
    if (!dialogs.OpenProfileFile)
        dialogs.OpenProfileFile = [fileDialog](const QString& f) { return fileDialog(f, false); };
    if (!dialogs.SaveProfileFile)
        dialogs.SaveProfileFile = [fileDialog](const QString& f) { return fileDialog(f, true); };
    FDialogs = std::move(dialogs);
}

void TMainform::SetDeviceConnection(IDeviceConnection* device) {
    // Only the old device's connections to this window are cut, so a replaced device no longer
    // reaches it; a null device leaves the window with none.
    if (FDevice) disconnect(FDevice, nullptr, this, nullptr);
    FDevice = device;
    if (device) {
        connect(device, &IDeviceConnection::connectedChanged, this, &TMainform::DeviceConnectedChanged);
        connect(device, &IDeviceConnection::profilesLoaded, this, &TMainform::ProfilesRead);
        connect(device, &IDeviceConnection::profilesWritten, this, &TMainform::WriteFinished);
        connect(device, &IDeviceConnection::errorText, this, [this](const QString& text) {
            // A read that failed replaces nothing; the next one asks again.
            FReadReplacesList = false;
            FDialogs.Message(text);
        });
        connect(device, &IDeviceConnection::logLine, this, &TMainform::AppendLog);
    }
    // The connection state and the device actions follow the new device, or its absence, at once.
    UpdateConnectionState();
    ActionList1Update();
}

void TMainform::WireEditor() {
    // The function looks FDialogs up at each call, so dialogs set later by SetDialogs are the ones
    // used.
    FEditor.SetSaveQuestion([this] { return FDialogs.SaveQuestion(); });
    connect(&FEditor, &TProfileListEditor::entriesChanged, this, &TMainform::MirrorEntries);
    connect(&FEditor, &TProfileListEditor::entryRenamed, this, [this](int index) {
        // A rename updates one row only, without refilling the list.
        if (QListWidgetItem* item = ListBoxProfiles->item(index)) item->setText(FEditor.EntryTexts().value(index));
    });
    connect(&FEditor, &TProfileListEditor::activeProfileShown, this, &TMainform::ShowActiveProfile);
    // Undo and redo go through RefreshFromActiveProfile, which keeps the shown switch; a newly
    // shown profile starts at switch 0.
    connect(&FEditor, &TProfileListEditor::activeProfileRestored, this, &TMainform::RefreshFromActiveProfile);
    // An edit changes only what is derived from the profile; the controls already show the edit.
    connect(&FEditor, &TProfileListEditor::activeProfileEdited, this, &TMainform::ShowDerivedState);
    connect(&FEditor, &TProfileListEditor::historyChanged, this, &TMainform::ActionList1Update);
    // Drives the [*] mark in the window title.
    connect(&FEditor, &TProfileListEditor::modifiedChanged, this, &QWidget::setWindowModified);
    connect(&FEditor, &TProfileListEditor::sendProfileSet, this, &TMainform::SendToDevice);
    connect(&FEditor, &TProfileListEditor::saveNotPossible, this, [this](const QString& reason) {
        // A step waiting on the save, such as a close or a load, is dropped, since the save did
        // not happen.
        FAfterWrite = nullptr;
        FDialogs.Message(reason);
    });
}

void TMainform::ShowSaveToDeviceOutcome(TSaveToDeviceOutcome outcome, const QString& text) {
    // Every outcome other than verified, failures and unverified writes alike, is announced and
    // shown in a box that must be closed.
    if (outcome != TSaveToDeviceOutcome::sdVerified) {
        const QString message = tr("Save to Device: %1.").arg(text);
        FLiveStatus->Announce(message);
        FDialogs.Message(message);
        return;
    }
    // Success needs no click to go away; the status line says it, and a screen reader reads it out.
    FLiveStatus->Announce(tr("Saved to Veltra MX: read back and verified."));
}

void TMainform::HandKeyMappingToPanels() {
    // The localisation callbacks call this before the first build too. FInputPanel is made after
    // FSwitchPanel, so this one guard covers both panels.
    if (!FInputPanel) return;
    for (TKeyCaptureEdit* key : {FInputPanel->KeyComboMC(), FInputPanel->KeyComboJMC()}) {
        // Only the input panel's key fields get the display language; the switch panel's field
        // gets only the mapping.
        key->SetDisplayLang(I18n.Lang2());
        key->SetKeyMappingList(FKeyMapping);
    }
    if (TKeyCaptureEdit* key = FSwitchPanel->KeyComboEdit()) key->SetKeyMappingList(FKeyMapping);
}

void TMainform::StartLocalisation() {
    // A new language rebuilds the controls (changeEvent); the key names follow with them.
    I18n.SetOnApplyUI([this](const QString&) {
        UseInterfaceLanguage(I18n.LangTag());
        HandKeyMappingToPanels();
    });
    I18n.SetOnReloadKeymap([this](const QString& fileName) {
        auto mapping = std::make_shared<TKeyMappingList>();
        mapping->LoadFromJSON(fileName);
        // FTexts and the scanner's layout source read FKeyMapping at each call, so they see the
        // new table; the key fields are handed it just below.
        FKeyMapping = std::move(mapping);
        HandKeyMappingToPanels();
    });
    // A damaged settings or data file must not stop the program; it runs with the defaults.
    veltramx::StartLocalisation(I18n, [this](const QString& line) {
        qWarning("%s", qUtf8Printable(line));
        AppendLog(QStringLiteral("Localisation: ") + line);
    });
}

void TMainform::LogRecordSizes() {
    AppendLog(QStringLiteral("Size of TSwitchType: %1").arg(sizeof(TSwitchType)));
    AppendLog(QStringLiteral("Size of TSwitchBehavior:  %1").arg(sizeof(TSwitchBehavior)));
    AppendLog(QStringLiteral("Size of TSwitchConfig:  %1").arg(sizeof(TSwitchConfig)));
    AppendLog(QStringLiteral("Size of TProfile:  %1").arg(sizeof(TProfile)));
}

// Also kept in FLogLines, so a line logged before the first build or during a rebuild appears once
// MemoLog exists.
void TMainform::AppendLog(const QString& line) {
    FLogLines.append(line);
    if (MemoLog) MemoLog->appendPlainText(line);
}

void TMainform::SetPorts(const QStringList& ports) {
    // Signals stay blocked while the list is refilled, so no port is reported as picked.
    const QSignalBlocker quiet(ComboBoxPorts);
    ComboBoxPorts->clear();
    ComboBoxPorts->addItems(ports);
    // With ports the first one is current; with none the placeholder text shows.
    ComboBoxPorts->setCurrentIndex(ports.isEmpty() ? -1 : 0);
}

QStringList TMainform::LogLines() const {
    // Entries that hold several lines are split and empty ones dropped: an entry of two lines
    // gives two entries, and an empty entry gives none.
    return FLogLines.join(QLatin1Char('\n')).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString TMainform::ProfileFolder() {
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath("VeltraMX");
    // Made on each call if missing, so the file dialogs open in a folder that exists.
    QDir().mkpath(folder);
    return folder;
}

void TMainform::MirrorEntries() {
    // Blocked so that clearing and refilling the list does not send its passing rows to the editor
    // as selections.
    const QSignalBlocker blocker(ListBoxProfiles);
    const QStringList& entries = FEditor.EntryTexts();
    ListBoxProfiles->clear();
    for (const QString& text : entries) {
        auto* item = new QListWidgetItem(text, ListBoxProfiles);
        // A fixed row height; with uniform item sizes set, the list can use it for every row.
        item->setSizeHint(QSize(0, 44));
    }
    // A selected index of -1 leaves no current row.
    ListBoxProfiles->setCurrentRow(FEditor.SelectedIndex());
    FEmptyListHint->setVisible(entries.isEmpty());
}

void TMainform::ShowActiveProfile() {
    {
        // Only the name and the two speeds need the guard, because their signals would count as
        // edits; the later calls fill their own controls.
        const QScopedValueRollback<bool> showing(FShowingProfile, true);
        EditProfileName->setText(TProfileListEditor::ProfileNameText(FEditor.ActiveProfile()));
        const TSwitchMotionSpeed motion = FEditor.ActiveProfile().SwitchMotionSpeed;
        SpinBox_Speed->setValue(motion.PointerSpeed);
        SpinBox_Accel->setValue(motion.RampUpLevel);
    }
    // A shown profile starts on the first switch; RefreshFromActiveProfile puts the previous
    // switch back for undo and redo.
    SelectSwitch(0);
    FInputPanel->ShowInputSettings();
    FOutputRow->ShowOutputSettings();
    UpdateEditingEnabled();
    ShowDerivedState();
}

void TMainform::RefreshFromActiveProfile() {
    // Undo and redo keep the switch the user is looking at.
    const int shownSwitch = FSwitchPanel->CurrentSwitchIndex();
    ShowActiveProfile();
    SelectSwitch(shownSwitch);
}

void TMainform::ShowDerivedState() {
    FDeviceView->Picture()->DisplayLabel()->setText(TProfileListEditor::ProfileNameText(FEditor.ActiveProfile()));
    UpdateNameRoom();
    UpdateSwitchButtons();
    UpdateInputButtons();
    FOutputRow->UpdateBTHostButton();
    UpdateMotionPanelVisibility();
}

void TMainform::UpdateNameRoom() {
    // Room is counted in bytes: a name that fills MaxNameBytes leaves 0 and gets the second text,
    // which names the limit.
    const int left = TProfileListEditor::MaxNameBytes - TProfileListEditor::NameBytes(EditProfileName->text());
    const QString text =
        left > 0 ? tr("Characters left: %1").arg(left)
                 : tr("No characters left: the Veltra MX shows %1 at most").arg(TProfileListEditor::MaxNameBytes);
    FNameRoom->setText(text);
    // The same text becomes the field's description, so a screen reader on the field hears it too.
    EditProfileName->setAccessibleDescription(text);
}

void TMainform::UpdateEditingEnabled() {
    // Without a shown profile there is nothing to edit: the controls show the cleared state.
    const bool editing = FEditor.HasActiveProfile();
    for (QWidget* control : std::initializer_list<QWidget*>{EditProfileName, FNameRoom, RectangleMotionSettings,
                                                            FOutputRow, FInputRow, FSwitchPanel, FInputPanel})
        control->setEnabled(editing);
    // The switch buttons sit in the device picture, outside the controls above.
    for (int i = 0; i < SwitchCount; ++i) FDeviceView->SwitchButton(i)->setEnabled(editing);
    ActionSwitchCopy->setEnabled(editing);
    // With nothing to edit an open panel closes; enabling again does not reopen it.
    if (!editing) Layout_Panels->hide();
}

void TMainform::UpdateConnectionState() { FConnectionState->setVisible(!IsConnected()); }

// The panel picks the switch; the captions and glows then show which switch it is.
void TMainform::SelectSwitch(int index) {
    FSwitchPanel->SelectSwitch(index);
    UpdateSwitchButtons();
    UpdateInputButtons();
}

void TMainform::UpdateSwitchButtons() {
    const int current = FSwitchPanel->CurrentSwitchIndex();
    for (int i = 0; i < SwitchCount; ++i) {
        const TSwitchBehavior b = FEditor.ActiveProfile().SwitchConfigs[i].ShortPress;
        // A switch gets the on colour when it is the selected one or has a short-press action; the
        // rest get the switched-off colour.
        const bool lit = i == current || b.SwitchType != TSwitchType::stNone;
        QString caption = SwitchButtonCaption(b, FTexts);
        // CRLF breaks in a caption become LF for the picture.
        caption.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        FDeviceView->SetSwitchCaption(i, caption, lit ? theme::Current().OnText : theme::Current().SwitchedOffText,
                                      SwitchAccessibleName(i, b, FTexts));
    }
    UpdateSwitchGlows();
}

void TMainform::UpdateSwitchGlows() {
    // Without a shown profile no switch is selected either.
    const int current = FEditor.HasActiveProfile() ? FSwitchPanel->CurrentSwitchIndex() : -1;
    // The selection glows in Selected while the short press is shown and in LongPress while the
    // long press is.
    const QColor selected = FSwitchPanel->IsShortPressShown() ? theme::Current().Selected : theme::Current().LongPress;
    for (int i = 0; i < SwitchCount; ++i) {
        // Other switches glow, in LongPress, only when their long press is in use.
        if (i == current)
            FDeviceView->SwitchGlow(i)->Set(selected, true);
        else
            FDeviceView->SwitchGlow(i)->Set(theme::Current().LongPress,
                                            FEditor.ActiveProfile().SwitchConfigs[i].UseLongPress != 0);
    }
    FSwitchPanel->ActivationGlow()->Set(selected, current >= 0);
    FDeviceView->update();
}

// True when any switch uses one of the given types on either its short press or its long press.
bool TMainform::AnySwitchUsesType(std::initializer_list<TSwitchType> types) const {
    for (const TSwitchConfig& config : FEditor.ActiveProfile().SwitchConfigs) {
        const TSwitchType shortType = config.ShortPress.SwitchType;
        const TSwitchType longType = config.LongPress.SwitchType;
        for (TSwitchType t : types)
            if (shortType == t || longType == t) return true;
    }
    return false;
}

void TMainform::UpdateMotionPanelVisibility() {
    // The speed and acceleration row is shown only when some switch moves the pointer or the
    // joystick.
    RectangleMotionSettings->setVisible(AnySwitchUsesType({TSwitchType::stMouseMove, TSwitchType::stJoystickMove}));
}

void TMainform::UpdateInputButtons() {
    const THIDInputConfig input = FEditor.ActiveProfile().HIDInput;
    // Any non-zero flag counts as on; the common line and Input Functions are on when either input
    // is.
    const bool usb = input.EnabledUSB != 0, bt = input.EnabledBT != 0, any = usb || bt;
    auto lineColor = [](bool on) { return on ? theme::Current().InputEnabled : theme::Current().SwitchedOff; };
    FInputRow->SetLineColors(lineColor(usb), lineColor(bt), lineColor(any));
    FDeviceView->SetInputLineColor(lineColor(any));
    auto setState = [](QPushButton* button, TGlow* glow, const QColor& glowColor, bool on) {
        glow->Set(glowColor, on);
        // Only USB and Bluetooth are checkable, so Input Functions gets its glow and text colour
        // but no checked state.
        if (button->isCheckable()) button->setChecked(on);
        button->setStyleSheet(theme::TextColorStyle(on ? theme::Current().OnText : theme::Current().SwitchedOffText));
    };
    setState(FInputRow->ButtonUSB(), FInputRow->GlowUSB(), theme::Current().InputGlow, usb);
    setState(FInputRow->ButtonBT(), FInputRow->GlowBT(), theme::Current().InputGlow, bt);
    setState(FInputRow->ButtonFX(), FInputRow->GlowFX(), theme::Current().InputEnabled, any);
}

void TMainform::InputButtonClicked(bool usb) {
    THIDInputConfig input = FEditor.ActiveProfile().HIDInput;
    // A reference into the copy, so the flip below changes the chosen field: 0 becomes 1, and any
    // other value becomes 0.
    std::uint8_t& flag = usb ? input.EnabledUSB : input.EnabledBT;
    flag = flag ? 0 : 1;
    FEditor.SetInputSettings(input);
}

void TMainform::ShowSwitchPanel() {
    FInputPanel->hide();
    FSwitchPanel->show();
    Layout_Panels->show();
}

void TMainform::ToggleInputPanel() {
    // isVisibleTo counts the column too. Escape hides only the column, so after Escape this click
    // opens the panel again instead of closing it.
    if (FInputPanel->isVisibleTo(this)) {
        FInputPanel->hide();
        Layout_Panels->hide();
        return;
    }
    FSwitchPanel->hide();
    FInputPanel->show();
    Layout_Panels->show();
    // Filled on each opening, from the profile shown at that moment.
    FInputPanel->ShowInputSettings();
}

void TMainform::ClosePanels() {
    // Taken before the column hides, since afterwards the panel counts as not visible.
    const bool inputs = FInputPanel->isVisibleTo(this);
    Layout_Panels->hide();
    // The keyboard goes back to what opened the panel.
    QWidget* opener = inputs ? static_cast<QWidget*>(FInputRow->ButtonFX())
                             : FDeviceView->SwitchButton(FSwitchPanel->CurrentSwitchIndex());
    // A disabled opener, as when no profile is shown, does not take the focus.
    if (opener->isEnabled()) opener->setFocus(Qt::TabFocusReason);
}

void TMainform::FitToScreen() {
    const QScreen* display = screen();
    if (!display) {
        // Without a screen the window gets the preferred size and is not centred.
        resize(PreferredSize);
        return;
    }
    const QRect available = display->availableGeometry();
    // Example: an available area of 1366 by 768, less 16 by 48, is 1350 by 720. Bounded by 1280 by
    // 800 that gives 1280 by 720, which the minimum of 1200 by 720 leaves unchanged.
    const QSize size = PreferredSize.boundedTo(available.size() - FrameAllowance).expandedTo(minimumSize());
    // With those numbers the frame's corner lands at x (1366 - 1280 - 16) / 2 = 35 and y (768 -
    // 720 - 48) / 2 = 0 from the area's corner.
    resize(size);
    // Centred with its frame; move() places the frame's corner.
    move(available.x() + (available.width() - size.width() - FrameAllowance.width()) / 2,
         available.y() + (available.height() - size.height() - FrameAllowance.height()) / 2);
}

void TMainform::HighContrastToggled(bool on) {
    const TThemeChoice choice = on ? TThemeChoice::HighContrast : TThemeChoice::Standard;
    // A choice already in force does nothing. The settings window calls this method directly, and
    // the theme change handler's setChecked then brings it here a second time with the same
    // choice.
    if (choice == theme::CurrentChoice()) return;
    theme::SetCurrent(choice);
    try {
        SaveThemeChoice(I18n.SettingsPath(), choice);
    } catch (const std::exception& e) {
        // The window keeps the colours; only the next start would not.
        AppendLog(QStringLiteral("Settings: ") + QString::fromUtf8(e.what()));
    }
}

void TMainform::StartScanner(scanning::IScanClock& clock) {
    const scanning::TScanSettings settings =
        FScanner ? FScanner->Settings() : scanning::LoadScanSettings(I18n.SettingsPath());
    // The old scanner is destroyed before the new one is made.
    FScanner.reset();
    FScanner = std::make_unique<scanning::TScanner>(clock, &FScanTone);
    FScanner->SetHomeWindow(this);
    // Reads FKeyMapping at each call, so a reloaded layout reaches the scanner.
    FScanner->SetKeyLayoutSource([this] { return FKeyMapping; });
    FScanner->SetSettings(settings);
    ActionScanning->setChecked(settings.Enabled);
}

// Swapping the clock means a new scanner, with the settings carried over.
void TMainform::SetScanClock(scanning::IScanClock& clock) { StartScanner(clock); }

void TMainform::SetScanSettings(const scanning::TScanSettings& settings) {
    FScanner->SetSettings(settings);
    ActionScanning->setChecked(settings.Enabled);
    // The scan panel exists only once the settings window has been opened.
    if (FScanPanel) FScanPanel->SetSettings(settings);
    try {
        scanning::SaveScanSettings(I18n.SettingsPath(), settings);
    } catch (const std::exception& e) {
        // Scanning runs as chosen; only the next start would not know it.
        AppendLog(QStringLiteral("Settings: ") + QString::fromUtf8(e.what()));
    }
}

TShortcutHelpWindow::TEntries TMainform::ShortcutEntries() const {
    TShortcutHelpWindow::TEntries entries;
    // Each action's spoken name with its first shortcut, followed by fixed lines for keys that
    // belong to no action here.
    for (const QAction* action :
         {ActionSaveProfile, ActionLoadProfiles, ActionUndo, ActionRedo, ActionPrintConfiguration, ActionLoadfromVeltra,
          ActionSaveProfilestoVeltra, ActionSettings, ActionScanning, ActionHelp})
        entries.append({action->property("spokenName").toString(), ShortcutText(action)});
    entries.append({tr("Next or previous control"), tr("Tab, Shift+Tab")});
    entries.append({tr("Leave a key field (Tab is captured there as a key)"), tr("Ctrl+Tab, Ctrl+Shift+Tab")});
    entries.append({tr("Press the focused button, switch socket or front button"), tr("Space, Enter")});
    entries.append({tr("Choose in a list or field"), tr("Up, Down")});
    entries.append({tr("Close the switch or input settings"), tr("Escape")});
    entries.append({tr("Save the diagnostics log for a support request"), tr("Ctrl+Shift+L")});
    return entries;
}

// Empty when no language was chosen; ChooseLanguage takes the same empty value as following the
// desktop language.
QString TMainform::ChosenLanguage() const { return I18n.LanguageChosen() ? I18n.Lang2() : QString(); }

// Empty when no layout was chosen; ChooseLayout takes an empty value as the layout of the
// language's locale.
QString TMainform::ChosenLayout() const { return I18n.KeyboardLayoutChosen() ? I18n.KeyboardLayoutFile() : QString(); }

TSettingsWindow* TMainform::ShowSettings() {
    // Made on first use and kept, so its connections are made only once.
    if (!FSettingsWindow) {
        FSettingsWindow = new TSettingsWindow(this);
        connect(FSettingsWindow, &TSettingsWindow::languageChosen, this, &TMainform::ChooseLanguage);
        FScanPanel = new scanning::TScanSettingsPanel;
        connect(FScanPanel, &scanning::TScanSettingsPanel::settingsChanged, this, &TMainform::SetScanSettings);
        FSettingsWindow->AddSection(FScanPanel);
        connect(FSettingsWindow, &TSettingsWindow::layoutChosen, this, &TMainform::ChooseLayout);
        connect(FSettingsWindow, &TSettingsWindow::themeChosen, this,
                [this](TThemeChoice choice) { HighContrastToggled(choice == TThemeChoice::HighContrast); });
    }
    // Each opening shows the current choices and scan settings, which may have changed since the
    // last one.
    FSettingsWindow->ShowChoices(ChosenLanguage(), ChosenLayout(), theme::CurrentChoice());
    FScanPanel->SetSettings(FScanner->Settings());
    FSettingsWindow->show();
    FSettingsWindow->raise();
    FSettingsWindow->activateWindow();
    return FSettingsWindow;
}

void TMainform::ChooseLanguage(const QString& lang2) {
    if (lang2.isEmpty())
        I18n.FollowDesktopLanguage();
    else
        I18n.SetLanguage(lang2);
    // A layout the user chose stays; otherwise the layout follows the new language's locale.
    if (!I18n.KeyboardLayoutChosen()) I18n.SetKeyboardLayoutByLocale(I18n.LangTag());
    ApplyChosenSettings();
}

// An empty file name returns the layout to the one for the language's locale.
void TMainform::ChooseLayout(const QString& layoutFile) {
    if (layoutFile.isEmpty())
        I18n.SetKeyboardLayoutByLocale(I18n.LangTag());
    else
        I18n.SetKeyboardLayoutFile(layoutFile);
    ApplyChosenSettings();
}

void TMainform::ApplyChosenSettings() {
    // The choice holds in this window even when the file cannot keep it for the next start.
    try {
        I18n.SaveSettings();
    } catch (const std::exception& e) {
        // A settings file that cannot be written is reported in a box; the choice still applies
        // below.
        FDialogs.Message(QString::fromUtf8(e.what()));
    }
    const auto warn = [this](const QString& file, const std::exception& e) {
        AppendLog(QStringLiteral("Localisation: %1: %2").arg(file, QString::fromUtf8(e.what())));
    };
    // The language is applied first. A failure of the key layout or of the consumer labels below
    // goes to the log and does not stop the other.
    I18n.ApplyUI();
    try {
        I18n.ApplyKeymap();
    } catch (const std::exception& e) {
        warn(I18n.KeyboardLayoutFile(), e);
    }
    try {
        I18n.ApplyConsumerLabels();
    } catch (const std::exception& e) {
        warn(I18n.ConsumerKeysFile(), e);
    }
    // Key names and catalogue texts on the switches follow the new layout and language.
    if (FSwitchPanel) RefreshFromActiveProfile();
}

void TMainform::ShowShortcutHelp() {
    // Modal, built from the actions' shortcuts as they are now.
    TShortcutHelpWindow help(ShortcutEntries(), this);
    help.exec();
}

// The device actions need a connection, and writing is refused while a write runs; undo and redo
// follow the editor's history.
void TMainform::ActionList1Update() {
    const bool connected = IsConnected();
    ActionLoadfromVeltra->setEnabled(connected);
    ActionSaveProfilestoVeltra->setEnabled(connected && !FWriteInProgress);
    ActionSysInfo->setEnabled(connected);
    ActionUndo->setEnabled(FEditor.CanUndo());
    ActionRedo->setEnabled(FEditor.CanRedo());
}

// --- files -----------------------------------------------------------------------------

void TMainform::ActionSaveProfileExecute() { SaveProfilesToChosenFile(); }

// Returns true only when a file was chosen and written. A cancelled dialog or a failed write
// returns false, and a failure also shows its message.
bool TMainform::SaveProfilesToChosenFile() {
    const QString fileName = FDialogs.SaveProfileFile(ProfileFolder());
    if (fileName.isEmpty()) return false;
    try {
        FEditor.SaveProfilesToFile(fileName);
        return true;
    } catch (const std::exception& e) {
        FDialogs.Message(QString::fromUtf8(e.what()));
        return false;
    }
}

void TMainform::LoadProfilesClicked() {
    const QString fileName = FDialogs.OpenProfileFile(ProfileFolder());
    if (fileName.isEmpty()) return;
    // The load is passed on as a step, so it can also run later, after a save to the device it may
    // have to wait for.
    auto load = [this, fileName] {
        const TLoadResult result = FEditor.LoadProfilesFromFile(fileName);
        if (!result.Loaded) FDialogs.Message(result.Message);
    };
    // Runs now when nothing stands in the way; when a save to the device was started instead,
    // WriteFinished runs it once the write is verified.
    if (MayDropUnsavedChanges(load)) load();
}

// --- unsaved changes -------------------------------------------------------------------

bool TMainform::MayDropUnsavedChanges(std::function<void()> afterWrite) {
    // True means go ahead: nothing to lose, the changes discarded, or the changes saved to a file.
    // False means wait: the user cancelled, the file save failed, or a save to the device is under
    // way with afterWrite kept for WriteFinished.
    if (!FEditor.IsModified()) return true;
    const bool connected = IsConnected();
    const QString question =
        connected ? tr("The profile list has changes that are not saved. Save them to the Veltra MX first?")
                  : tr("The profile list has changes that are not saved, and no Veltra MX is connected. Save "
                       "them to a file first?");
    switch (FDialogs.UnsavedQuestion(question, connected ? tr("Save to Device") : tr("Save to File…"))) {
    case TSaveAnswer::Cancel: return false;
    case TSaveAnswer::No: return true;
    case TSaveAnswer::Yes: break;
    }
    // Without a device the changes can only go to a file, and the step goes ahead at once if that
    // worked.
    if (!connected) return SaveProfilesToChosenFile();
    FAfterWrite = std::move(afterWrite);
    FEditor.SaveAllProfilesToDevice();
    return false;
}

void TMainform::closeEvent(QCloseEvent* event) {
    // Whatever has the focus: a close request is never a key press (the key fields hold
    // the keyboard themselves while they have it).
    const bool close = FCloseApproved || MayDropUnsavedChanges([this] {
                           // After a verified write the close is approved and asked for again. It
                           // is queued so it runs after WriteFinished returns, and the second
                           // closeEvent then accepts without asking.
                           FCloseApproved = true;
                           QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
                       });
    // Ignoring the event keeps the window open while the user decides or the device write runs.
    if (close)
        event->accept();
    else
        event->ignore();
}

// --- the device ------------------------------------------------------------------------

void TMainform::LoadFromDeviceClicked() {
    // If a device save is started, MayDropUnsavedChanges returns false and no read is made now; no
    // step waits for that write.
    if (!FDevice || !MayDropUnsavedChanges(nullptr)) return;
    // Marks the coming read as requested, so ProfilesRead replaces the list without another
    // question.
    FReadReplacesList = true;
    FDevice->ReadProfileSet();
}

void TMainform::ProfilesRead(const TProfileSet& set) {
    // Read and cleared in one step, so only the read that was asked for counts as requested.
    const bool replace = std::exchange(FReadReplacesList, false);
    if (!replace && FEditor.IsModified()) {
        // The adapter still holds what the changes were made to (it came back, or was read
        // once more after connecting): the changes stay, and there is nothing to ask.
        if (FEditor.IsLastSaved(set)) return;
        // Another set would replace changes saved nowhere.
        const TSaveAnswer answer = FDialogs.UnsavedQuestion(
            tr("The Veltra MX was read. Its profiles would replace the changes in the list that are not saved. Save "
               "the list to the Veltra MX instead, or discard the changes and show the profiles of the Veltra MX? "
               "Cancel keeps the changes without saving them."),
            tr("Save to Device"));
        // Yes saves the list and keeps it, and Cancel keeps it unsaved; only No goes on to show
        // the device's profiles.
        if (answer == TSaveAnswer::Yes) FEditor.SaveAllProfilesToDevice();
        if (answer != TSaveAnswer::No) return;
    }
    // Reached for a requested read, for a list without changes, or after the changes were
    // discarded.
    FEditor.ShowSetFromDevice(set);
}

void TMainform::SendToDevice(const TProfileSet& set) {
    // The editor is told the write failed, as for a refused write, and any waiting step is
    // dropped.
    if (!IsConnected()) {
        FAfterWrite = nullptr;
        FEditor.DeviceWriteFinished(false);
        FDialogs.Message(tr("No Veltra MX is connected. The profiles were not saved to the device."));
        return;
    }
    // Set before the write starts, so ActionList1Update disables Save to Device until
    // WriteFinished.
    FWriteInProgress = true;
    ActionList1Update();
    FDevice->WriteProfileSet(set);
}

void TMainform::WriteFinished(TSaveToDeviceOutcome outcome, const QString& text) {
    // Only a set read back as sent marks the list saved and lets a waiting step go on.
    const bool verified = outcome == TSaveToDeviceOutcome::sdVerified;
    FWriteInProgress = false;
    FEditor.DeviceWriteFinished(verified);
    ActionList1Update();
    ShowSaveToDeviceOutcome(outcome, text);
    // FAfterWrite is cleared whatever the outcome, so a failed write drops the waiting step
    // instead of keeping it for a later write.
    if (auto after = std::exchange(FAfterWrite, nullptr); verified && after) after();
}

void TMainform::DeviceConnectedChanged(bool connected) {
    // A connection change ends any requested read.
    FReadReplacesList = false;
    // Changes saved nowhere stay, with the adapter shown as gone; otherwise everything clears.
    if (!connected && !FEditor.IsModified()) FEditor.Clear();
    // Said once for each change, not again when the controller reports the same state.
    if (connected != FAnnouncedConnected) {
        FAnnouncedConnected = connected;
        FLiveStatus->Announce(TranslateText(connected ? TText::txNotifyConnected : TText::txNotifyDisconnected));
    }
    UpdateConnectionState();
    ActionList1Update();
}

void TMainform::DeleteProfileClicked() {
    const int index = FEditor.SelectedIndex();
    // Only a valid selection gets the question; the editor gets the delete call either way.
    if (index >= 0 && index < FEditor.ProfileCount()) {
        const QString name = FEditor.EntryTexts().value(index);
        const QStringList switches = FEditor.SwitchesPointingAt(index);
        const QString question =
            switches.isEmpty()
                ? tr("Delete the profile \"%1\"?").arg(name)
                : tr("Delete the profile \"%1\"? These switches change to it and will then do nothing: %2.")
                      .arg(name, switches.join(QStringLiteral(", ")));
        // Defaults to No.
        if (!FDialogs.Confirm(question, true)) return;
    }
    FEditor.DeleteSelectedProfile();
}

void TMainform::ActionSwitchCopyExecute() {
    const int index = FSwitchPanel->CurrentSwitchIndex();
    // Stores the index and a copy of the shown switch's configuration, marked as holding one.
    FClipboard = {index, FEditor.ActiveProfile().SwitchConfigs[index], true};
}

void TMainform::PerformSwitchOnDevice(int index) {
    const QString question =
        TranslateText(TText::txEditorPerformAction).replace(QLatin1String("%d"), QString::number(index + 1));
    if (!FDialogs.Confirm(question, false)) return;
    // The device gets the list's current row and the switch; without a device only the selection
    // below changes.
    if (FDevice) FDevice->TestSwitch(ListBoxProfiles->currentRow(), index);
    SelectSwitch(index);
}

bool TMainform::eventFilter(QObject* watched, QEvent* event) {
    // Keeps the empty-list hint over the whole list; the event itself is passed on.
    if (watched == ListBoxProfiles && event->type() == QEvent::Resize)
        FEmptyListHint->setGeometry(ListBoxProfiles->rect());
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace veltramx
