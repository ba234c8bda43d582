/*
 * Builds the two-tab scene properties dialog and routes learn events into it. MIDI, DMX,
 * stand-alone and keyboard input all pass the TriggersShown test before they reach the trigger
 * tab. The edits stay in the two tabs until Apply has each of them write to the scene.
 */
#include "scenes/SceneKeyDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "engine/Scene.h"
#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "scenes/SceneMediaTab.h"
#include "scenes/SceneTriggerTab.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/ScrolledPage.h"

namespace orbena {

CSceneKeyDlg::CSceneKeyDlg(CScene* scene, QWidget* parent) : CTriggerLearnDlg(parent), pScene(scene)
{
    setWindowTitle(GetOBWord(302));
    pTabWidget = new QTabWidget(this);
    pTriggerTab = new CSceneTriggerTab(pScene, pTabWidget);
    pMediaTab = new CSceneMediaTab(pScene, this);
    // Each page scrolls in its tab where its rows need more than the fixed height.
    pTabWidget->addTab(NewScrolledPage(pTriggerTab, pTabWidget), GetOBWord(209));
    pTabWidget->addTab(NewScrolledPage(pMediaTab, pTabWidget), GetOBWord(241));

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &CSceneKeyDlg::OnOk);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &CSceneKeyDlg::OnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pTabWidget, 1);
    layout->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(4, 4, 4, 4);
    buttonRow->addWidget(buttons);
    layout->addLayout(buttonRow);

    Place(pScene->program ? 750 : 720);
}

bool CSceneKeyDlg::TriggersShown() const
{
    // Index 0 is the trigger page only because the constructor adds it first; a tab inserted
    // before it would break this test.
    return pTabWidget->currentIndex() == 0;
}

void CSceneKeyDlg::MidiEvent(int type, int channel, int number, int value)
{
    if (TriggersShown())
        pTriggerTab->MidiEvent(type, channel, number, value);
}

void CSceneKeyDlg::DmxInEvent(int universe)
{
    // DMX input also depends on the bDmxInTriggers setting and is ignored when no settings object
    // exists; the other inputs have no such condition here.
    if (pIniFile && pIniFile->bDmxInTriggers && TriggersShown())
        pTriggerTab->DmxInEvent(universe);
}

void CSceneKeyDlg::StandAloneTrigger(unsigned char& button, unsigned char& remote, unsigned char& contact,
                                     bool polled)
{
    // While the media tab is shown the three references keep their values; otherwise the trigger
    // tab sets the one it handles to 0.
    if (TriggersShown())
        pTriggerTab->StandAloneTrigger(button, remote, contact, polled);
}

void CSceneKeyDlg::CheckSaTriggers(unsigned char button, unsigned char remote, unsigned char contact)
{
    // The arguments are copies, so that zeroing stays inside this call. With `polled` false, an
    // input equal to the last one learnt is learnt again.
    StandAloneTrigger(button, remote, contact, false);
}

void CSceneKeyDlg::Apply()
{
    pTriggerTab->Apply();
    pMediaTab->Apply();
}

void CSceneKeyDlg::OtherKey(const QString& text)
{
    if (TriggersShown())
        pTriggerTab->OnKeyPressed(text);
}

} // namespace orbena
