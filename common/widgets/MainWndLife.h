#ifndef MAINWNDLIFE_H
#define MAINWNDLIFE_H

#include <functional>

class QString;
class CArtNetManager;
class CDeviceManager;
class CDmxThread;
class CDmxUniverseBuffer;
class CIniFile;
class IMainWndHost;
class IStartWizard;
class QCloseEvent;
class QMainWindow;
class QTimer;

// The steps of a main window's close and end that are the same in every program; the
// program's own steps go between them.

// A close before the start wizard ended (`initDone` false): only the interfaces it opened
// close, no setting is kept, and the program ends. True when it was such a close (done).
bool CloseUnstartedMainWnd(bool initDone, CDeviceManager& deviceManager, QCloseEvent* event);
// The first steps once the user let the window close: the tick and the output stop, the
// interfaces' configuration is kept and they close, the 3D link and the phone server stop.
void StopMainWndServices(QTimer* timer, CDmxThread* thread, IMainWndHost& host, CDeviceManager& deviceManager);
// The last: the window's normal geometry (none while maximised) goes into the settings,
// which `write` (the program's writer) then writes; a write that failed is told over the
// window.
void WriteMainWndSettings(QMainWindow* window, CIniFile& iniFile, const std::function<bool(QString* reason)>& write);

// The first steps of the window's destruction: the tick and the output thread stop, the
// Art-Net manager goes and the start wizard, if still there, with it.
void EndMainWnd(QTimer* timer, CDmxThread*& thread, CDmxUniverseBuffer*& dmxOutput, CArtNetManager*& artNet,
                IStartWizard*& wizard);

#endif
