/*
 * Draws the areas as side-by-side rectangles, with their limits scaled from a 0 to 1023 range to
 * the widget's width. Refresh computes m_rects from pSaShow, and paintEvent only draws what it
 * left there. A resize refreshes by itself, but a changed limit needs a call to Refresh.
 */
#include "standalone/StaticSaAreasCtrl.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "devices/SaShow.h"
#include "frame/OBTranslate.h"
#include "standalone/SaAreasPaint.h"
#include "standalone/SaPictures.h"

CStaticSaAreasCtrl::CStaticSaAreasCtrl(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

int CStaticSaAreasCtrl::GetPosFromValue(int value) const
{
    return static_cast<int>(static_cast<float>(value) * (static_cast<float>(width()) / 1023.0f));
}

void CStaticSaAreasCtrl::Refresh()
{
    const int n = SaAreasCount();
    for (QRect& r : m_rects)
        r = QRect();
    m_rects[0] = rect();
    // Each area first reaches the right edge, then the next limit cuts it back: at width 1023 a
    // limit of 400 ends area 0 at pixel 399 and starts area 1 at 400.
    for (int i = 0; i + 1 < n; ++i) {
        const int x = GetPosFromValue(pSaShow ? pSaShow->GetSaAreaEnd(i) : 0);
        m_rects[i + 1] = QRect(QPoint(x, 0), QPoint(width() - 1, height() - 1));
        m_rects[i].setRight(x - 1);
    }
    m_rects[n - 1].setRight(width() - 1);
    update();
}

void CStaticSaAreasCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton)
        return;
    QMenu menu(this);
    QAction* action = menu.addAction(SaIcon(SA_ICON32_EDIT), GetOBWord(67));
    if (menu.exec(event->globalPos()) == action)
        Edit();
}

void CStaticSaAreasCtrl::mouseDoubleClickEvent(QMouseEvent*) { Edit(); }

void CStaticSaAreasCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintSaAreas(painter, this, m_rects, SaAreasCount());
    PaintSaUniverseLine(painter, this, GetPosFromValue(511));
}

void CStaticSaAreasCtrl::resizeEvent(QResizeEvent*) { Refresh(); }
