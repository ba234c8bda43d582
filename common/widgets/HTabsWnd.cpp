/*
 * Runs a row of tabs that can be selected, added, closed and swapped by dragging, with a strip
 * along the content side that folds the bar. Names, icons, tab boxes and close boxes sit in
 * parallel lists, which have to be equally long before UpdateTabRects writes the boxes by index.
 * Mouse and drag handlers test the pointer against these boxes, change the lists or the current
 * index and tell the owner by signals. Painting reads the same boxes, so what is seen and what is
 * hit agree. Folding is only requested by signal; SetVisibleTabs carries it out.
 */
#include "widgets/HTabsWnd.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "frame/OBTranslate.h"
#include "widgets/OBMessageBox.h"
#include "widgets/SkinManager.h"

namespace {

const char* const kTabMime = "ob-htab";

QColor SkinColor(int n)
{
    // Without a skin, or with too short a colour list, gray stands in.
    return pSkinManager && n < pSkinManager->m_listColors.size() ? pSkinManager->m_listColors.at(n) : QColor(Qt::gray);
}

QPixmap Icon16(int n)
{
    // The index -1 means no icon and gives a null pixmap, which paints nothing.
    return pSkinManager && n >= 0 && n < pSkinManager->m_listIcons16.size() ? pSkinManager->m_listIcons16.at(n)
                                                                            : QPixmap();
}

QPixmap Picture(int n)
{
    return pSkinManager && n < pSkinManager->m_listPictures.size() ? pSkinManager->m_listPictures.at(n) : QPixmap();
}

// The tab face: highlighted for the current tab and the drop target. A bar below its
// content mirrors the gradient so the light edge always faces away from the content.
QLinearGradient TabGradient(const QRect& r, bool bTop, bool bHighlighted)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    const QColor face = SkinColor(bHighlighted ? 45 : 44);
    const QColor edge = SkinColor(bHighlighted ? 49 : 48);
    if (bTop) {
        g.setColorAt(0, edge);
        g.setColorAt(0.4, face);
        g.setColorAt(1, face);
    } else {
        g.setColorAt(0, face);
        g.setColorAt(0.6, face);
        g.setColorAt(1, edge);
    }
    return g;
}

} // namespace

CHTabsWnd::CHTabsWnd(const QString& strTitle, bool bTop, eEnableAction eAction, QWidget* pParent)
    : QWidget(pParent), m_nFixedTabs(1), m_bTop(bTop), m_font("Arial", 10), m_eAction(eAction),
      m_rectAdd(0, 0, 0, 0)
{
    // All four lists get their entry before Init, which lays the tabs out by index. This one tab
    // is fixed, so it shows no close box.
    m_listNames.append(strTitle);
    m_listTabRects.append(QRect());
    m_listCloseRects.append(QRect());
    m_listTabIcons.append(-1);
    Init();
}

// Every title given here counts as fixed; only tabs beyond that number show a close box.
CHTabsWnd::CHTabsWnd(const QStringList& listTitles, bool bTop, eEnableAction eAction, QWidget* pParent)
    : QWidget(pParent), m_nFixedTabs(listTitles.size()), m_bTop(bTop), m_font("Arial", 10), m_eAction(eAction),
      m_rectAdd(0, 0, 0, 0)
{
    Update(listTitles);
    Init();
}

void CHTabsWnd::Init()
{
    // Needed for the bar to receive the drags it starts itself.
    setAcceptDrops(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    SetVisibleTabs(true);
    UpdateTabRects();
}

void CHTabsWnd::Update(const QStringList& listNames)
{
    QList<int> listIcons;
    for (int i = 0; i < listNames.size(); i++)
        listIcons.append(-1);
    Update(listNames, listIcons);
}

// The number of fixed tabs stays as the constructor set it, so names beyond it become closable.
// Missing icons count as -1. The first tab becomes current without a tabChanged.
void CHTabsWnd::Update(const QStringList& listNames, const QList<int>& listIcons)
{
    m_listNames = listNames;
    m_listTabIcons.clear();
    m_listTabRects.clear();
    m_listCloseRects.clear();
    for (int i = 0; i < listNames.size(); i++) {
        m_listTabIcons.append(i < listIcons.size() ? listIcons.at(i) : -1);
        // Empty boxes keep the lists equally long until UpdateTabRects fills them in.
        m_listTabRects.append(QRect());
        m_listCloseRects.append(QRect());
    }
    UpdateTabRects();
    if (!m_listNames.isEmpty())
        m_iCurTab = 0;
    update();
}

bool CHTabsWnd::AddTab(const QString& strName, int iIcon)
{
    // The host may refuse the action; then nothing has changed and the caller gets false.
    if (!MainWndHost().EnableAction(m_eAction))
        return false;
    m_listNames.append(strName);
    m_listTabIcons.append(iIcon);
    m_listTabRects.append(QRect());
    m_listCloseRects.append(QRect());
    UpdateTabRects();
    // The new tab becomes current without a tabChanged; tabAdded comes from the mouse handler
    // only, so a caller in code has to update its pages itself.
    m_iCurTab = m_listNames.size() - 1;
    update();
    return true;
}

bool CHTabsWnd::RemoveTab(int iTab, bool bAsk)
{
    // Owners take tabClosed as the removal of one of their pages: with no such tab there
    // must be no signal.
    if (iTab < 0 || iTab >= m_listNames.size())
        return false;
    // Without `bAsk` neither the host's permission nor the user's answer is needed.
    if (bAsk) {
        if (!MainWndHost().EnableAction(m_eAction))
            return false;
        if (OBQuestion(this, GetOBWord(71), GetOBWord(382)) != QMessageBox::Yes)
            return false;
    }
    m_listNames.removeAt(iTab);
    m_listTabIcons.removeAt(iTab);
    m_listTabRects.removeAt(iTab);
    m_listCloseRects.removeAt(iTab);
    UpdateTabRects();
    // Keeps the index on the same tab when one before it goes: with 3 current, removing 1 leaves
    // 2. Removing 3 itself also gives 2, the tab to its left.
    if (iTab <= m_iCurTab)
        m_iCurTab--;
    // Sent once the lists and the current index are up to date; the number is the tab's position
    // before the removal.
    emit tabClosed(iTab);
    update();
    return true;
}

void CHTabsWnd::SetTabIcon(int iTab, int iIcon)
{
    if (iTab < 0 || iTab >= m_listTabIcons.size())
        return;
    m_listTabIcons[iTab] = iIcon;
    // An icon widens its tab by 20 pixels, which moves all tabs after it.
    UpdateTabRects();
    update();
}

void CHTabsWnd::SetTabName(int iTab, const QString& strName)
{
    if (iTab < 0 || iTab >= m_listNames.size())
        return;
    m_listNames[iTab] = strName;
    UpdateTabRects();
    update();
}

// Lays the tabs out from left to right without gaps. A name 50 pixels wide makes a fixed tab 70
// wide, a closable one 90, and 110 with an icon. Call it after each change of a name, an icon or
// the number of tabs, as painting and clicks rely on the boxes.
void CHTabsWnd::UpdateTabRects()
{
    const QFontMetrics fm(m_font);
    const int top = m_bTop ? 2 : 1;
    const int height = m_bTop ? 32 : 34;
    const int closeTop = m_bTop ? 6 : 15;
    int x = 0;
    for (int i = 0; i < m_listNames.size(); i++) {
        int w = fm.horizontalAdvance(m_listNames.at(i)) + (i < m_nFixedTabs ? 20 : 40);
        if (m_listTabIcons.value(i, -1) >= 0)
            w += 20;
        m_listTabRects[i] = QRect(x, top, w, height);
        m_listCloseRects[i] = QRect(x + w - 20, closeTop, 16, 16);
        x += w;
    }
    // Room for the add button is counted in the total width whether or not the button is shown.
    m_rectAdd = QRect(x, top, 20, height);
    m_nTotalWidth = x + 20;
    emit sizeChanged(m_nTotalWidth);
    setMinimumWidth(m_nTotalWidth);
}

QRect CHTabsWnd::GetBorderRect() const
{
    // The strip overlaps the tabs: in a top bar they cover rows 2 to 33 and the strip 30 to 36, so
    // it hides their lower rounded corners. In a bottom bar it hides the upper ones.
    if (m_bTop)
        return QRect(QPoint(0, 30), QPoint(width() - 1, 36));
    return QRect(QPoint(0, 0), QPoint(width() - 1, 7));
}

void CHTabsWnd::SetVisibleTabs(bool bVisible)
{
    m_bExpanded = bVisible;
    setFixedHeight(bVisible ? 37 : 6);
    update();
}

void CHTabsWnd::mousePressEvent(QMouseEvent* pEvent)
{
    const QPoint pt = pEvent->localPos().toPoint();
    // While folded, a press anywhere asks the owner to unfold the bar and does nothing else.
    if (!m_bExpanded) {
        emit visibleChanged(true);
        return;
    }
    if (m_bAddButton && m_rectAdd.contains(pt)) {
        if (AddTab(QStringLiteral("New"), -1))
            emit tabAdded();
        return;
    }
    for (int i = 0; i < m_listTabRects.size(); i++) {
        if (!m_listTabRects.at(i).contains(pt))
            continue;
        // The close box is tested before selection, so closing another tab doesn't select it
        // first.
        if (i >= m_nFixedTabs && m_listCloseRects.at(i).contains(pt)) {
            RemoveTab(i, true);
        } else if (i != m_iCurTab) {
            // Set before the signal, so that a listener already finds the new current tab.
            m_iCurTab = i;
            update();
            emit tabChanged(i);
        }
        return;
    }
    // Tested last: where strip and tabs overlap, the press belongs to the tab.
    if (GetBorderRect().contains(pt))
        emit visibleChanged(false);
}

void CHTabsWnd::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    const QPoint pt = pEvent->localPos().toPoint();
    for (int i = 0; i < m_listTabRects.size(); i++) {
        if (m_listTabRects.at(i).contains(pt) && !m_listCloseRects.at(i).contains(pt)) {
            emit doubleClicked(i);
            return;
        }
    }
}

void CHTabsWnd::mouseMoveEvent(QMouseEvent* pEvent)
{
    // Moves that arrive while a drag is running must not start a second one.
    if (!m_bDragEnabled || pEvent->buttons() == Qt::NoButton || m_bOwnDrag)
        return;
    auto* pData = new QMimeData;
    // The data serves only as a marker; the tab that moves is the current one, which dropEvent
    // looks up itself.
    pData->setData(kTabMime, QByteArray());
    auto* pDrag = new QDrag(this);
    pDrag->setMimeData(pData);
    pDrag->setHotSpot(QPoint(0, 0));
    pDrag->setPixmap(Picture(8));
    m_bOwnDrag = true;
    // Returns only when the drag has ended, so dragMoveEvent and dropEvent run inside this call
    // and see the flag set.
    const Qt::DropAction result = pDrag->exec(Qt::MoveAction);
    m_bOwnDrag = false;
    // After a drag without a move the target's highlight has to be cleared here; a completed drop
    // has already done so.
    if (result != Qt::MoveAction) {
        m_iDropTab = -1;
        update();
    }
}

void CHTabsWnd::dragEnterEvent(QDragEnterEvent* pEvent)
{
    if (pEvent->mimeData()->hasFormat(kTabMime))
        pEvent->acceptProposedAction();
}

void CHTabsWnd::dragMoveEvent(QDragMoveEvent* pEvent)
{
    // Another tab bar's drag carries the same format, so only this flag tells that the tab is the
    // bar's own.
    if (!m_bOwnDrag) {
        m_iDropTab = -1;
        pEvent->ignore();
        return;
    }
    m_iDropTab = -1;
    // With a first movable tab of 1, tab 0 can neither be dragged nor be a target.
    if (pEvent->mimeData()->hasFormat(kTabMime) && m_iCurTab >= m_iFirstMovableTab) {
        const QPoint pt = pEvent->pos();
        for (int i = qMax(0, m_iFirstMovableTab); i < m_listTabRects.size(); i++)
            if (m_listTabRects.at(i).contains(pt)) {
                m_iDropTab = i;
                break;
            }
    }
    if (m_iDropTab >= 0) {
        pEvent->setDropAction(Qt::MoveAction);
        pEvent->accept();
    } else {
        pEvent->ignore();
    }
    update();
}

void CHTabsWnd::dragLeaveEvent(QDragLeaveEvent*)
{
    m_iDropTab = -1;
    update();
}

void CHTabsWnd::dropEvent(QDropEvent* pEvent)
{
    const int iFrom = m_iCurTab;
    const int iTo = m_iDropTab;
    const int nTabs = m_listNames.size();
    // The target is -1 when the pointer wasn't over a movable tab at the last move; such a drop is
    // refused.
    if (!m_bOwnDrag || !pEvent->mimeData()->hasFormat(kTabMime) || iFrom < m_iFirstMovableTab ||
        iTo < m_iFirstMovableTab || iFrom >= nTabs || iTo < 0 || iTo >= nTabs) {
        m_iDropTab = -1;
        pEvent->ignore();
        update();
        return;
    }
    // The two names trade places rather than shifting the row: dropping tab 1 on tab 3 leaves tab
    // 2 where it is.
    m_listNames.swapItemsAt(iFrom, iTo);
    UpdateTabRects();
    // A listener still sees the old current index during this signal; afterwards the dragged tab
    // stays current at its new place.
    emit tabDropped(iFrom, iTo);
    m_iCurTab = iTo;
    m_iDropTab = -1;
    update();
    // This action becomes the result of the exec call in mouseMoveEvent.
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

void CHTabsWnd::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_bExpanded) {
        p.fillRect(rect(), SkinColor(45));
        p.drawPixmap((width() - 1) / 2 - 8, (height() - 1) / 2, Picture(17));
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(m_font);
    p.fillRect(rect(), SkinColor(46));
    for (int i = 0; i < m_listTabRects.size(); i++) {
        const QRect r = m_listTabRects.at(i);
        const bool bCurrent = i == m_iCurTab;
        p.setPen(SkinColor(47));
        p.setBrush(TabGradient(r, m_bTop, bCurrent || i == m_iDropTab));
        p.drawRoundedRect(QRectF(r.x(), r.y(), r.width(), r.height()), 7, 7);
        // The text keeps clear of the close box and the icon, for which UpdateTabRects added the
        // extra width.
        QRect text = r;
        if (i >= m_nFixedTabs) {
            const QRect c = m_listCloseRects.at(i);
            p.drawPixmap(c.topLeft(), Icon16(121));
            text.setRight(c.left());
        }
        const int iIcon = m_listTabIcons.value(i, -1);
        if (iIcon >= 0) {
            p.drawPixmap(r.left() + 4, r.top() + (m_bTop ? 8 : 6), Icon16(iIcon));
            text.setLeft(text.left() + 20);
        }
        p.setPen(SkinColor(bCurrent ? 51 : 50));
        p.drawText(text, Qt::AlignCenter, m_listNames.at(i));
    }
    if (m_bAddButton) {
        p.setPen(SkinColor(47));
        p.setBrush(TabGradient(m_rectAdd, m_bTop, false));
        p.drawRoundedRect(QRectF(m_rectAdd.x(), m_rectAdd.y(), m_rectAdd.width(), m_rectAdd.height()), 7, 7);
        p.drawPixmap(m_rectAdd.left() + 2, m_bTop ? m_rectAdd.top() + 4 : m_rectAdd.bottom() - 19, Icon16(120));
    }

    // The strip: its line stops at the current tab so that the tab opens into it.
    const QRect border = GetBorderRect();
    // Smoothing is switched off so that the one-pixel line stays sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Painted after the tabs to cover their ends on the content side.
    p.fillRect(border, SkinColor(45));
    p.setPen(Qt::black);
    const int y = m_bTop ? border.top() : border.bottom();
    if (IsCurrentTab(m_iCurTab)) {
        // With the current tab from x 70 to 159 in a bar 300 wide, the line runs from 0 to 70 and
        // from 160 to 299. A tab at the left edge has no left part.
        const QRect cur = m_listTabRects.at(m_iCurTab);
        if (cur.left() > border.left())
            p.drawLine(border.left(), y, cur.left(), y);
        if (cur.right() + 1 <= border.right())
            p.drawLine(cur.right() + 1, y, border.right(), y);
    } else {
        p.drawLine(border.left(), y, border.right(), y);
    }
    const int gx = (border.left() + border.right()) / 2 - 8;
    const int gy = (border.top() + border.bottom()) / 2 - (m_bTop ? 0 : 1);
    p.drawPixmap(gx, gy, Picture(17));
}
