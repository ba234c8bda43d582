#include "scenes/TriggerLearnDlg.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "frame/IniFile.h"
#include "widgets/OBHelpers.h"

namespace orbena {

CTriggerLearnDlg::CTriggerLearnDlg(QWidget* parent) : QDialog(parent, Qt::Tool) {}

void CTriggerLearnDlg::Place(int height)
{
    setFixedSize(qMax(520, minimumSizeHint().width()), height);
    if (pIniFile && IsValidRect(pIniFile->m_rcTriggerDlg))
        move(pIniFile->m_rcTriggerDlg.topLeft());
}

void CTriggerLearnDlg::Remember()
{
    // Where move() puts it back (the frame's corner), so the dialog does not creep by its
    // title bar from one opening to the next.
    if (pIniFile)
        pIniFile->m_rcTriggerDlg = QRect(pos(), size());
}

void CTriggerLearnDlg::OnOk()
{
    Apply();
    Remember();
    accept();
}

void CTriggerLearnDlg::OnCancel()
{
    Remember();
    reject();
}

void CTriggerLearnDlg::closeEvent(QCloseEvent* event)
{
    Remember();
    QDialog::closeEvent(event);
}

void CTriggerLearnDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
        OnOk();
        return;
    case Qt::Key_Escape:
        OnCancel();
        return;
    default:
        OtherKey(event->text());
    }
}

} // namespace orbena
