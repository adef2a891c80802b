// What the scanning highlight can stop at in a window, built from the window's widgets
// each time it is needed, so that panels that open, rows that are rebuilt and controls that
// are switched off are always scanned as they are now.
//
// A window is scanned in groups: its regions (widgets marked with the property "region"),
// then the controls inside the chosen region (regions may nest), with a Back step at the end
// of every group. Controls are the widgets the keyboard reaches with Tab, in Tab order; a
// region with a single control is that control. Lists and combo boxes scan their entries
// once they are selected (long ones in blocks first), spin boxes their two steps. The
// buttons of a question come safe answer first: the one Escape presses, then the others
// from the harmless to the destructive.
#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

class QAbstractButton;
class QAbstractItemView;
class QDialogButtonBox;
class QModelIndex;

namespace veltramx::scanning {

// The dynamic property that marks a widget as a group of the scan.
constexpr const char* RegionProperty = "region";

enum class TItemKind {
    Group,    // a region: selecting it scans its controls
    Control,  // a control: selecting it acts on it
    Entries,  // a list or combo box (or a block of its entries): selecting it scans them
    Entry,    // one entry of a list or combo box
    Step,     // one step up or down of a spin box
    Back,     // leaves the group
};

struct TScanItem {
    TItemKind Kind = TItemKind::Control;
    QPointer<QWidget> Widget;  // the region, control, list, combo box or spin box; Back: the group it leaves
    std::vector<int> Rows;     // Entries: the rows of the block; Entry: its row
    int Step = 0;              // Step: +1 or -1

    bool operator==(const TScanItem& other) const;
};

// Entries of a list or combo box are scanned in blocks when there are more than this many.
constexpr int DirectEntriesLimit = 10;
constexpr int EntriesPerBlock = 8;

// The items inside `owner` (a window or region, a list or combo box, a spin box) in scanning
// order; the Back step comes last unless `top` (the window itself has none).
std::vector<TScanItem> ItemsOf(const TScanItem& owner, bool top);

// Still there to be scanned: alive, shown, enabled; a combo box's entries while its list is open.
bool IsLive(const TScanItem& item);

// What a screen reader says for the item.
QString SpokenName(const TScanItem& item);

// Where the highlight goes: a widget and a rectangle in its coordinates.
struct TScanPlace {
    QWidget* Widget = nullptr;
    QRect Rect;
};
TScanPlace PlaceOf(const TScanItem& item);

// The list view behind a list or a combo box, and the model index of one of its rows.
QAbstractItemView* EntryView(QWidget* listOrCombo);
QModelIndex EntryIndex(QWidget* listOrCombo, int row);

// The answer that changes nothing: what Escape presses in a question, if it has one.
QAbstractButton* SafeAnswer(QDialogButtonBox* buttons);

}  // namespace veltramx::scanning
