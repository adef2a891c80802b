// The splash window shown while the main window is built; it goes away six seconds
// after it first painted.
#pragma once

#include <QTimer>
#include <QWidget>

namespace veltramx {

class TFormSplash : public QWidget {
    Q_OBJECT
public:
    static constexpr int ShowTimeMs = 6000;

    explicit TFormSplash(int showTimeMs = ShowTimeMs, QWidget* parent = nullptr);
    bool IsInitialized() const { return FInitialized; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void StartupTimerTimer();

    QTimer StartupTimer;
    bool FInitialized = false;
};

}  // namespace veltramx
