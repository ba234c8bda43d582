#include "widgets/AudioSetup.h"

#include <QAudioDeviceInfo>

#include "frame/IniFile.h"
#include "frame/MainWndHost.h"

void InitAudioDevices(IMainWndHost& host, const CIniFile& iniFile)
{
    // Copies: handing a device over stores its name in the settings.
    const QString inName = iniFile.m_strAudioIn;
    const QString outName = iniFile.m_strAudioOut;
    // No name stored: the system's default stays, and the sound system is not asked for
    // its device list (a slow walk of every card) at start.
    if (!inName.isEmpty())
        for (const QAudioDeviceInfo& device : host.GetAudioDevices(QAudio::AudioInput))
            if (device.deviceName() == inName) {
                host.SetAudioInputDevice(device);
                break;
            }
    if (!outName.isEmpty())
        for (const QAudioDeviceInfo& device : host.GetAudioDevices(QAudio::AudioOutput))
            if (device.deviceName() == outName) {
                host.SetAudioOutputDevice(device);
                break;
            }
}
