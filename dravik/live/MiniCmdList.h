#ifndef MINICMDLIST_H
#define MINICMDLIST_H

#include <QList>
#include <QPixmap>
#include <QWidget>

class CLiveCmdWnd;

// The strip of minimised live command panels at the right edge of the live commands
// window: one 20-pixel band per panel with its icon, its title and a restore mark. A
// press on a band restores that panel, when the arrangement is not locked.
class CMiniCmdList : public QWidget
{
    Q_OBJECT
public:
    enum { WIDTH = 100, ENTRY_HEIGHT = 20 };

    explicit CMiniCmdList(QWidget* parent = nullptr);

    void AddCmd(CLiveCmdWnd* panel);
    void Clear();
    int Count() const { return m_listCmds.size(); }
    CLiveCmdWnd* At(int i) const { return m_listCmds.value(i); }
    // The entry whose band holds the point, -1 for none.
    int EntryAt(const QPoint& point) const;

signals:
    void maximize(int nType);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QList<CLiveCmdWnd*> m_listCmds;
    QList<QPixmap> m_listIcons;
};

#endif
