#include "pages/PageWnd.h"

#include <QPainter>

void CPageWnd::UpdateBackground()
{
    update();
}

void CPageWnd::paintEvent(QPaintEvent*)
{
}

void CPageWnd::DrawButton(QPainter*, const QRect&, int, int) const {}
void CPageWnd::DrawScene(QPainter*, int, bool) {}
void CPageWnd::DrawEffect(QPainter*, int, bool) {}
void CPageWnd::DrawTriggerButton(QPainter*, int, bool) {}
void CPageWnd::DrawPresetEffect(QPainter*, CPresetEffect*, int, bool) {}
void CPageWnd::DrawTriggers(QPainter*, const COBTrigger&, QRect&) const {}
void CPageWnd::DrawCurTime(QPainter*, int) {}

QRect CPageWnd::GetPresetEffectSliderRect(int i, bool bTrack) const
{
    if (i < 0 || i >= listBottomRects.size())
        return QRect();
    const QRect b = listBottomRects.at(i);
    if (bTrack)
        return QRect(QPoint(b.left(), b.top() - 9), QPoint(b.right() - 1, b.top() + 14));
    return QRect(QPoint(b.left() + 13, b.top() - 9), QPoint(b.right() - 13, b.top() + 14));
}
