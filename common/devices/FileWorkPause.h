#ifndef FILEWORKPAUSE_H
#define FILEWORKPAUSE_H

#include <QString>

class CDeviceManager;
class CDmxThread;
class IDeviceHost;

// The pause around reading or writing a project: output and the interfaces' DMX input
// stop, the main window is marked busy (its tick then only blinks the error indicators)
// and the message shows on the splash screen. However the work ends, the interfaces get
// their configuration again, the busy mark goes and output comes back.
class CFileWorkPause
{
public:
    // `thread` may be null (no output yet): its steps are skipped. `busy` is the main
    // window's file-busy flag; `host` shows the message.
    CFileWorkPause(CDmxThread* thread, CDeviceManager& devices, IDeviceHost& host, bool& busy,
                   const QString& message);
    ~CFileWorkPause();
    CFileWorkPause(const CFileWorkPause&) = delete;
    CFileWorkPause& operator=(const CFileWorkPause&) = delete;

private:
    CDmxThread* m_thread;
    CDeviceManager& m_devices;
    bool& m_busy;
};

#endif
