// The audio devices: the stored ones chosen at start, the input handed to the beat
// detector, the output to the live board while it is shown.

#include "mainwindow/Orbena.h"
#include "liveboard/LiveWnd.h"
#include "widgets/AudioSetup.h"

namespace orbena {

void Orbena::SetAudioOutputDevice(const QAudioDeviceInfo& device)
{
    CAudioDevicesHost::SetAudioOutputDevice(device);
    if (show.mainWndFlags.liveBoard && pLiveWnd)
        pLiveWnd->Update(device);
}

void Orbena::InitAudio()
{
    InitAudioDevices(*this, iniFile);
}

} // namespace orbena
