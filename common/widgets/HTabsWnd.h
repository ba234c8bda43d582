#ifndef HTABSWND_H
#define HTABSWND_H

#include <QFont>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include "frame/MainWndHost.h"

// The row of tabs of a horizontal tab bar: switches the pages, time lines or fixture
// groups of its owner and offers adding, closing, renaming (double click), reordering by
// drag and drop and collapsing the bar to a grip. Owners read and set the public state.
class CHTabsWnd : public QWidget
{
    Q_OBJECT
public:
    CHTabsWnd(const QString& strTitle, bool bTop, eEnableAction eAction, QWidget* pParent);
    CHTabsWnd(const QStringList& listTitles, bool bTop, eEnableAction eAction, QWidget* pParent);

    void Update(const QStringList& listNames);
    void Update(const QStringList& listNames, const QList<int>& listIcons);
    // True when the tab was added (the access lock allowed it).
    bool AddTab(const QString& strName, int iIcon);
    // True when a tab was removed.
    bool RemoveTab(int iTab, bool bAsk);
    void SetTabIcon(int iTab, int iIcon);
    void SetTabName(int iTab, const QString& strName);
    void UpdateTabRects();
    QRect GetBorderRect() const;
    void SetVisibleTabs(bool bVisible);
    // Total width of the tabs and the add button, as last laid out.
    int TotalWidth() const { return m_nTotalWidth; }

    int m_iCurTab = 0;
    int m_iDropTab = -1;
    int m_iFirstMovableTab = 0;
    int m_nFixedTabs;
    bool m_bOwnDrag = false;
    bool m_bTop;
    bool m_bExpanded = true;
    bool m_bAddButton = true;
    bool m_bDragEnabled = false;
    QFont m_font;
    eEnableAction m_eAction;
    QRect m_rectAdd;
    QStringList m_listNames;
    QList<QRect> m_listTabRects;
    QList<QRect> m_listCloseRects;
    QList<int> m_listTabIcons;

signals:
    void tabAdded();
    void tabClosed(int iTab);
    void tabChanged(int iTab);
    void doubleClicked(int iTab);
    void sizeChanged(int nWidth);
    void tabDropped(int iTab1, int iTab2);
    void visibleChanged(bool bVisible);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dragLeaveEvent(QDragLeaveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    void Init();
    bool IsCurrentTab(int iTab) const { return iTab >= 0 && iTab < m_listNames.size() && iTab == m_iCurTab; }
    int m_nTotalWidth = 20;
};

#endif
