#ifndef ORBENA_LIVEWND_H
#define ORBENA_LIVEWND_H

#include <QAudioDeviceInfo>

#include "mainwindow/standins/StandInWnd.h"

namespace orbena {

// Stand-in for the live board: the main window closes it at shutdown when it is shown.
class CLiveWnd : public CStandInWnd
{
public:
    explicit CLiveWnd(QWidget* parent) : CStandInWnd("LiveWnd", parent) {}
    // Closes the board; `bQuit`: the program quits with it.
    virtual void Close(bool bQuit) {}
    // The board follows the audio output device; noted, so the main window's call is seen.
    virtual void Update(const QAudioDeviceInfo& device) { audioOutName = device.deviceName(); }
    QString audioOutName;
};

} // namespace orbena

#endif
