/*
 * Edits the short-press behaviour of one switch in the editor's active profile. SelectSwitch picks
 * the switch, fills the type list and rebuilds the rows under the type. BuildSwitchDetailFields
 * clears the dynamic area, places caption and control pairs at fixed positions, then FillRowValues
 * shows the stored values. Each row handler copies the shown behaviour, changes one part and
 * writes it back with SetShortPress. Type and profile-kind changes then rebuild the rows from what
 * the editor holds. FFilling is raised while code sets controls, so their change signals store
 * nothing, and rows are found again by object name.
 */
#include "app/SwitchPanel.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "i18n/KeySequenceText.h"
#include "i18n/TextCatalogue.h"
#include "ui/KeyCaptureEdit.h"
#include "ui/Theme.h"

namespace veltramx {

namespace {

// Row geometry inside the dynamic area, in pixels. Captions start at x 20 and each control starts
// 10 px after its caption and ends at x 282. Rows are 28 px high and start 42 px apart. With a 60
// px caption the control is placed at x 90 with width 192.
constexpr int RowLabelX = 20, RowGap = 10, RowRight = 282, RowHeight = 28, RowStep = 42;

}  // namespace

// The widgets built here stay for the panel's life. Only the contents of FDynamicFields are
// rebuilt per switch and type.
TSwitchPanel::TSwitchPanel(TProfileListEditor& editor, const TSwitchTextContext& texts, QWidget* parent)
    : QFrame(parent), FEditor(editor), FTexts(texts) {
    setObjectName("Panel_SwitchSettings");
    // The 300 px dynamic area plus the 12 px layout margin on each side.
    setFixedWidth(300 + 24);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(10);

    auto* header = new QHBoxLayout;
    auto* back = new QPushButton(QString::fromUtf8("\u2039"), this);
    back->setObjectName("ButtonCloseConfig");
    back->setFixedSize(36, 36);
    back->setToolTip(tr("Close the switch settings (Escape)"));
    back->setAccessibleName(tr("Close switch settings"));
    // The panel does not close itself; it only emits closeRequested for its owner.
    connect(back, &QPushButton::clicked, this, &TSwitchPanel::closeRequested);
    auto* title = new QLabel(tr("Switch Configuration"), this);
    title->setObjectName("LabelTitle");
    title->setProperty("class", "PanelTitle");
    header->addWidget(back);
    header->addWidget(title, 1);
    outer->addLayout(header);

    auto* activation = new QWidget(this);
    activation->setObjectName("LayoutActivation");
    auto* activationRow = new QHBoxLayout(activation);
    activationRow->setContentsMargins(8, 6, 8, 6);
    auto* activationLabel = new QLabel(tr("Activation:"), activation);
    activationRow->addWidget(activationLabel);
    FPressType = new QComboBox(activation);
    FPressType->setObjectName("ComboBox_PressType");
    FPressType->addItems({tr("Short press"), tr("Long press")});
    FPressType->setAccessibleName(tr("Activation"));
    activationLabel->setBuddy(FPressType);
    // The press-type box is disabled. SelectSwitch sets it back to index 0, which
    // IsShortPressShown reports as the short press.
    FPressType->setEnabled(false);
    activationRow->addWidget(FPressType, 1);
    // Styled through its name by the application's style sheet.
    activation->setAttribute(Qt::WA_StyledBackground);
    // The glow starts in the current theme's initial glow colour.
    FActivationGlow = new TGlow(activation, theme::Current().InitialGlow, true);
    outer->addWidget(activation);

    FDetailLabel = new QLabel(this);
    FDetailLabel->setObjectName("Label_SwitchDetail");
    // The opacity effect belongs to the label. The animation fades it from 0 to 1 in 300 ms, and
    // SelectSwitch restarts it for each switch.
    auto* opacity = new QGraphicsOpacityEffect(FDetailLabel);
    FDetailLabel->setGraphicsEffect(opacity);
    FFade = new QPropertyAnimation(opacity, "opacity", this);
    FFade->setObjectName("FadeSwitchDetail");
    FFade->setDuration(300);
    FFade->setStartValue(0.0);
    FFade->setEndValue(1.0);
    outer->addWidget(FDetailLabel);

    auto* typeRow = new QHBoxLayout;
    auto* typeLabel = new QLabel(tr("Type:"), this);
    typeRow->addWidget(typeLabel);
    FType = new QComboBox(this);
    FType->setObjectName("ComboBox_Type");
    typeLabel->setBuddy(FType);
    FType->setMaxVisibleItems(12);
    // During SelectSwitch this signal fires under FFilling, so TypeChanged stores nothing then.
    connect(FType, &QComboBox::currentIndexChanged, this, &TSwitchPanel::TypeChanged);
    typeRow->addWidget(FType, 1);
    outer->addLayout(typeRow);

    FDynamicFields = new QWidget(this);
    FDynamicFields->setObjectName("Layout_DynamicFields");
    // The rows are placed with setGeometry rather than a layout, so the area needs a fixed size to
    // hold them.
    FDynamicFields->setFixedSize(300, 291);
    outer->addWidget(FDynamicFields);
    outer->addStretch(1);
}

// Index 0 is the "Short press" entry added in the constructor.
bool TSwitchPanel::IsShortPressShown() const { return FPressType->currentIndex() == 0; }

TSwitchBehavior TSwitchPanel::ShownBehavior() const {
    // Reads the editor on every call rather than keeping a copy, so handlers always start from
    // what is stored. FCurrentSwitch must index a valid switch.
    return FEditor.ActiveProfile().SwitchConfigs[FCurrentSwitch].ShortPress;
}

TKeyCaptureEdit* TSwitchPanel::KeyComboEdit() const {
    // Only current rows are found, because ClearDetailFields unparents the old ones at once.
    return FDynamicFields->findChild<TKeyCaptureEdit*>("Edit_KeyCombo");
}

QComboBox* TSwitchPanel::FieldCombo(const char* name) const { return FDynamicFields->findChild<QComboBox*>(name); }

// Sets the switch, replays the caption fade, then shows the stored type and its rows without
// writing anything back.
void TSwitchPanel::SelectSwitch(int n) {
    FCurrentSwitch = n;
    // Opacity drops to 0 before the new text is set, so the new caption is not shown at full
    // strength before the fade.
    static_cast<QGraphicsOpacityEffect*>(FDetailLabel->graphicsEffect())->setOpacity(0);
    // The catalogue text holds "%d", which becomes the 1-based number, so switch 0 shows as 1.
    FDetailLabel->setText(
        TranslateText(TText::txEditorSwitchSettings).replace(QLatin1String("%d"), QString::number(n + 1)));
    FFade->stop();
    FFade->start();
    FType->setAccessibleName(tr("Switch %1 type").arg(n + 1));
    {
        const QScopedValueRollback<bool> filling(FFilling, true);
        FPressType->setCurrentIndex(0);
        const TSwitchBehavior b = ShownBehavior();
        // The type list is filled on the first call only. Its indices are the TSwitchType values.
        if (FType->count() == 0)
            for (int t = 0; t < SwitchTypeCount; ++t) FType->addItem(SwitchTypeName(TSwitchType(t)));
        const int type = int(b.SwitchType);
        // A stored type past the end of the list shows the first type instead.
        FType->setCurrentIndex(type < FType->count() ? type : 0);
        BuildSwitchDetailFields(b);
    }
}

// Builds a fresh, cleared behaviour of the new type, so no field of the previous type is carried
// over. An index of -1, from a cleared box, is ignored.
void TSwitchPanel::TypeChanged(int index) {
    if (FFilling || index < 0) return;
    TSwitchBehavior b;
    b.Clear();
    b.SwitchType = TSwitchType(index);
    // The rows will show the catalogue's first key, so that is what is stored.
    const auto& categories = FTexts.Categories();
    if (b.SwitchType == TSwitchType::stConsumerControl && !categories.empty() && !categories[0].Keys.empty()) {
        b.ConsumerControl.UsagePage = categories[0].Keys[0].UsagePage;
        b.ConsumerControl.UsageCode = categories[0].Keys[0].UsageCode;
    }
    FEditor.SetShortPress(FCurrentSwitch, b);
    // Rebuilds from the editor rather than from b, so the rows show what the editor holds after
    // the write.
    BuildSwitchDetailFields(ShownBehavior());
}

void TSwitchPanel::ClearDetailFields() {
    // A row's own change handler may be what rebuilds the rows, so the controls
    // leave the layout at once and are deleted once their signal has returned.
    FDynamicFields->setUpdatesEnabled(false);
    // Only direct children are taken. Row controls are all created with FDynamicFields as parent.
    const auto children = FDynamicFields->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->hide();
        (*it)->setParent(nullptr);
        (*it)->deleteLater();
    }
    // Painting is held off while the rows leave, so the area repaints once.
    FDynamicFields->setUpdatesEnabled(true);
}

// Creates a caption sized to its text at the current row. Its height of 24 starts 2 px below the
// row top, which centres it on the 28 px control.
QLabel* TSwitchPanel::AddRowLabel(const QString& caption) {
    auto* label = new QLabel(caption, FDynamicFields);
    label->setProperty("rowCaption", true);
    label->setStyleSheet("font-size: 12px;");
    label->setWordWrap(false);
    label->adjustSize();
    label->setGeometry(RowLabelX, FRowY + 2, label->width(), 24);
    return label;
}

void TSwitchPanel::PlaceRowControl(QWidget* control, QLabel* label) {
    // The row's caption without its colon names the control ("Direction").
    QString name = label->text();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    control->setAccessibleName(name.trimmed());
    label->setBuddy(control);
    // The rows follow the type in the focus order, in the order they are shown.
    QWidget::setTabOrder(FLastRowControl ? FLastRowControl : static_cast<QWidget*>(FType), control);
    FLastRowControl = control;
    // The control starts just after its own caption, so rows with longer captions get narrower
    // controls.
    const int x = RowLabelX + label->width() + RowGap;
    control->setGeometry(x, FRowY, RowRight - x, RowHeight);
    // Widgets added to an already visible parent without a layout are not shown on their own, so
    // both are shown here.
    control->show();
    label->show();
    // Moves the row cursor down for the next row.
    FRowY += RowStep;
}

QComboBox* TSwitchPanel::AddComboRow(const QString& caption, const QString& name, const QStringList& entries,
                                     void (TSwitchPanel::*handler)(int)) {
    QLabel* label = AddRowLabel(caption);
    auto* combo = new QComboBox(FDynamicFields);
    combo->setObjectName(name);
    combo->setMaxVisibleItems(15);
    combo->addItems(entries);
    // Adding items to an empty combo box selects the first one. Resetting to -1 leaves the row
    // blank until FillRowValues sets the stored value.
    combo->setCurrentIndex(-1);
    // The handler is connected only after the items and the -1 reset, so building the row does not
    // call it.
    if (handler) connect(combo, &QComboBox::currentIndexChanged, this, handler);
    PlaceRowControl(combo, label);
    return combo;
}

QLineEdit* TSwitchPanel::AddEditRow(const QString& caption, const QString& name) {
    QLabel* label = AddRowLabel(caption);
    auto* edit = new QLineEdit(FDynamicFields);
    edit->setObjectName(name);
    PlaceRowControl(edit, label);
    return edit;
}

TKeyCaptureEdit* TSwitchPanel::AddKeyCaptureRow(const QString& caption, const QString& name) {
    QLabel* label = AddRowLabel(caption);
    auto* edit = new TKeyCaptureEdit(FDynamicFields);
    edit->setObjectName(name);
    // When the text context has no mapping provider, the edit gets null.
    edit->SetKeyMappingList(FTexts.KeyMapping ? FTexts.KeyMapping() : nullptr);
    PlaceRowControl(edit, label);
    return edit;
}

// Every rebuild starts at row 0 with a new tab chain, which starts again after the type box.
void TSwitchPanel::BuildSwitchDetailFields(const TSwitchBehavior& behavior) {
    ClearDetailFields();
    FRowY = 0;
    FLastRowControl = nullptr;
    const TSwitchBehavior b = behavior;
    using T = TText;
    switch (b.SwitchType) {
    case TSwitchType::stKeyCombination: {
        AddComboRow(TranslateText(T::txEditorMode), "ComboBox_KeyCombiMode",
                    {TranslateText(T::txEditorModeSingle), TranslateText(T::txEditorModeToggle)},
                    &TSwitchPanel::KeyCombiModeChanged);
        TKeyCaptureEdit* key = AddKeyCaptureRow(TranslateText(T::txEditorKey), "Edit_KeyCombo");
        // Replaces the name PlaceRowControl took from the caption with one that carries the switch
        // number.
        key->setAccessibleName(tr("Key combination of switch %1").arg(FCurrentSwitch + 1));
        connect(key, &QLineEdit::textChanged, this, &TSwitchPanel::KeyComboTextChanged);
        break;
    }
    case TSwitchType::stKeySequence: {
        QLineEdit* edit = AddEditRow(TranslateText(T::txEditorKeySequence), "Edit_KeySequence");
        edit->setMaxLength(KeySequenceSteps);
        connect(edit, &QLineEdit::textChanged, this, &TSwitchPanel::KeySequenceChanged);
        break;
    }
    case TSwitchType::stConsumerControl: {
        const auto& categories = FTexts.Categories();
        // With an empty catalogue no rows are built and FillRowValues is skipped, since there is
        // nothing to show.
        if (categories.empty()) return;
        QStringList names;
        for (const auto& c : categories) names << c.LabelText;
        AddComboRow(TranslateText(T::txEditorCategory), "ComboBox_ConsumerCategory", names,
                    &TSwitchPanel::ConsumerCategoryChanged);
        // The key list starts empty. It is filled for the stored key in FillRowValues, or for a
        // picked category in ConsumerCategoryChanged.
        AddComboRow(TranslateText(T::txEditorConsumerFunction), "ComboBox_ConsumerKey", {},
                    &TSwitchPanel::ApplyShownSwitch);
        break;
    }
    case TSwitchType::stMouseMove:
    case TSwitchType::stJoystickMove:
        // The entry order Left, Right, Up, Down gives indices 0 to 3. ApplySwitchDetailFields
        // stores these indices as the direction.
        AddComboRow(TranslateText(T::txEditorDirection), "ComboBox_Direction",
                    {TranslateText(T::txDirLeft), TranslateText(T::txDirRight), TranslateText(T::txDirUp),
                     TranslateText(T::txDirDown)},
                    &TSwitchPanel::ApplyShownSwitch);
        break;
    case TSwitchType::stMouseButton:
    case TSwitchType::stJoystickButton: {
        QStringList buttons;
        if (b.SwitchType == TSwitchType::stMouseButton)
            buttons = {TranslateText(T::txEditorButtonLeft), TranslateText(T::txEditorButtonRight),
                       TranslateText(T::txEditorButtonMiddle)};
        else
            for (int k = 0; k < 8; ++k) buttons << TranslateText(TText(int(T::txEditorButton1) + k));
        AddComboRow(TranslateText(T::txEditorButton), "ComboBox_ButtonIndex", buttons, &TSwitchPanel::ApplyShownSwitch);
        AddComboRow(TranslateText(T::txEditorBehavior), "ComboBox_ButtonBehavior",
                    {TranslateText(T::txEditorBehaviorSingle), TranslateText(T::txEditorBehaviorDouble),
                     TranslateText(T::txEditorBehaviorToggle)},
                    &TSwitchPanel::ApplyShownSwitch);
        break;
    }
    case TSwitchType::stMouseWheel:
        AddComboRow(TranslateText(T::txEditorDirection), "ComboBox_WheelDirection",
                    {TranslateText(T::txDirUp), TranslateText(T::txDirDown)}, &TSwitchPanel::ApplyShownSwitch);
        break;
    case TSwitchType::stJoystickHatSwitch:
        AddComboRow(TranslateText(T::txEditorDirection), "ComboBox_HatDirection",
                    {TranslateText(T::txDirUp), TranslateText(T::txDirRight), TranslateText(T::txDirDown),
                     TranslateText(T::txDirLeft), TranslateText(T::txDirUpRight), TranslateText(T::txDirDownRight),
                     TranslateText(T::txDirDownLeft), TranslateText(T::txDirUpLeft)},
                    &TSwitchPanel::ApplyShownSwitch);
        break;
    case TSwitchType::stChangeProfile:
        AddComboRow(TranslateText(T::txEditorProfileAction), "ComboBox_ChangeProfileKind",
                    {TranslateText(T::txEditorProfileNext), TranslateText(T::txEditorProfilePrevious),
                     TranslateText(T::txEditorProfileSpecific)},
                    &TSwitchPanel::ChangeProfileKindChanged);
        // The target row exists only for the specific kind. ChangeProfileKindChanged rebuilds the
        // rows, so it appears and disappears with the kind.
        if (b.ProfileChange.Kind == TProfileChangeKind::pcSpecific)
            AddComboRow(TranslateText(T::txEditorTargetProfile), "ComboBox_ChangeProfileTarget", FEditor.EntryTexts(),
                        &TSwitchPanel::ChangeProfileTargetChanged);
        break;
    case TSwitchType::stTremorFilter: {
        QStringList actions;
        for (int a = 0; a < 5; ++a) actions << TremorActionName(TTremorAction(a));
        AddComboRow(TranslateText(T::txEditorAction), "ComboBox_TremorAction", actions,
                    &TSwitchPanel::TremorActionChanged);
        break;
    }
    default: break;
    }
    FillRowValues(b);
}

// Sets each row to the stored value under FFilling, so no handler writes back while the values are
// shown.
void TSwitchPanel::FillRowValues(const TSwitchBehavior& b) {
    const QScopedValueRollback<bool> filling(FFilling, true);
    auto select = [this](const char* name, int index) {
        // A missing row is skipped, and an index the row cannot show leaves it blank. For example,
        // a stored button index of 5 in the three-entry mouse list shows nothing.
        if (QComboBox* combo = FieldCombo(name)) combo->setCurrentIndex(index < combo->count() ? index : -1);
    };
    switch (b.SwitchType) {
    case TSwitchType::stKeyCombination:
        select("ComboBox_KeyCombiMode", int(b.KeyCombination.KeyCombiMode));
        if (TKeyCaptureEdit* key = KeyComboEdit()) key->SetKeyCombo(b.KeyCombination.HIDKeyConfig);
        break;
    case TSwitchType::stKeySequence:
        if (auto* edit = FDynamicFields->findChild<QLineEdit*>("Edit_KeySequence")) {
            const TKeySequence sequence = b.KeySequence;
            const auto mapping = FTexts.KeyMapping ? FTexts.KeyMapping() : nullptr;
            // Without a key mapping the sequence row stays empty.
            edit->setText(mapping ? ToString(sequence, *mapping) : QString());
        }
        break;
    case TSwitchType::stConsumerControl: {
        // A usage the catalogue does not hold shows no key (the caption names its code)
        // rather than a key that is not the one stored.
        const TConsumerKeyPosition found =
            FindConsumerKey(FTexts.Categories(), b.ConsumerControl.UsagePage, b.ConsumerControl.UsageCode);
        select("ComboBox_ConsumerCategory", found.Found ? found.Category : -1);
        if (QComboBox* keys = FieldCombo("ComboBox_ConsumerKey")) {
            // The key list is refilled with the found category's keys only. An unfound usage
            // leaves it empty.
            keys->clear();
            const auto& categories = FTexts.Categories();
            if (found.Found)
                for (const auto& key : categories[found.Category].Keys) keys->addItem(key.LabelText);
            keys->setCurrentIndex(found.Found && found.Key < keys->count() ? found.Key : -1);
        }
        break;
    }
    case TSwitchType::stMouseMove:
    case TSwitchType::stJoystickMove: select("ComboBox_Direction", int(b.Direction)); break;
    case TSwitchType::stMouseButton:
    case TSwitchType::stJoystickButton:
        select("ComboBox_ButtonIndex", b.ButtonBehavior.ButtonIndex);
        select("ComboBox_ButtonBehavior", int(b.ButtonBehavior.Behavior));
        break;
    case TSwitchType::stMouseWheel: select("ComboBox_WheelDirection", int(b.WheelDirection)); break;
    case TSwitchType::stJoystickHatSwitch: select("ComboBox_HatDirection", int(b.HatSwitchDirection)); break;
    case TSwitchType::stChangeProfile:
        select("ComboBox_ChangeProfileKind", int(b.ProfileChange.Kind));
        // For kinds other than specific there is no target row, so this does nothing.
        select("ComboBox_ChangeProfileTarget", b.ProfileChange.TargetProfileIndex);
        break;
    case TSwitchType::stTremorFilter: select("ComboBox_TremorAction", int(b.TremorAction)); break;
    default: break;
    }
}

void TSwitchPanel::KeyCombiModeChanged(int index) {
    if (FFilling) return;
    TSwitchBehavior b = ShownBehavior();
    // Only the two mode entries are stored. An index of -1 or a type that has since changed leaves
    // the editor untouched.
    if ((index == 0 || index == 1) && b.SwitchType == TSwitchType::stKeyCombination) {
        b.KeyCombination.KeyCombiMode = TKeyCombiMode(index);
        FEditor.SetShortPress(FCurrentSwitch, b);
    }
}

void TSwitchPanel::KeyComboTextChanged() {
    if (FFilling) return;
    TSwitchBehavior b = ShownBehavior();
    TKeyCaptureEdit* key = KeyComboEdit();
    if (key && b.SwitchType == TSwitchType::stKeyCombination) {
        // The value is read from the capture control's own key combination, not from its text.
        b.KeyCombination.HIDKeyConfig = key->KeyCombo();
        FEditor.SetShortPress(FCurrentSwitch, b);
    }
}

void TSwitchPanel::KeySequenceChanged(const QString& text) {
    if (FFilling) return;
    TSwitchBehavior b = ShownBehavior();
    if (b.SwitchType != TSwitchType::stKeySequence) return;
    TKeySequence sequence{};
    // Starts from a cleared sequence and parses the text into it. Without a mapping, the cleared
    // sequence is what gets stored.
    sequence.Clear();
    if (const auto mapping = FTexts.KeyMapping ? FTexts.KeyMapping() : nullptr) FromString(sequence, text, *mapping);
    b.KeySequence = sequence;
    FEditor.SetShortPress(FCurrentSwitch, b);
}

// Shows the picked category's keys and selects its first key, which stores that key.
void TSwitchPanel::ConsumerCategoryChanged(int index) {
    if (FFilling) return;
    QComboBox* keys = FieldCombo("ComboBox_ConsumerKey");
    if (!keys) return;
    const auto& categories = FTexts.Categories();
    {
        // Refilling must not store anything until the first key is picked below.
        const QScopedValueRollback<bool> filling(FFilling, true);
        keys->clear();
        if (index >= 0 && index < int(categories.size()))
            for (const auto& key : categories[index].Keys) keys->addItem(key.LabelText);
        // Adding the first item selects it. Resetting to -1 makes the selection below a real
        // change, so its signal fires.
        keys->setCurrentIndex(-1);
    }
    // This runs outside FFilling, so ApplyShownSwitch stores the first key. An empty category
    // selects and stores nothing.
    if (keys->count() > 0) keys->setCurrentIndex(0);
}

// A shared handler for rows whose values are all read back together.
void TSwitchPanel::ApplyShownSwitch(int) {
    if (!FFilling) ApplySwitchDetailFields(FCurrentSwitch);
}

// Rebuilds the stored behaviour of switch index from all the current rows of its type and writes
// it back. Types not listed here are written back unchanged.
void TSwitchPanel::ApplySwitchDetailFields(int index) {
    if (index < 0 || index >= SwitchCount) return;
    TSwitchBehavior b = FEditor.ActiveProfile().SwitchConfigs[index].ShortPress;
    auto picked = [this](const char* name) {
        QComboBox* combo = FieldCombo(name);
        return combo ? combo->currentIndex() : -1;
    };
    switch (b.SwitchType) {
    case TSwitchType::stConsumerControl: {
        THIDConsumerSysConfig consumer{};
        // These defaults are stored when no valid category and key pair is picked.
        consumer.UsagePage = 12;
        consumer.UsageCode = 0;
        const int category = picked("ComboBox_ConsumerCategory");
        const int key = picked("ComboBox_ConsumerKey");
        const auto& categories = FTexts.Categories();
        if (category >= 0 && category < int(categories.size()) && key >= 0 &&
            key < int(categories[category].Keys.size())) {
            consumer.UsagePage = categories[category].Keys[key].UsagePage;
            consumer.UsageCode = categories[category].Keys[key].UsageCode;
        }
        b.ConsumerControl = consumer;
        break;
    }
    case TSwitchType::stMouseMove:
    case TSwitchType::stJoystickMove: {
        const int d = picked("ComboBox_Direction");
        // With no direction picked, index 1 is stored.
        b.Direction = TDirection(d >= 0 && d <= 3 ? d : 1);
        break;
    }
    case TSwitchType::stMouseButton:
    case TSwitchType::stJoystickButton: {
        const int button = picked("ComboBox_ButtonIndex");
        const int behavior = picked("ComboBox_ButtonBehavior");
        b.ButtonBehavior.ButtonIndex = std::uint8_t(button >= 0 ? button : 0);
        b.ButtonBehavior.Behavior = TButtonBehaviorKind(behavior >= 0 && behavior <= 2 ? behavior : 0);
        break;
    }
    case TSwitchType::stMouseWheel:
        // Only index 1 gives down. A blank row or index 0 gives up.
        b.WheelDirection = picked("ComboBox_WheelDirection") == 1 ? TWheelDirection::wdirDown : TWheelDirection::wdirUp;
        break;
    case TSwitchType::stJoystickHatSwitch: {
        const int h = picked("ComboBox_HatDirection");
        // Hat indices 0 to 7 follow the row's entry order; a blank row stores 0.
        b.HatSwitchDirection = THatSwitchDirection(h >= 0 && h <= 7 ? h : 0);
        break;
    }
    default: break;
    }
    FEditor.SetShortPress(index, b);
}

void TSwitchPanel::ChangeProfileKindChanged(int index) {
    if (FFilling || index < 0) return;
    TSwitchBehavior b = ShownBehavior();
    b.ProfileChange.Kind = TProfileChangeKind(index);
    // The target is reset to 0 for next and previous, so only the specific kind keeps a target.
    if (b.ProfileChange.Kind != TProfileChangeKind::pcSpecific) b.ProfileChange.TargetProfileIndex = 0;
    FEditor.SetShortPress(FCurrentSwitch, b);
    // The rebuild adds or removes the target row for the new kind.
    BuildSwitchDetailFields(ShownBehavior());
}

void TSwitchPanel::ChangeProfileTargetChanged(int index) {
    if (FFilling || index < 0) return;
    TSwitchBehavior b = ShownBehavior();
    b.ProfileChange.TargetProfileIndex = std::uint8_t(index);
    FEditor.SetShortPress(FCurrentSwitch, b);
}

void TSwitchPanel::TremorActionChanged(int index) {
    if (FFilling || index < 0) return;
    TSwitchBehavior b = ShownBehavior();
    b.TremorAction = TTremorAction(index);
    FEditor.SetShortPress(FCurrentSwitch, b);
}

}  // namespace veltramx
