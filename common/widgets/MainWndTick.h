#ifndef MAINWNDTICK_H
#define MAINWNDTICK_H

#include <QtGlobal>

#include <functional>

class CDmxThread;
class QObject;
class QTimer;

// The last step of a main window's start, the same in every program: its tick timer (a
// precise timer of `periodMs` calling `onTick`, owned by `window`) starts, then the DMX
// output thread, and `tickClock` takes the program clock's time in microseconds, from which
// the first tick counts. Returns the timer.
QTimer* StartMainWndTick(QObject* window, const std::function<void()>& onTick, int periodMs, CDmxThread* thread,
                         qint64& tickClock);

#endif
