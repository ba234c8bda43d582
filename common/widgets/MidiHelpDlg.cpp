/*
 * Shows numbered help pictures, starting at 1 for page 0, and hides the button that would leave
 * the range.
 */
#include "widgets/MidiHelpDlg.h"

#include <QPushButton>

CMidiHelpDlg::CMidiHelpDlg(QWidget* pParent) : CHelpDlg(640, 790, 100, 4, pParent)
{
    UpdatePage();
}

void CMidiHelpDlg::UpdatePage()
{
    SetPage(1 + m_iPage, QString("Midi/MacHelp%1.png").arg(m_iPage + 1));
    m_pPrevious->setVisible(m_iPage > 0);
    m_pNext->setVisible(m_iPage < m_nPages - 1);
}
