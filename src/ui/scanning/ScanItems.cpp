/*
 * Computes scan items from the live widgets on every call. ItemsOf dispatches on the owner's kind.
 * A group yields its Tab-ordered controls, with each nested region folded into one Group item. An
 * Entries item yields its rows directly or in blocks, and a Control yields an increase and a
 * decrease Step. Every list below the top level ends with Back. Buttons of a dialog button box are
 * reordered in place by SafetyRank. SpokenName and PlaceOf turn an item into the text the screen
 * reader says and the place the highlight frames.
 */
#include "ui/scanning/ScanItems.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>

#include "ui/KeyCaptureEdit.h"

namespace veltramx::scanning {

namespace {

// A widget is a region only when its property converts to true; a widget without the property is
// not one.
bool IsRegion(const QWidget* widget) { return widget->property(RegionProperty).toBool(); }

// Parts of a compound control (the text field of a spin box, the list of a combo box) are
// reached through the control.
bool InsideCompound(const QWidget* widget, const QWidget* window) {
    // Walks ancestors up to, but not including, the window; any spin box, combo box or item view
    // on that path makes the widget a part.
    for (const QWidget* p = widget->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p))
            return true;
    return false;
}

// Something a pick can act on; text that can only be read is left to the screen reader.
bool IsActionable(const QWidget* widget) {
    // A key capture field counts at once, before the line-edit and read-only tests below.
    if (qobject_cast<const TKeyCaptureEdit*>(widget)) return true;
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return !edit->isReadOnly();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) return !spin->isReadOnly();
    // Anything else counts unless it is a label, a rich or plain text view, or a scroll bar.
    return !qobject_cast<const QLabel*>(widget) && !qobject_cast<const QTextEdit*>(widget) &&
           !qobject_cast<const QPlainTextEdit*>(widget) && !qobject_cast<const QScrollBar*>(widget);
}

bool IsScannable(const QWidget* widget, const QWidget* window) {
    // Requires Tab focus, so widgets reached only by clicking are skipped, and no focus proxy,
    // since focus would go to the proxy instead.
    return widget != window && widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy() &&
           !InsideCompound(widget, window) && IsActionable(widget);
}

// The controls inside `root`, in Tab order.
std::vector<QWidget*> ControlsIn(QWidget* root) {
    QWidget* window = root->window();
    std::vector<QWidget*> controls;
    // The chain is a ring; the bound only guards against a broken one.
    QWidget* widget = window;
    // Starts at the window and follows the focus chain until it comes back to the window or ends.
    for (int i = 0; i < 100000; ++i) {
        widget = widget->nextInFocusChain();
        if (!widget || widget == window) break;
        // A widget met twice in the chain is added only once.
        if ((root == window || root->isAncestorOf(widget)) && IsScannable(widget, window) &&
            std::find(controls.begin(), controls.end(), widget) == controls.end())
            controls.push_back(widget);
    }
    return controls;
}

QWidget* OutermostRegionBelow(QWidget* control, QWidget* group) {
    QWidget* found = nullptr;
    // found is overwritten on each match, so the region nearest the group wins: a control in
    // region A inside region B inside the group gives B.
    for (QWidget* p = control->parentWidget(); p && p != group; p = p->parentWidget())
        if (IsRegion(p)) found = p;
    return found;
}

// Lower ranks come first: the safe answer 0, reject 1, roles not listed (such as accept) 2, no 3,
// reset 4, destructive 5.
int SafetyRank(QAbstractButton* button, QDialogButtonBox* box) {
    if (button == SafeAnswer(box)) return 0;
    switch (box->buttonRole(button)) {
    case QDialogButtonBox::RejectRole: return 1;
    case QDialogButtonBox::NoRole: return 3;
    case QDialogButtonBox::ResetRole: return 4;
    case QDialogButtonBox::DestructiveRole: return 5;
    default: return 2;
    }
}

// The buttons of a question keep their places among the items, but come safe answer first.
void SafeAnswersFirst(std::vector<TScanItem>& items) {
    // Collects each distinct button box that holds at least one of the items.
    std::vector<QDialogButtonBox*> boxes;
    for (const TScanItem& item : items)
        if (auto* box = qobject_cast<QDialogButtonBox*>(item.Widget->parentWidget());
            box && std::find(boxes.begin(), boxes.end(), box) == boxes.end())
            boxes.push_back(box);
    for (QDialogButtonBox* box : boxes) {
        std::vector<std::size_t> places;
        std::vector<QAbstractButton*> buttons;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (auto* button = qobject_cast<QAbstractButton*>(items[i].Widget.data());
                button && button->parentWidget() == box) {
                places.push_back(i);
                buttons.push_back(button);
            }
        // stable_sort keeps the box's own order among equal ranks; the sorted buttons are then
        // written back into the slots the box's buttons held, so [field, OK, Cancel] becomes
        // [field, Cancel, OK].
        std::stable_sort(buttons.begin(), buttons.end(), [box](QAbstractButton* a, QAbstractButton* b) {
            return SafetyRank(a, box) < SafetyRank(b, box);
        });
        for (std::size_t i = 0; i < places.size(); ++i) items[places[i]].Widget = buttons[i];
    }
}

std::vector<TScanItem> GroupItems(QWidget* group) {
    std::vector<TScanItem> items;
    // A control inside a nested region stands for that region, and later controls of the same
    // region are skipped, so each region appears once, at its first control's place.
    for (QWidget* control : ControlsIn(group)) {
        QWidget* region = OutermostRegionBelow(control, group);
        QWidget* widget = region ? region : control;
        if (std::any_of(items.begin(), items.end(), [widget](const TScanItem& i) { return i.Widget == widget; }))
            continue;
        TScanItem item{region ? TItemKind::Group : TItemKind::Control, widget, {}, 0};
        if (region) {
            // A region with a single control is that control.
            const std::vector<QWidget*> inside = ControlsIn(region);
            // A region holding one control becomes a Control item, so choosing it acts at once
            // instead of entering a group of one.
            if (inside.size() == 1) item = TScanItem{TItemKind::Control, inside.front(), {}, 0};
        }
        items.push_back(item);
    }
    // Reordering runs after collection, so button boxes reordered here still keep the places their
    // buttons had in Tab order.
    SafeAnswersFirst(items);
    return items;
}

std::vector<int> AllEntryRows(QWidget* listOrCombo) {
    std::vector<int> rows;
    QAbstractItemView* view = EntryView(listOrCombo);
    // No view or no model gives no rows.
    if (!view || !view->model()) return rows;
    auto* list = qobject_cast<QListView*>(view);
    const int count = view->model()->rowCount(view->rootIndex());
    for (int row = 0; row < count; ++row) {
        // Only list views can hide rows; hidden rows and rows whose index is not enabled are
        // skipped.
        if (list && list->isRowHidden(row)) continue;
        if (EntryIndex(listOrCombo, row).flags().testFlag(Qt::ItemIsEnabled)) rows.push_back(row);
    }
    return rows;
}

std::vector<TScanItem> EntryItems(const TScanItem& owner) {
    std::vector<int> rows = owner.Rows;
    // An owner without rows (a whole list or combo box) takes all visible, enabled rows; a block
    // keeps its own rows.
    if (rows.empty()) rows = AllEntryRows(owner.Widget);
    const int count = EntryView(owner.Widget) ? EntryView(owner.Widget)->model()->rowCount() : 0;
    // Rows at or past the model's current row count are dropped, since the model may have shrunk
    // after the block was made.
    std::erase_if(rows, [count](int row) { return row >= count; });
    std::vector<TScanItem> items;
    const int n = static_cast<int>(rows.size());
    if (n <= DirectEntriesLimit) {
        for (int row : rows) items.push_back({TItemKind::Entry, owner.Widget, {row}, 0});
        return items;
    }
    // Long lists in blocks of equal size, at most EntriesPerBlock blocks of at least
    // EntriesPerBlock entries; a block that is still long is split again when chosen.
    const int size = std::max(EntriesPerBlock, (n + EntriesPerBlock - 1) / EntriesPerBlock);
    for (int first = 0; first < n; first += size) {
        std::vector<int> block(rows.begin() + first, rows.begin() + std::min(n, first + size));
        // A block of one row, such as the last of 17 rows (8, 8, 1), is an Entry to pick, not a
        // block to open.
        if (block.size() == 1)
            items.push_back({TItemKind::Entry, owner.Widget, block, 0});
        else
            items.push_back({TItemKind::Entries, owner.Widget, block, 0});
    }
    return items;
}

QString EntryText(QWidget* listOrCombo, int row) {
    return EntryIndex(listOrCombo, row).data(Qt::DisplayRole).toString();
}

QString ControlName(QWidget* widget) {
    // The name given to the control comes first: on Linux, Qt reports a combo box's
    // current entry as its name.
    if (!widget->accessibleName().isEmpty()) return widget->accessibleName();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    // Without an accessible interface the fallback is accessibleName, already known to be empty
    // here.
    if (!iface) return widget->accessibleName();
    QString name = iface->text(QAccessible::Name);
    if (name.isEmpty()) {
        const auto labels = iface->relations(QAccessible::Label);
        if (!labels.isEmpty()) name = labels.first().first->text(QAccessible::Name);
    }
    // The tooltip is the last fallback when neither the interface nor a label gives a name.
    return name.isEmpty() ? widget->toolTip() : name;
}

}  // namespace

bool TScanItem::operator==(const TScanItem& other) const {
    // All four fields are compared, so two blocks of the same list, or the two steps of one spin
    // box, are different items.
    return Kind == other.Kind && Widget == other.Widget && Rows == other.Rows && Step == other.Step;
}

QAbstractItemView* EntryView(QWidget* listOrCombo) {
    // A combo box's entries live in its popup view.
    if (auto* combo = qobject_cast<QComboBox*>(listOrCombo)) return combo->view();
    return qobject_cast<QAbstractItemView*>(listOrCombo);
}

QModelIndex EntryIndex(QWidget* listOrCombo, int row) {
    if (auto* combo = qobject_cast<QComboBox*>(listOrCombo))
        return combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
    QAbstractItemView* view = EntryView(listOrCombo);
    if (!view || !view->model()) return {};
    const auto* list = qobject_cast<QListView*>(view);
    // A list view uses its model column; any other view uses column 0.
    return view->model()->index(row, list ? list->modelColumn() : 0, view->rootIndex());
}

QAbstractButton* SafeAnswer(QDialogButtonBox* box) {
    // Tried in order: the message box's escape button, the Cancel button, a lone button, then the
    // only button with the reject role, then the only one with the no role.
    if (auto* question = qobject_cast<QMessageBox*>(box->parentWidget()); question && question->escapeButton())
        return question->escapeButton();
    if (QAbstractButton* cancel = box->button(QDialogButtonBox::Cancel)) return cancel;
    const QList<QAbstractButton*> buttons = box->buttons();
    if (buttons.size() == 1) return buttons.first();
    for (const QDialogButtonBox::ButtonRole role : {QDialogButtonBox::RejectRole, QDialogButtonBox::NoRole}) {
        QAbstractButton* only = nullptr;
        int count = 0;
        for (QAbstractButton* button : buttons)
            if (box->buttonRole(button) == role) {
                only = button;
                ++count;
            }
        // A role held by several buttons is ambiguous, so the next role is tried; if every step
        // fails there is no safe answer and null is returned.
        if (count == 1) return only;
    }
    return nullptr;
}

std::vector<TScanItem> ItemsOf(const TScanItem& owner, bool top) {
    std::vector<TScanItem> items;
    // An owner whose widget is gone has no items, not even Back.
    if (!owner.Widget) return items;
    switch (owner.Kind) {
    case TItemKind::Group: items = GroupItems(owner.Widget); break;
    case TItemKind::Entries: items = EntryItems(owner); break;
    case TItemKind::Control:
        // Increase comes before Decrease.
        items = {{TItemKind::Step, owner.Widget, {}, +1}, {TItemKind::Step, owner.Widget, {}, -1}};
        break;
    // Entry, Step and Back items have nothing inside them.
    default: break;
    }
    // Back is added only when there is something besides it; it carries the owner's widget, which
    // PlaceOf frames.
    if (!top && !items.empty()) items.push_back({TItemKind::Back, owner.Widget, owner.Rows, 0});
    return items;
}

bool IsLive(const TScanItem& item) {
    QWidget* widget = item.Widget;
    if (!widget || !widget->isVisible() || !widget->isEnabled()) return false;
    // For a combo box, entries and Back count only while its popup list is shown; the combo box
    // itself stays live when closed.
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && item.Kind != TItemKind::Control)
        return combo->view()->isVisible();
    return true;
}

QString SpokenName(const TScanItem& item) {
    QWidget* widget = item.Widget;
    if (!widget) return {};
    switch (item.Kind) {
    // A group without an accessible name is spoken as "Group".
    case TItemKind::Group:
        return widget->accessibleName().isEmpty() ? QCoreApplication::translate("veltramx::scanning::Items", "Group")
                                                  : widget->accessibleName();
    case TItemKind::Control: return ControlName(widget);
    case TItemKind::Entries:
        // A block is spoken by its first and last entries' texts, e.g. "Apple to Cherry".
        return QCoreApplication::translate("veltramx::scanning::Items", "%1 to %2")
            .arg(EntryText(widget, item.Rows.front()), EntryText(widget, item.Rows.back()));
    case TItemKind::Entry: return EntryText(widget, item.Rows.front());
    case TItemKind::Step: {
        // Only a spin box has a value to add: "Increase (now 5)"; any other widget's step is
        // spoken as the bare word.
        const QString value =
            qobject_cast<QAbstractSpinBox*>(widget) ? qobject_cast<QAbstractSpinBox*>(widget)->text() : QString();
        const QString step = item.Step > 0 ? QCoreApplication::translate("veltramx::scanning::Items", "Increase")
                                           : QCoreApplication::translate("veltramx::scanning::Items", "Decrease");
        return value.isEmpty()
                   ? step
                   : QCoreApplication::translate("veltramx::scanning::Items", "%1 (now %2)").arg(step, value);
    }
    case TItemKind::Back: return QCoreApplication::translate("veltramx::scanning::Items", "Back");
    }
    return {};
}

TScanPlace PlaceOf(const TScanItem& item) {
    QWidget* widget = item.Widget;
    if (!widget) return {};
    const bool entries = item.Kind == TItemKind::Entries || item.Kind == TItemKind::Entry;
    // Entries and blocks are framed on the list's viewport; Back from a combo box frames its popup
    // view.
    if (entries || (item.Kind == TItemKind::Back && qobject_cast<QComboBox*>(widget))) {
        QAbstractItemView* view = EntryView(widget);
        if (!entries) return {view, view->rect()};
        QRect rect;
        // The union of the rows' rectangles, clipped to the viewport so rows scrolled out of view
        // do not stretch the frame beyond it.
        for (int row : item.Rows) rect |= view->visualRect(EntryIndex(widget, row));
        return {view->viewport(), rect & view->viewport()->rect()};
    }
    // Every other item frames its whole widget.
    return {widget, widget->rect()};
}

}  // namespace veltramx::scanning
