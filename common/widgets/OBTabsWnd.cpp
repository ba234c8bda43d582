/*
 * Wraps a tab bar in a scroll area with hidden scroll bars and puts a pair of scroll buttons
 * beside it. Size changes of the tabs, resizes and the first show all lead to UpdateScrollButtons,
 * which compares the tabs' total width with the frame's. SetVisibleTabs switches between the full
 * and the collapsed height.
 */
#include "widgets/OBTabsWnd.h"

#include <QHBoxLayout>
#include <QScrollBar>

#include "widgets/ScrollButtons.h"
#include "widgets/ScrollButtonsArea.h"

COBTabsWnd::COBTabsWnd(const QString& strTitle, bool bTop, eEnableAction eAction, QWidget* pParent)
    : QWidget(pParent), m_pTabs(new CHTabsWnd(strTitle, bTop, eAction, this))
{
    Init();
}

COBTabsWnd::COBTabsWnd(const QStringList& listTitles, bool bTop, eEnableAction eAction, QWidget* pParent)
    : QWidget(pParent), m_pTabs(new CHTabsWnd(listTitles, bTop, eAction, this))
{
    Init();
}

void COBTabsWnd::Init()
{
    setFixedHeight(39);
    m_pScrollArea = new CScrollButtonsArea(this);
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area becomes the parent of the tabs here, although they were created as children
    // of this frame.
    m_pScrollArea->setWidget(m_pTabs);
    m_pScrollButtons = new CScrollButtons(m_pScrollArea, this);
    m_pScrollButtons->hide();
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pScrollArea);
    pLayout->addWidget(m_pScrollButtons);
    connect(m_pTabs, &CHTabsWnd::sizeChanged, this, &COBTabsWnd::OnSizeChanged);
    connect(m_pTabs, &CHTabsWnd::visibleChanged, this, &COBTabsWnd::OnVisibleChanged);
}

void COBTabsWnd::SetVisibleTabs(bool bVisible)
{
    // The tabs change first, since UpdateScrollButtons below reads their expanded state and total
    // width.
    m_pTabs->SetVisibleTabs(bVisible);
    if (bVisible) {
        setFixedHeight(39);
        UpdateScrollButtons(m_pTabs->TotalWidth());
    } else {
        setFixedHeight(9);
        // Hidden directly, because UpdateScrollButtons returns early while the tabs are not
        // expanded and would leave the buttons showing.
        m_pScrollButtons->hide();
    }
}

// With a frame of 300 and tabs of 290 the buttons go away, even if they currently narrow the
// scroll area to 260. Tabs exactly as wide as the frame need no buttons either.
void COBTabsWnd::UpdateScrollButtons(int nWidth)
{
    if (!isVisible() || !m_pTabs->m_bExpanded)
        return;
    // Decided on the frame's width (the area's width without the buttons): judged on the
    // area alone, tabs a little narrower than the frame would keep buttons that showing
    // them made necessary.
    const bool bNeeded = nWidth > width();
    // The buttons' isVisible() is meaningful here because the frame itself is known to be visible;
    // inside a hidden parent it would be false whatever was set.
    if (bNeeded != m_pScrollButtons->isVisible())
        m_pScrollButtons->setVisible(bNeeded);
}

void COBTabsWnd::OnSizeChanged(int nWidth)
{
    UpdateScrollButtons(nWidth);
}

void COBTabsWnd::OnVisibleChanged(bool bVisible)
{
    SetVisibleTabs(bVisible);
}

void COBTabsWnd::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    UpdateScrollButtons(m_pTabs->TotalWidth());
}

void COBTabsWnd::showEvent(QShowEvent* pEvent)
{
    // The first resize arrives before the frame counts as visible: decide again once it is.
    QWidget::showEvent(pEvent);
    UpdateScrollButtons(m_pTabs->TotalWidth());
}
