#ifndef TOOLSWND_H
#define TOOLSWND_H

#include <QWidget>

class COBScrollArea;
class CVTabsWnd;
class QPushButton;

// The host of the docked tool windows: the vertical tab strip (with the add-time-line
// button under it) beside a scroll area that shows one tool window at a time.
class CToolsWnd : public QWidget
{
    Q_OBJECT

public:
    explicit CToolsWnd(QWidget* parent);

    // Puts `wnd` in place of the current window and returns the one taken out (hidden,
    // without parent), or null.
    QWidget* SetWnd(QWidget* wnd, Qt::Alignment alignment, Qt::ScrollBarPolicy policy);
    QWidget* TakeWnd();

    CVTabsWnd* pTabsWnd;
    QPushButton* pAddTimeLineBtn;
    COBScrollArea* pScrollArea;
};

#endif
