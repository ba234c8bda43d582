/*
 * Sets a single help page and hides the buttons for paging.
 */
#include "widgets/ScrollHelpDlg.h"

#include <QPushButton>

CScrollHelpDlg::CScrollHelpDlg(QWidget* pParent) : CHelpDlg(720, 620, 60, 1, pParent)
{
    SetPage(22, QStringLiteral("Scroll/MacHelp.png"));
    m_pPrevious->hide();
    m_pNext->hide();
}
