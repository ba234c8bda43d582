#ifndef MAINWNDTICK_H
#define MAINWNDTICK_H

#include <QtGlobal>

#include <functional>

#include "frame/OBOem.h"

class CDeviceManager;
class CDmxThread;
class IDmxRecordSink;
class CTickClock;
class CDmxUniverseBuffer;
class QObject;
class QTimer;

// The output thread of a main window's start, the same in every program (before its windows,
// after the show sized its universes): made for `universes` over `devices`, with the show's
// DMX input universes `input` and its recorder `recorder`; the show's `dmxOutput` then
// points into it. Returns the thread, a Qt child of `window`, not started.
CDmxThread* MakeMainWndThread(eSoftwareType kind, int universes, QObject* window, CDeviceManager& devices,
                              unsigned char** input, IDmxRecordSink* recorder, CDmxUniverseBuffer*& dmxOutput);
// The last step of a main window's start, the same in every program: its tick timer (a
// precise timer of `periodMs` calling `onTick`, owned by `window`) starts, then the DMX
// output thread, and `tickClock` starts: the first tick counts from now. Returns the timer.
QTimer* StartMainWndTick(QObject* window, const std::function<void()>& onTick, int periodMs, CDmxThread* thread,
                         CTickClock& tickClock);
// The first step of a main window's end, the same in every program: the tick timer stops,
// then the output thread (it reads the show's buffers and calls the device manager) ends
// and goes, and the show's `dmxOutput`, which pointed into it, with it. Either may be null.
void StopMainWndTick(QTimer* timer, CDmxThread*& thread, CDmxUniverseBuffer*& dmxOutput);

#endif
