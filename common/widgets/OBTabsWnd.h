#ifndef OBTABSWND_H
#define OBTABSWND_H

#include <QWidget>

#include "widgets/HTabsWnd.h"

class CScrollButtons;
class CScrollButtonsArea;

// The frame an owner places in its layout around a horizontal tab bar: the tabs scroll
// sideways and two arrows show beside them while they are wider than the frame. Owners
// connect to the signals of m_pTabs directly.
class COBTabsWnd : public QWidget
{
    Q_OBJECT
public:
    COBTabsWnd(const QString& strTitle, bool bTop, eEnableAction eAction, QWidget* pParent);
    COBTabsWnd(const QStringList& listTitles, bool bTop, eEnableAction eAction, QWidget* pParent);

    void SetVisibleTabs(bool bVisible);
    void UpdateScrollButtons(int nWidth);

    CHTabsWnd* m_pTabs;
    CScrollButtonsArea* m_pScrollArea = nullptr;
    CScrollButtons* m_pScrollButtons = nullptr;

public slots:
    void OnSizeChanged(int nWidth);
    void OnVisibleChanged(bool bVisible);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    void Init();
};

#endif
