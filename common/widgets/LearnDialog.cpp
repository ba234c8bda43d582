#include "widgets/LearnDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "frame/IniFile.h"
#include "widgets/OBHelpers.h"

CLearnDialog::CLearnDialog(QWidget* parent, bool enterIsOk) : QDialog(parent, Qt::Tool), m_bEnterIsOk(enterIsOk) {}

void CLearnDialog::Place(int width, int height)
{
    setFixedSize(qMax(width, minimumSizeHint().width()), height);
    if (pIniFile && IsValidRect(pIniFile->m_rcTriggerDlg))
        move(pIniFile->m_rcTriggerDlg.topLeft());
}

void CLearnDialog::Remember()
{
    // Where move() puts it back (the frame's corner), so the dialog does not creep by its
    // title bar from one opening to the next.
    if (pIniFile)
        pIniFile->m_rcTriggerDlg = QRect(pos(), size());
}

void CLearnDialog::OnOk()
{
    Apply();
    Remember();
    accept();
}

void CLearnDialog::OnCancel()
{
    Remember();
    reject();
}

void CLearnDialog::closeEvent(QCloseEvent* event)
{
    Remember();
    QDialog::closeEvent(event);
}

void CLearnDialog::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || (m_bEnterIsOk && key == Qt::Key_Enter))
        OnOk();
    else if (key == Qt::Key_Escape)
        OnCancel();
    else
        OtherKey(event->text());
}
