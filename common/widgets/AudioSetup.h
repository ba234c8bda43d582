#ifndef AUDIOSETUP_H
#define AUDIOSETUP_H

#include <QAudioDeviceInfo>
#include <QList>

#include <functional>

#include "frame/MainWndHost.h"

class CBeatDetector;
class CIniFile;

// Puts the stored sound devices in use: the input and output the settings name
// (m_strAudioIn, m_strAudioOut) are looked up among the host's devices and handed to it.
// A device that is gone leaves the system's default in use, without a word.
void InitAudioDevices(IMainWndHost& host, const CIniFile& iniFile);

// The sound devices of a main window, the same in every program: the ones in use (the
// system's defaults until one is handed over), each handed over named in the settings, the
// input also given to the beat detector. The window derives from it for IMainWndHost.
class CAudioDevicesHost : public IMainWndHost
{
public:
    // Held, not used until a device is handed over: the window's own members may be built
    // after this base.
    CAudioDevicesHost(CIniFile& iniFile, CBeatDetector& beatDetector);

    // The devices `audioDevices` lists, else the system's.
    QList<QAudioDeviceInfo> GetAudioDevices(QAudio::Mode mode) const override;
    QAudioDeviceInfo GetAudioDevice(QAudio::Mode mode) const override;
    void SetAudioInputDevice(const QAudioDeviceInfo& device) override;
    void SetAudioOutputDevice(const QAudioDeviceInfo& device) override;

    QAudioDeviceInfo audioInDevice = QAudioDeviceInfo::defaultInputDevice();
    QAudioDeviceInfo audioOutDevice = QAudioDeviceInfo::defaultOutputDevice();
    // The set-up's stand-in for the sound system's list; empty: the system's.
    std::function<QList<QAudioDeviceInfo>(QAudio::Mode)> audioDevices;

private:
    CIniFile& m_iniFile;
    CBeatDetector& m_beatDetector;
};

#endif
