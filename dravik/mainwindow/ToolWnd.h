#ifndef TOOLWND_H
#define TOOLWND_H

#include <QDialog>

class COBScrollArea;

// The floating window of one detached tool window; closing it docks the tool again.
class CToolWnd : public QDialog
{
    Q_OBJECT

public:
    explicit CToolWnd(QWidget* parent);

    // Takes tool `tab`'s window, shows and activates itself under the tool's title.
    void SetWnd(QWidget* wnd, int tab, Qt::Alignment alignment, Qt::ScrollBarPolicy policy);
    QWidget* TakeWnd();
    void UpdateLanguage();

    int iTab = -1;
    COBScrollArea* pScrollArea;
};

// The word of tool window `index`'s title; -1 outside 0 to 4.
int ToolWndWord(int index);

#endif
