#include "widgets/AudioSetup.h"

#include <QAudioDeviceInfo>

#include "frame/IniFile.h"
#include "links/BeatDetector.h"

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

CAudioDevicesHost::CAudioDevicesHost(CIniFile& iniFile, CBeatDetector& beatDetector)
    : m_iniFile(iniFile), m_beatDetector(beatDetector)
{
}

QList<QAudioDeviceInfo> CAudioDevicesHost::GetAudioDevices(QAudio::Mode mode) const
{
    return audioDevices ? audioDevices(mode) : QAudioDeviceInfo::availableDevices(mode);
}

QAudioDeviceInfo CAudioDevicesHost::GetAudioDevice(QAudio::Mode mode) const
{
    return mode == QAudio::AudioInput ? audioInDevice : audioOutDevice;
}

void CAudioDevicesHost::SetAudioInputDevice(const QAudioDeviceInfo& device)
{
    audioInDevice = device;
    m_iniFile.m_strAudioIn = device.deviceName();
    m_beatDetector.SetAudioDevice(device);
}

void CAudioDevicesHost::SetAudioOutputDevice(const QAudioDeviceInfo& device)
{
    audioOutDevice = device;
    m_iniFile.m_strAudioOut = device.deviceName();
}
