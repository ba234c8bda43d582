#ifndef MINISTRIP_H
#define MINISTRIP_H

#include <QList>
#include <QPixmap>
#include <QWidget>

#include "frame/MainWndHost.h"

// A strip of minimised panels: one 20-pixel band per panel with its icon, its title and
// a restore mark. A press on a band gives the panel back (`maximize` with its id) when the
// access lock allows the arrangement `lock`. Subclasses say what a panel's title and id are.
class CMiniStrip : public QWidget
{
    Q_OBJECT
public:
    enum { ROW_HEIGHT = 20, WIDTH = 100 };

    CMiniStrip(eEnableAction lock, QWidget* parent = nullptr);

    void Clear();
    int Count() const { return m_listPanels.size(); }
    // The band that holds the point, -1 for none.
    int EntryAt(const QPoint& point) const;

signals:
    void maximize(int nType);

protected:
    void AddPanel(QWidget* panel, const QPixmap& icon);
    QWidget* Panel(int i) const { return m_listPanels.value(i); }
    virtual QString PanelTitle(const QWidget* panel) const = 0;
    virtual int PanelId(const QWidget* panel) const = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    eEnableAction m_eLock;
    QList<QWidget*> m_listPanels;
    QList<QPixmap> m_listIcons;
};

#endif
