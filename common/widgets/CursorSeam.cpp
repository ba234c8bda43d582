/*
 * Routes pointer actions through one replaceable object, falling back to a built-in one that calls
 * Qt directly.
 */
#include "widgets/CursorSeam.h"

#include <QCursor>
#include <QWidget>

namespace {
// Not owned: an installed seam must outlive its use, or be reset with null before it is destroyed.
ICursorSeam* g_pSeam = nullptr;
}

QPoint ICursorSeam::Pos()
{
    return QCursor::pos();
}

void ICursorSeam::MoveTo(const QPoint& global)
{
    QCursor::setPos(global);
}

void ICursorSeam::SetBlank(QWidget* widget, bool blank)
{
    widget->setCursor(blank ? Qt::BlankCursor : Qt::ArrowCursor);
}

void ICursorSeam::Grab(QWidget* widget)
{
    widget->grabMouse();
}

void ICursorSeam::Release(QWidget* widget)
{
    widget->releaseMouse();
}

ICursorSeam& CursorSeam()
{
    static ICursorSeam real;
    return g_pSeam ? *g_pSeam : real;
}

void SetCursorSeam(ICursorSeam* seam)
{
    g_pSeam = seam;
}
