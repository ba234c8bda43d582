#ifndef AUDIOSETUP_H
#define AUDIOSETUP_H

class CIniFile;
class IMainWndHost;

// Puts the stored sound devices in use: the input and output the settings name
// (m_strAudioIn, m_strAudioOut) are looked up among the host's devices and handed to it.
// A device that is gone leaves the system's default in use, without a word.
void InitAudioDevices(IMainWndHost& host, const CIniFile& iniFile);

#endif
