// "Update Check": the status window of the web update. It shows the state of a TWebUpdate
// (status text, download progress) and a close button; closing it cancels a running
// download. Shown non-modally whenever the update flow asks for it; closing only hides it.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace veltramx {

class TWebUpdate;

class TfrmWebUpdate : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWebUpdate(TWebUpdate& update, QWidget* parent = nullptr);

protected:
    void reject() override;
    void changeEvent(QEvent* event) override;

private:
    // The window's own texts in the interface language; the status is the update's.
    void Retranslate();
    void ShowRequested();
    void SetStatus(const QString& status);
    void SetProgress(bool visible, int percent);

    TWebUpdate& FUpdate;
    QLabel* lblStatus;
    QProgressBar* Progress;
    QPushButton* btnClose;
};

}  // namespace veltramx
