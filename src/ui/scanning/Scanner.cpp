#include "ui/scanning/Scanner.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "ui/KeyCaptureEdit.h"
#include "ui/scanning/CharacterBoard.h"
#include "ui/scanning/KeyBoard.h"
#include "ui/scanning/ScanHighlight.h"

namespace veltramx::scanning {

namespace {

TScanHighlight::TStyle StyleOf(TItemKind kind) {
    switch (kind) {
    case TItemKind::Group:
    case TItemKind::Entries: return TScanHighlight::TStyle::Group;
    case TItemKind::Step:
    case TItemKind::Back: return TScanHighlight::TStyle::Step;
    default: return TScanHighlight::TStyle::Control;
    }
}

bool IsTextEntry(QWidget* widget) {
    if (qobject_cast<TKeyCaptureEdit*>(widget)) return true;
    auto* edit = qobject_cast<QLineEdit*>(widget);
    return edit && !edit->isReadOnly();
}

// Whether giving the widget the focus could change what it shows: a list without a current
// row picks its first one.
bool TakesFocusHarmlessly(QWidget* widget) {
    auto* view = qobject_cast<QAbstractItemView*>(widget);
    return !view || view->currentIndex().isValid();
}

}  // namespace

TScanner::TScanner(IScanClock& clock, IScanSound* sound, QObject* parent)
    : QObject(parent)
    , FClock(clock)
    , FSound(sound)
    , FAutoTimer(clock.NewTimer())
    , FSwitches(clock, {[this] { Advance(); },
                        // The highlight stays where it is while the select switch is down.
                        [this] { FAutoTimer->Stop(); }, [this] { Select(); }, [this] { Cancel(); }}) {}

TScanner::~TScanner() { Stop(); }

void TScanner::SetSettings(const TScanSettings& settings) {
    FSettings = settings;
    if (settings.Enabled && !FRunning)
        Start();
    else if (!settings.Enabled && FRunning)
        Stop();
    else if (FRunning)
        RestartAutoTimer();
}

void TScanner::Start() {
    FRunning = true;
    qApp->installEventFilter(this);
    FHighlight = new TScanHighlight;
    Refresh();
}

void TScanner::Stop() {
    if (!FRunning) return;
    FRunning = false;
    qApp->removeEventFilter(this);
    FAutoTimer->Stop();
    FSwitches.Reset();
    FSessions.clear();
    delete FHighlight.data();
    FShown.reset();
    FShownWindow = nullptr;
    FShownName.clear();
}

TScanHighlight* TScanner::Highlight() const { return FHighlight; }

std::optional<TScanItem> TScanner::Current() const { return FRunning ? FShown : std::nullopt; }

QWidget* TScanner::TargetWindow() const {
    // A question or board in front takes the switches; nothing behind it can be used anyway.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible() && active != FHighlight)
        return active;
    return FHome && FHome->isVisible() ? FHome.data() : nullptr;
}

TScanner::TSession* TScanner::CurrentSession() {
    std::erase_if(FSessions, [](const TSession& s) { return !s.Window || !s.Window->isVisible(); });
    QWidget* window = TargetWindow();
    if (!window) return nullptr;
    for (TSession& session : FSessions)
        if (session.Window == window) return &session;
    TSession session{window, {TLevel{{TItemKind::Group, window, {}, 0}, {}, 0}}};
    FSessions.push_back(std::move(session));
    return &FSessions.back();
}

bool TScanner::Validate(TSession& session) {
    for (;;) {
        // Groups that closed or went away since (a panel, a list's popup) are left.
        auto dead = std::find_if(session.Path.begin() + 1, session.Path.end(),
                                 [](const TLevel& level) { return !IsLive(level.Owner); });
        session.Path.erase(dead, session.Path.end());
        TLevel& level = session.Path.back();
        std::optional<TScanItem> was;
        if (level.Index >= 0 && level.Index < static_cast<int>(level.Items.size())) was = level.Items[level.Index];
        level.Items = ItemsOf(level.Owner, session.Path.size() == 1);
        if (level.Items.empty()) {
            if (session.Path.size() == 1) return false;
            session.Path.pop_back();
            continue;
        }
        const auto same = was ? std::find(level.Items.begin(), level.Items.end(), *was) : level.Items.end();
        level.Index = same != level.Items.end() ? static_cast<int>(same - level.Items.begin())
                                                : std::clamp(level.Index, 0, static_cast<int>(level.Items.size()) - 1);
        return true;
    }
}

void TScanner::Show(bool moved) {
    TSession* session = CurrentSession();
    if (!session || !Validate(*session)) {
        if (FHighlight) FHighlight->Clear();
        FShown.reset();
        FShownName.clear();
        return;
    }
    const TLevel& level = session->Path.back();
    const TScanItem item = level.Items[level.Index];
    const TScanPlace place = PlaceOf(item);
    const QString name = SpokenName(item);
    // The highlight goes with the window it was drawn on when that window is deleted.
    if (!FHighlight) FHighlight = new TScanHighlight;
    if (place.Widget)
        FHighlight->Frame(place.Widget, place.Rect, StyleOf(item.Kind),
                          item.Kind == TItemKind::Control || item.Kind == TItemKind::Entry ? QString() : name);
    const bool changed = !FShown || !(*FShown == item) || FShownWindow != session->Window || FShownName != name;
    FShown = item;
    FShownWindow = session->Window;
    FShownName = name;
    if (!changed) return;
    Announce(item);
    if (moved && FSettings.Sound && FSound) FSound->Step();
}

void TScanner::Announce(const TScanItem& item) {
    QWidget* widget = item.Widget;
    if (!widget) return;
    // A control takes the focus, so the screen reader says its name as it would for Tab.
    if (item.Kind == TItemKind::Control && TakesFocusHarmlessly(widget)) {
        widget->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A group, a block, an entry or a step has no focus of its own: it is reported as the
    // object that has it, with its spoken name.
    QAccessibleEvent focus(widget, QAccessible::Focus);
    if (item.Kind == TItemKind::Entry) {
        if (QAbstractItemView* view = EntryView(widget)) {
            QAccessibleEvent entry(view, QAccessible::Focus);
            entry.setChild(item.Rows.front());
            QAccessible::updateAccessibility(&entry);
            return;
        }
    }
    QAccessible::updateAccessibility(&focus);
}

void TScanner::RestartAutoTimer() {
    if (FRunning && FSettings.Mode == TScanMode::Automatic && !FSwitches.SelectIsDown())
        FAutoTimer->Start(FSettings.IntervalMs, [this] { Advance(); });
    else
        FAutoTimer->Stop();
}

void TScanner::Refresh() {
    FRefreshQueued = false;
    if (!FRunning) return;
    Show(false);
    RestartAutoTimer();
}

void TScanner::QueueRefresh() {
    if (FRefreshQueued) return;
    FRefreshQueued = true;
    QTimer::singleShot(0, this, &TScanner::Refresh);
}

void TScanner::Advance() {
    TSession* session = CurrentSession();
    if (session && Validate(*session)) {
        TLevel& level = session->Path.back();
        level.Index = (level.Index + 1) % static_cast<int>(level.Items.size());
    }
    Show(true);
    RestartAutoTimer();
}

void TScanner::Select() {
    TSession* session = CurrentSession();
    if (!session || !Validate(*session)) return;
    const TLevel& level = session->Path.back();
    const TScanItem item = level.Items[level.Index];
    switch (item.Kind) {
    case TItemKind::Group:
    case TItemKind::Entries: Enter(*session, item); break;
    case TItemKind::Back: Back(*session); break;
    case TItemKind::Step:
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(item.Widget.data())) spin->stepBy(item.Step);
        break;
    case TItemKind::Entry:
        ToTop(*session);
        Later([this, item] { PickEntry(item); });
        break;
    case TItemKind::Control: {
        QWidget* control = item.Widget;
        if (qobject_cast<QAbstractItemView*>(control)) {
            Enter(*session, {TItemKind::Entries, control, {}, 0});
        } else if (qobject_cast<QAbstractSpinBox*>(control)) {
            Enter(*session, item);
        } else if (qobject_cast<QComboBox*>(control)) {
            // Its entries can be scanned once its list is open.
            Later([this, control = item.Widget] {
                auto* combo = qobject_cast<QComboBox*>(control.data());
                if (!combo || !combo->isVisible()) return;
                combo->showPopup();
                if (TSession* s = CurrentSession(); s && combo->view()->isVisible())
                    Enter(*s, {TItemKind::Entries, combo, {}, 0});
            });
        } else {
            ToTop(*session);
            Later([this, control = item.Widget] {
                if (control) Activate(control);
            });
        }
        break;
    }
    }
    Show(false);
    RestartAutoTimer();
}

void TScanner::Cancel() {
    QWidget* window = TargetWindow();
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    } else if (window && window != FHome) {
        // Escape, as a keyboard user would press it: a question takes its safe answer.
        SendKey(window, Qt::Key_Escape);
    }
    // A dialog answers Escape by closing; the scan comes back to the top of what is in front.
    if (TSession* session = CurrentSession()) ToTop(*session);
    QueueRefresh();
}

void TScanner::Enter(TSession& session, const TScanItem& owner) {
    session.Path.push_back(TLevel{owner, ItemsOf(owner, false), 0});
}

void TScanner::Back(TSession& session) {
    if (session.Path.size() < 2) return;
    const TScanItem left = session.Path.back().Owner;
    session.Path.pop_back();
    // Leaving a combo box's entries closes its list, as Escape would.
    auto* combo = qobject_cast<QComboBox*>(left.Widget.data());
    const TScanItem& now = session.Path.back().Owner;
    if (combo && !(now.Widget == left.Widget && now.Kind == TItemKind::Entries)) combo->hidePopup();
}

void TScanner::ToTop(TSession& session) {
    session.Path.resize(1);
    session.Path.front().Index = 0;
}

void TScanner::Later(std::function<void()> action) {
    QTimer::singleShot(0, this, [this, action = std::move(action)] {
        action();
        Refresh();
    });
}

void TScanner::Activate(QWidget* control) {
    if (IsTextEntry(control)) {
        OpenTextEntry(control);
        return;
    }
    control->setFocus(Qt::OtherFocusReason);
    // Space presses a button, a check box, a socket or a front button alike.
    SendKey(control, Qt::Key_Space);
}

void TScanner::PickEntry(const TScanItem& entry) {
    QWidget* owner = entry.Widget;
    if (!owner || entry.Rows.empty()) return;
    QAbstractItemView* view = EntryView(owner);
    const QModelIndex index = EntryIndex(owner, entry.Rows.front());
    if (!view || !index.isValid()) return;
    view->setCurrentIndex(index);
    // In a combo box's list, Return takes the entry and closes the list, as for the keyboard.
    if (qobject_cast<QComboBox*>(owner)) SendKey(view, Qt::Key_Return);
}

void TScanner::SendKey(QWidget* target, int key) {
    QPointer<QWidget> alive(target);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    FInjected = &press;
    QApplication::sendEvent(target, &press);
    FInjected = nullptr;
    if (!alive) return;
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    FInjected = &release;
    // The release may start a question that waits in an event loop of its own.
    QApplication::sendEvent(target, &release);
    FInjected = nullptr;
}

void TScanner::OpenTextEntry(QWidget* field) {
    const std::shared_ptr<const TKeyMappingList> layout = FKeyLayout ? FKeyLayout() : nullptr;
    TScanBoard* board = nullptr;
    if (auto* keys = qobject_cast<TKeyCaptureEdit*>(field)) {
        if (!layout) return;
        board = new TKeyBoard(keys, *layout, keys->DisplayLang());
    } else if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        board = new TCharacterBoard(edit, layout.get());
    }
    if (!board) return;
    // Window-modal without a loop of its own: the scan goes on through the event loop.
    board->open();
}

bool TScanner::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: {
        if (event == FInjected) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Qt asks whether a key press sent by a program is a shortcut before delivering it;
        // a combo box's list takes Return at that point.
        if (FInjected && FInjected->type() == QEvent::KeyPress && event->type() == QEvent::ShortcutOverride &&
            static_cast<const QKeyEvent*>(FInjected)->key() == key->key())
            return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        std::optional<TSwitch> which;
        if (key->key() == FSettings.SelectKey)
            which = TSwitch::Select;
        else if (key->key() == FSettings.MoveKey && FSettings.Mode == TScanMode::Step)
            which = TSwitch::Move;
        if (!which) return false;
        // The switch keys are the scan's alone: no shortcut, default button or field gets them.
        event->accept();
        if (event->type() == QEvent::ShortcutOverride || key->isAutoRepeat()) return true;
        if (event->type() == QEvent::KeyPress)
            FSwitches.Pressed(*which);
        else
            FSwitches.Released(*which);
        return true;
    }
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowActivate:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) QueueRefresh();
        return false;
    case QEvent::Move:
    case QEvent::Resize: {
        // The frame follows what it is on when a panel opens or the window changes size.
        QWidget* shown = FShown ? FShown->Widget.data() : nullptr;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (shown && widget && widget != FHighlight && (widget == shown || widget->isAncestorOf(shown))) QueueRefresh();
        return false;
    }
    default: return false;
    }
}

}  // namespace veltramx::scanning
