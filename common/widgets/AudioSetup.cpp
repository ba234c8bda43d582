#include "widgets/AudioSetup.h"

#include <QAudioDeviceInfo>

#include "frame/IniFile.h"
#include "frame/MainWndHost.h"

void InitAudioDevices(IMainWndHost& host, const CIniFile& iniFile)
{
    // Copies: handing a device over stores its name in the settings.
    const QString inName = iniFile.m_strAudioIn;
    const QString outName = iniFile.m_strAudioOut;
    for (const QAudioDeviceInfo& device : host.GetAudioDevices(QAudio::AudioInput))
        if (device.deviceName() == inName) {
            host.SetAudioInputDevice(device);
            break;
        }
    for (const QAudioDeviceInfo& device : host.GetAudioDevices(QAudio::AudioOutput))
        if (device.deviceName() == outName) {
            host.SetAudioOutputDevice(device);
            break;
        }
}
