// The red count on the system information button that says newer firmware packages lie in
// the firmware folder. It sits in the anchor button's corner and follows its size.
#pragma once

#include <QLabel>

namespace veltramx {

class TFirmwareBadgeLabel : public QLabel {
    Q_OBJECT
public:
    explicit TFirmwareBadgeLabel(QWidget* anchor);

    // Shows the count (or hides the badge) as the firmware folder watch reports it.
    void ShowCount(bool visible, int count);
    bool Wanted() const { return FWanted; }
    int Count() const { return FCount; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();

    QWidget* FAnchor;
    bool FWanted = false;
    int FCount = 0;
};

}  // namespace veltramx
