#ifndef SLIDERKIT_H
#define SLIDERKIT_H

#include <QApplication>
#include <QList>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

#include "frame/MainWndHost.h"
#include "frame/OBTrigger.h"
#include "widgets/CursorSeam.h"

// Records what the faders do to the pointer instead of moving the real one; installed for
// its lifetime.
class CCursorRecorder : public ICursorSeam
{
public:
    CCursorRecorder() { SetCursorSeam(this); }
    ~CCursorRecorder() override { SetCursorSeam(nullptr); }
    QPoint Pos() override { return pos; }
    void MoveTo(const QPoint& global) override
    {
        moves.append(global);
        pos = global;
    }
    void SetBlank(QWidget*, bool blank) override { blanks.append(blank); }
    void Grab(QWidget*) override { grabs++; }
    void Release(QWidget*) override { releases++; }

    QPoint pos;            // where the pointer is: the last move, or set by the test
    QList<QPoint> moves;
    QList<bool> blanks;
    int grabs = 0;
    int releases = 0;
};

// A main window whose trigger learn answers as told; installed for its lifetime.
class CFakeMainWndHost : public IMainWndHost
{
public:
    explicit CFakeMainWndHost(bool handles) : m_bHandles(handles) { pMainWndHost = this; }
    ~CFakeMainWndHost() override { pMainWndHost = nullptr; }
    bool SetTrigger(COBTrigger& trigger) override
    {
        asked.append(&trigger);
        return m_bHandles;
    }
    bool m_bHandles;
    QList<COBTrigger*> asked;
};

// Mouse events with the modifiers a drag needs (QTest's moves carry none).
inline void SendMouse(QWidget* w, QEvent::Type type, const QPoint& pos,
                      Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, held, mods);
    QApplication::sendEvent(w, &e);
}

#endif
