/*
 * Hosts one tool window in a scroll area inside a floating window titled after the tool's index.
 */
#include "mainwindow/ToolWnd.h"

#include <QHBoxLayout>

#include "frame/OBTranslate.h"
#include "widgets/OBScrollArea.h"

int ToolWndWord(int index)
{
    // The bound below must grow with this table. Index 3 gives word 408, while 5 or -1 gives -1.
    static const int words[] = {36, 432, 467, 408, 347};
    return index >= 0 && index < 5 ? words[index] : -1;
}

CToolWnd::CToolWnd(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    pScrollArea = new COBScrollArea(this);
    pScrollArea->setWidgetResizable(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pScrollArea);
    setMinimumSize(800, 382);
}

// Take out a window still held with TakeWnd first, as a QScrollArea deletes the widget it
// replaces. The index is stored before UpdateLanguage reads it for the title.
void CToolWnd::SetWnd(QWidget* wnd, int tab, Qt::Alignment alignment, Qt::ScrollBarPolicy policy)
{
    iTab = tab;
    pScrollArea->setWidget(wnd);
    pScrollArea->setAlignment(alignment);
    pScrollArea->setHorizontalScrollBarPolicy(policy);
    if (wnd)
        wnd->show();
    show();
    activateWindow();
    UpdateLanguage();
}

// The window comes back without a parent, so the caller owns it. Null means there was none.
QWidget* CToolWnd::TakeWnd()
{
    QWidget* wnd = pScrollArea->takeWidget();
    if (wnd)
        wnd->setParent(nullptr);
    return wnd;
}

void CToolWnd::UpdateLanguage()
{
    const int word = ToolWndWord(iTab);
    if (word >= 0)
        setWindowTitle(GetOBWord(word));
}
