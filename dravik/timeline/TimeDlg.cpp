/*
 * Prompts for a single time with one editor over OK and Cancel. Ask builds the dialog on the
 * stack, runs it through RunOBBox between LockOnTopWnds and RestoreOnTopWnds, and reads the editor
 * back through GetTime after OK.
 */
#include "timeline/TimeDlg.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "timeline/TimeLineWords.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/HMSMsTimeEdit.h"
#include "widgets/OBMessageBox.h"

CTimeDlg::CTimeDlg(int time, int min, int max, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(GetOBWord(TimeLineWords::TIME));
    setFixedSize(260, 70);
    m_pTimeEdit = new CHMSMsTimeEdit;
    m_pTimeEdit->setRange(min, max);
    m_pTimeEdit->setTime(time);
    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pTimeEdit);
    layout->addStretch();
    layout->addWidget(buttons);
}

int CTimeDlg::GetTime() const
{
    return m_pTimeEdit->time();
}

bool CTimeDlg::Ask(QWidget* parent, int& time, int min, int max)
{
    CTimeDlg dlg(time, min, max, parent);
    dlg.setWindowModality(Qt::WindowModal);
    LockOnTopWnds();
    const bool accepted = RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()}) == QDialog::Accepted;
    RestoreOnTopWnds();
    // After Cancel the caller's `time` keeps the value it came in with, so the return value is
    // what tells a confirmed time from an untouched one.
    if (accepted)
        time = dlg.GetTime();
    return accepted;
}
