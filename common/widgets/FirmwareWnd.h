#ifndef FIRMWAREWND_H
#define FIRMWAREWND_H

#include "devices/FirmwareProgress.h"

#include <QDialog>
#include <QFont>

class QLabel;
class QMovie;

// The small always-on-top window that shows the step a firmware update is at, with an
// animation while the user must unplug or replug the USB cable.
class CFirmwareWnd : public QDialog, public IFirmwareWindow
{
    Q_OBJECT
public:
    explicit CFirmwareWnd(QWidget* parent);
    ~CFirmwareWnd() override;

    void Show() override;
    void Message(const QString& text) override;
    void DisplayGif(const QString& file, const QString& text) override;
    void HideGif() override;
    void Close() override;

    // The factory the device manager makes its progress windows with.
    static FirmwareWindowFactory Factory();

    QLabel* m_pMessage = nullptr;
    QLabel* m_pAnimation = nullptr;

private:
    QFont m_font;
    QMovie* m_pMovie = nullptr;
};

#endif
