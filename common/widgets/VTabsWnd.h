#ifndef VTABSWND_H
#define VTABSWND_H

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QStringList>
#include <QWidget>

// The narrow strip of picture tabs beside the tool-window host: a click selects a tool
// window, resting on a tab shows its name, and dragging a tab out of the strip (or its
// "Detach" menu) asks the host to show that tool window on its own.
class CVTabsWnd : public QWidget
{
    Q_OBJECT
public:
    explicit CVTabsWnd(QWidget* pParent);

    void AddTab(const QPixmap& pixOn, const QPixmap& pixOff, const QString& strText);
    void SetTabVisible(int iTab, bool bVisible);
    void RemoveTab(int iTab);
    void UpdateTabRects();

    int m_iCurTab = 0;
    int m_iHoverTab = 0;
    bool m_bPressed = false;
    bool m_bDragging = false;
    bool m_bToolTipShown = false;
    bool m_bToolTipPending = false;
    QStringList m_listTexts;
    QList<QPixmap> m_listPixmapsOn;
    QList<QPixmap> m_listPixmapsOff;
    QList<QRect> m_listTabRects;
    QList<bool> m_listVisible;

public slots:
    void Detach();
    void ShowToolTip();

signals:
    void tabEmpty();
    void tabChanged(int iTab);
    void tabDetached(int iTab);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    int TabAt(const QPoint& pt) const;
};

#endif
