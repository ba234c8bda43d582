#ifndef SCROLLBUTTONS_H
#define SCROLLBUTTONS_H

#include <QWidget>

class CScrollButtonsArea;

// The pair of arrows beside a tab bar that outgrows its window: each click scrolls the
// tabs by 100 pixels.
class CScrollButtons : public QWidget
{
    Q_OBJECT
public:
    CScrollButtons(CScrollButtonsArea* pArea, QWidget* pParent);

    CScrollButtonsArea* m_pArea;
    bool m_bLeftPressed = false;
    bool m_bRightPressed = false;

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
};

#endif
