// A status line that assistive technology reads out when it changes: connection changes
// and the outcome of saving to the adapter are announced here as well as shown. It reports
// itself as a notification and raises the events a screen reader listens for (the text
// appears anew, its name changes), since this Qt has no announcement event of its own.
#pragma once

#include <QLabel>

namespace veltramx {

class TLiveStatus : public QLabel {
    Q_OBJECT
public:
    explicit TLiveStatus(QWidget* parent = nullptr);

    void Announce(const QString& text);

    // Installs the accessibility interface of the class; once per application.
    static void RegisterAccessibility();
};

}  // namespace veltramx
