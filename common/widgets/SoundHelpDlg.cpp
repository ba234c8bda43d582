/*
 * Shows help pages whose picture and buttons follow the page index: index 0 takes
 * `Sound/MacHelp1.png` and hides Previous.
 */
#include "widgets/SoundHelpDlg.h"

#include <QPushButton>

CSoundHelpDlg::CSoundHelpDlg(QWidget* pParent) : CHelpDlg(650, 630, 80, 3, pParent)
{
    UpdatePage();
}

void CSoundHelpDlg::UpdatePage()
{
    SetPage(10 + m_iPage, QString("Sound/MacHelp%1.png").arg(m_iPage + 1));
    m_pPrevious->setVisible(m_iPage > 0);
    m_pNext->setVisible(m_iPage < m_nPages - 1);
}
