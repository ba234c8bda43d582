/*
 * Keeps a column of tabs in parallel lists, where one index stands for a tab's text, two pictures,
 * rectangle and visible flag. UpdateTabRects packs the visible tabs from the top, and both hit
 * testing and painting read the rectangles it leaves. A press selects a tab and arms a drag, the
 * first move after it starts the drag, and the release decides whether to detach. Moves without an
 * armed press run the tool tip instead.
 */
#include "widgets/VTabsWnd.h"

#include <QCursor>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include "frame/OBTranslate.h"
#include "widgets/SkinManager.h"

namespace {

QColor SkinColor(int n)
{
    // Gray stands in for a missing skin or an entry past the end of its list; `n` must not be
    // negative, as only the upper end is tested.
    return pSkinManager && n < pSkinManager->m_listColors.size() ? pSkinManager->m_listColors.at(n) : QColor(Qt::gray);
}

int SkinNumber()
{
    return pSkinManager ? pSkinManager->m_iSkin : 1;
}

} // namespace

CVTabsWnd::CVTabsWnd(QWidget* pParent) : QWidget(pParent)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setFixedWidth(SkinNumber() == 2 ? 54 : 47);
    UpdateTabRects();
}

void CVTabsWnd::AddTab(const QPixmap& pixOn, const QPixmap& pixOff, const QString& strText)
{
    m_listTexts.append(strText);
    m_listPixmapsOn.append(pixOn);
    m_listPixmapsOff.append(pixOff);
    // The empty rectangle makes room for the tab: UpdateTabRects goes by the length of this list.
    m_listTabRects.append(QRect());
    m_listVisible.append(true);
    UpdateTabRects();
    update();
}

// Showing a tab selects it without a signal. Hiding one, current or not, selects the first tab
// still visible and emits tabChanged; when none is left, tabEmpty is emitted and the current index
// stays.
void CVTabsWnd::SetTabVisible(int iTab, bool bVisible)
{
    if (iTab < 0 || iTab >= m_listVisible.size())
        return;
    m_listVisible[iTab] = bVisible;
    UpdateTabRects();
    if (bVisible) {
        m_iCurTab = iTab;
        update();
        return;
    }
    const int iFirst = m_listVisible.indexOf(true);
    if (iFirst < 0) {
        update();
        emit tabEmpty();
        return;
    }
    m_iCurTab = iFirst;
    update();
    emit tabChanged(iFirst);
}

void CVTabsWnd::RemoveTab(int iTab)
{
    if (iTab >= 0 && iTab < m_listTexts.size())
        m_listTexts.removeAt(iTab);
    if (iTab >= 0 && iTab < m_listPixmapsOn.size())
        m_listPixmapsOn.removeAt(iTab);
    if (iTab >= 0 && iTab < m_listPixmapsOff.size())
        m_listPixmapsOff.removeAt(iTab);
    if (iTab >= 0 && iTab < m_listTabRects.size())
        m_listTabRects.removeAt(iTab);
    if (iTab >= 0 && iTab < m_listVisible.size())
        m_listVisible.removeAt(iTab);
    UpdateTabRects();
    // Later tabs move down by one, so with tab 3 current, removing tab 1 makes the index 2.
    // Removing tab 0 while it is current gives -1, which paintEvent takes as no current tab.
    if (iTab <= m_iCurTab)
        m_iCurTab--;
    update();
}

void CVTabsWnd::UpdateTabRects()
{
    // One less than the fixed width set in the constructor (54 or 47), so the tabs reach the last
    // pixel column; the two places must agree.
    const int right = SkinNumber() == 2 ? 53 : 46;
    int k = 0;
    for (int i = 0; i < m_listTabRects.size(); i++) {
        if (m_listVisible.value(i, false)) {
            // `k` counts visible tabs only: with tab 1 hidden, tab 2 takes the second place, y 40
            // to 79. A hidden tab's null rectangle contains no point, so TabAt cannot return it.
            m_listTabRects[i] = QRect(QPoint(2, 40 * k), QPoint(right, 40 * k + 39));
            k++;
        } else {
            m_listTabRects[i] = QRect();
        }
    }
}

void CVTabsWnd::Detach()
{
    emit tabDetached(m_iCurTab);
}

void CVTabsWnd::ShowToolTip()
{
    // A started timer is not cancelled when the pointer leaves the tabs; the cleared flag makes it
    // end here without a tip.
    if (!m_bToolTipPending)
        return;
    QToolTip::showText(QCursor::pos(), m_listTexts.value(m_iHoverTab), this);
    m_bToolTipShown = true;
}

int CVTabsWnd::TabAt(const QPoint& pt) const
{
    for (int i = 0; i < m_listTabRects.size(); i++)
        if (m_listTabRects.at(i).contains(pt))
            return i;
    return -1;
}

void CVTabsWnd::mousePressEvent(QMouseEvent* pEvent)
{
    const int iTab = TabAt(pEvent->localPos().toPoint());
    if (iTab < 0)
        return;
    // Done for the right button too, and before the menu opens, so Detach acts on the tab under
    // the pointer.
    if (iTab != m_iCurTab) {
        m_iCurTab = iTab;
        update();
        emit tabChanged(iTab);
    }
    if (pEvent->button() == Qt::RightButton) {
        QMenu menu(this);
        QAction* pDetach = menu.addAction(GetOBWord(570));
        if (menu.exec(pEvent->globalPos()) == pDetach)
            Detach();
    } else {
        m_bPressed = true;
    }
}

void CVTabsWnd::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_bPressed) {
        if (!m_bDragging) {
            grabMouse();
            const QPixmap pix = pSkinManager && pSkinManager->m_listPictures.size() > 8
                                    ? pSkinManager->m_listPictures.at(8)
                                    : QPixmap();
            setCursor(QCursor(pix, pix.width() / 2, pix.height() / 2));
            m_bDragging = true;
        }
        return;
    }
    if (m_bToolTipShown) {
        // The move that hides the tip ends here; the next one over a tab starts the delay again.
        QToolTip::hideText();
        m_bToolTipShown = false;
        return;
    }
    const int iTab = TabAt(pEvent->localPos().toPoint());
    if (iTab >= 0) {
        m_iHoverTab = iTab;
        m_bToolTipPending = true;
        // Every such move starts its own timer, so the delay runs from the first of them, and the
        // tip names the tab hovered when it ends.
        QTimer::singleShot(1000, this, &CVTabsWnd::ShowToolTip);
    } else {
        m_bToolTipPending = false;
    }
}

void CVTabsWnd::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (m_bDragging) {
        // The grab taken in mouseMoveEvent is given back before Detach tells the host.
        releaseMouse();
        setCursor(Qt::ArrowCursor);
        m_bDragging = false;
        // Letting go inside the strip cancels the drag; only a release outside detaches the tab.
        if (!rect().contains(pEvent->localPos().toPoint()))
            Detach();
    }
    m_bPressed = false;
}

void CVTabsWnd::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), SkinColor(46));
    if (SkinNumber() == 2) {
        for (int i = 0; i < m_listTabRects.size(); i++) {
            if (!m_listVisible.value(i, false))
                continue;
            const QRect r = m_listTabRects.at(i);
            if (i == m_iCurTab) {
                p.fillRect(r, SkinColor(49));
                p.drawPixmap(r.left() + 10, r.top() + 4, m_listPixmapsOn.value(i));
            } else {
                p.drawPixmap(r.left() + 10, r.top() + 4, m_listPixmapsOff.value(i));
            }
        }
        return;
    }
    for (int i = 0; i < m_listTabRects.size(); i++) {
        if (!m_listVisible.value(i, false))
            continue;
        const QRect r = m_listTabRects.at(i);
        const bool bCurrent = i == m_iCurTab;
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, SkinColor(bCurrent ? 49 : 48));
        g.setColorAt(0.4, SkinColor(bCurrent ? 45 : 44));
        g.setColorAt(1, SkinColor(bCurrent ? 45 : 44));
        p.setPen(SkinColor(47));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(r.x(), r.y(), r.width(), r.height()), 7, 7);
        p.drawPixmap(r.left() + 4, r.top() + 4, m_listPixmapsOn.value(i));
    }
    // The panel edge on the right opens at the current tab.
    p.setRenderHint(QPainter::Antialiasing, false);
    const int w1 = width() - 1;
    const int h1 = height() - 1;
    p.setPen(SkinColor(47));
    p.drawLine(0, h1, w1, h1);
    // This five-pixel band covers the tabs' rounded right corners. The current tab's gradient ends
    // in the same colour, so the tab runs into the band without a seam.
    p.fillRect(QRect(QPoint(width() - 5, 0), QPoint(w1, h1)), SkinColor(45));
    const int x = width() - 5;
    const bool bCurrent = m_iCurTab >= 0 && m_iCurTab < m_listTabRects.size() && m_listVisible.value(m_iCurTab);
    if (bCurrent) {
        const QRect cur = m_listTabRects.at(m_iCurTab);
        if (cur.top() > 0)
            p.drawLine(x, 0, x, cur.top());
        // With the current tab at y 40 to 79, the edge is drawn from 0 to 40 and again from 80
        // down, leaving the gap beside the tab.
        if (cur.bottom() + 1 <= h1)
            p.drawLine(x, cur.bottom() + 1, x, h1);
    } else {
        p.drawLine(x, 0, x, h1);
    }
}
