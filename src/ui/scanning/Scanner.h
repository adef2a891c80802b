// Switch scanning: the highlight walks the controls of the window in front, in groups,
// and the user's switches (plain keys, as the adapter sends them) move it and pick what it
// is on. In automatic mode the highlight moves on by itself every interval and one switch
// selects; in step mode one switch moves it and the other selects. Holding the select
// switch for more than two seconds cancels the dialog in front; in the main window it
// brings the scan back to the top.
//
// Scanning never does what the user did not pick. A pick acts as the keyboard would: it
// presses a button, opens a group, a list or a combo box to scan what is inside, or opens
// a scanning board for text and keys (the character board for text fields, the key board
// for key fields and key sequences). After a pick the scan starts again at the top of the
// window; the steps of a spin box stay, so that they can be picked again and again.
//
// A highlighted control gets the keyboard focus, so a screen reader says its name; a group,
// a block of entries or a step is announced to assistive technology as the item that has
// the focus. Scanning watches the keyboard of the whole application while it runs: only
// the switch keys are taken, every other key goes where it always goes.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "i18n/KeyMapping.h"
#include "ui/scanning/ScanClock.h"
#include "ui/scanning/ScanItems.h"
#include "ui/scanning/ScanSettings.h"
#include "ui/scanning/ScanSound.h"
#include "ui/scanning/ScanSwitches.h"

namespace veltramx::scanning {

class TScanHighlight;

class TScanner : public QObject {
    Q_OBJECT
public:
    // `sound` may be null (no sound at all); both must outlive the scanner.
    TScanner(IScanClock& clock, IScanSound* sound, QObject* parent = nullptr);
    ~TScanner() override;

    // Starts or stops scanning as `settings.Enabled` says, with its mode, interval, keys and sound.
    void SetSettings(const TScanSettings& settings);
    const TScanSettings& Settings() const { return FSettings; }
    bool IsRunning() const { return FRunning; }

    // The window that scanning comes back to; a long press never closes it.
    void SetHomeWindow(QWidget* window) { FHome = window; }
    // The key table of the keyboard layout, which the boards offer.
    void SetKeyLayoutSource(std::function<std::shared_ptr<const TKeyMappingList>()> source) {
        FKeyLayout = std::move(source);
    }

    // What the highlight is on now, and its spoken name; none while scanning is off.
    std::optional<TScanItem> Current() const;
    QString CurrentName() const { return FShownName; }
    TScanHighlight* Highlight() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TLevel {
        TScanItem Owner;
        std::vector<TScanItem> Items;
        int Index = 0;
    };
    struct TSession {
        QPointer<QWidget> Window;
        std::vector<TLevel> Path;  // the window first, the group being scanned last
    };

    void Start();
    void Stop();
    QWidget* TargetWindow() const;
    TSession* CurrentSession();
    // Drops the groups that are gone and reads the current one afresh; false when the
    // window has nothing to scan.
    bool Validate(TSession& session);
    void Show(bool moved);
    void Announce(const TScanItem& item);
    void Refresh();
    void QueueRefresh();
    void RestartAutoTimer();

    void Advance();
    void Select();
    void Cancel();
    void Enter(TSession& session, const TScanItem& owner);
    void Back(TSession& session);
    void ToTop(TSession& session);
    // Runs `action` once the key event that asked for it is done, then shows the scan again.
    void Later(std::function<void()> action);
    void OpenTextEntry(QWidget* field);
    // Acts on a control as the keyboard would; runs after the key event that picked it.
    void Activate(QWidget* control);
    void PickEntry(const TScanItem& entry);
    void SendKey(QWidget* target, int key);

    IScanClock& FClock;
    IScanSound* FSound;
    TScanSettings FSettings;
    bool FRunning = false;
    QPointer<QWidget> FHome;
    std::function<std::shared_ptr<const TKeyMappingList>()> FKeyLayout;
    std::vector<TSession> FSessions;
    QPointer<QWidget> FShownWindow;
    std::optional<TScanItem> FShown;
    QString FShownName;
    QPointer<TScanHighlight> FHighlight;
    std::unique_ptr<IScanTimer> FAutoTimer;
    TScanSwitches FSwitches;
    bool FRefreshQueued = false;
    // The key event scanning is handing to a widget itself; the filter lets it through. An
    // event, not a flag: a key that opens a question runs a nested event loop, in which
    // the switches must go on working.
    const QEvent* FInjected = nullptr;
};

}  // namespace veltramx::scanning
