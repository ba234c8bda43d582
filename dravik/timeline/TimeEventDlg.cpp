/*
 * Wraps one floating CTimeEventWnd that fills the whole dialog, and turns the list's closeDlg
 * signal into a reject of the dialog.
 */
#include "timeline/TimeEventDlg.h"

#include <QVBoxLayout>

#include "timeline/TimeEventWnd.h"

CTimeEventDlg::CTimeEventDlg(QWidget* parent) : QDialog(parent)
{
    setMinimumSize(450, 200);
    m_pEvents = new CTimeEventWnd(true, this);
    connect(m_pEvents, &CTimeEventWnd::closeDlg, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pEvents);
}
