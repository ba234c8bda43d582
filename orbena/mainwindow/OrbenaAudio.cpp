// The audio devices: the stored ones chosen at start, the input handed to the beat
// detector, the output to the live board while it is shown.

#include "mainwindow/Orbena.h"
#include "liveboard/LiveWnd.h"
#include "widgets/AudioSetup.h"

namespace orbena {

QList<QAudioDeviceInfo> Orbena::GetAudioDevices(QAudio::Mode mode) const
{
    return audioDevices ? audioDevices(mode) : QAudioDeviceInfo::availableDevices(mode);
}

QAudioDeviceInfo Orbena::GetAudioDevice(QAudio::Mode mode) const
{
    return mode == QAudio::AudioInput ? audioInDevice : audioOutDevice;
}

void Orbena::SetAudioInputDevice(const QAudioDeviceInfo& device)
{
    audioInDevice = device;
    iniFile.m_strAudioIn = device.deviceName();
    beatDetector.SetAudioDevice(device);
}

void Orbena::SetAudioOutputDevice(const QAudioDeviceInfo& device)
{
    audioOutDevice = device;
    iniFile.m_strAudioOut = device.deviceName();
    if (show.mainWndFlags.liveBoard && pLiveWnd)
        pLiveWnd->Update(device);
}

void Orbena::InitAudio()
{
    InitAudioDevices(*this, iniFile);
}

} // namespace orbena
