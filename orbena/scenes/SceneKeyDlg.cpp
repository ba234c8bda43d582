#include "scenes/SceneKeyDlg.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "engine/Scene.h"
#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "scenes/SceneMediaTab.h"
#include "scenes/SceneTriggerTab.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/OBHelpers.h"

namespace orbena {

CSceneKeyDlg::CSceneKeyDlg(CScene* scene, QWidget* parent) : QDialog(parent, Qt::Tool), pScene(scene)
{
    setWindowTitle(GetOBWord(302));
    pTabWidget = new QTabWidget(this);
    pTriggerTab = new CSceneTriggerTab(pScene, pTabWidget);
    pMediaTab = new CSceneMediaTab(pScene, this);
    pTabWidget->addTab(pTriggerTab, GetOBWord(209));
    pTabWidget->addTab(pMediaTab, GetOBWord(241));

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &CSceneKeyDlg::OnOk);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &CSceneKeyDlg::OnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pTabWidget);
    layout->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(4, 4, 4, 4);
    buttonRow->addWidget(buttons);
    layout->addLayout(buttonRow);

    // 520 pixels wide unless a language's words need more: they are never cut.
    setFixedSize(qMax(520, minimumSizeHint().width()), pScene->program ? 750 : 720);
    if (pIniFile && IsValidRect(pIniFile->m_rcTriggerDlg))
        move(pIniFile->m_rcTriggerDlg.topLeft());
}

bool CSceneKeyDlg::TriggersShown() const
{
    return pTabWidget->currentWidget() == pTriggerTab;
}

void CSceneKeyDlg::MidiEvent(int type, int channel, int number, int value)
{
    if (TriggersShown())
        pTriggerTab->MidiEvent(type, channel, number, value);
}

void CSceneKeyDlg::DmxInEvent(int universe)
{
    if (pIniFile && pIniFile->bDmxInTriggers && TriggersShown())
        pTriggerTab->DmxInEvent(universe);
}

void CSceneKeyDlg::StandAloneTrigger(unsigned char& button, unsigned char& remote, unsigned char& contact,
                                     bool polled)
{
    if (TriggersShown())
        pTriggerTab->StandAloneTrigger(button, remote, contact, polled);
}

void CSceneKeyDlg::CheckSaTriggers(unsigned char button, unsigned char remote, unsigned char contact)
{
    StandAloneTrigger(button, remote, contact, false);
}

void CSceneKeyDlg::Remember()
{
    // Where move() puts it back (the frame's corner), so the dialog does not creep by its
    // title bar from one opening to the next.
    if (pIniFile)
        pIniFile->m_rcTriggerDlg = QRect(pos(), size());
}

void CSceneKeyDlg::OnOk()
{
    pTriggerTab->Apply();
    pMediaTab->Apply();
    Remember();
    accept();
}

void CSceneKeyDlg::OnCancel()
{
    Remember();
    reject();
}

void CSceneKeyDlg::closeEvent(QCloseEvent* event)
{
    Remember();
    QDialog::closeEvent(event);
}

void CSceneKeyDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
        OnOk();
        return;
    case Qt::Key_Escape:
        OnCancel();
        return;
    default:
        // Any other key names the shortcut, on the Triggers tab only.
        if (TriggersShown())
            pTriggerTab->OnKeyPressed(event->text());
    }
}

} // namespace orbena
