/*
 * Edits the key, MIDI and DMX parts of one COBTrigger on a scrolling page with OK and Cancel below
 * it. The constructor fills the group widgets from the record, events and keys are then passed on
 * to those groups, and Apply copies their contents back. The record is held by a bare pointer, so
 * it has to outlive the dialog's use of it.
 */
#include "scenes/TriggerDlg.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "frame/ShowQuery.h"
#include "triggers/TriggerDmxGroup.h"
#include "triggers/TriggerKeyRow.h"
#include "triggers/TriggerMidiGroup.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/ScrolledPage.h"

namespace orbena {

CTriggerDlg::CTriggerDlg(COBTrigger* trigger, QWidget* parent) : CTriggerLearnDlg(parent), pTrigger(trigger)
{
    setWindowTitle(GetOBWord(209));
    const bool channelTrigger = pTrigger->bChannelTrigger;
    // The groups scroll above the buttons where they need more than the fixed height.
    auto* page = new QWidget;
    auto* rows = new QVBoxLayout(page);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);

    // pKeyRow is still empty here and this call has to fill it, since Apply and OtherKey use it
    // without a test.
    rows->addWidget(CTriggerKeyRow::NewOrbenaGroup(*pTrigger, pKeyRow, page));

    pMidi = new CTriggerMidiGroup(pTrigger->midiTrigger, false, channelTrigger, pTrigger->nChannel, page);
    pCheckNoteAutoRelease = pMidi->AddNoteAutoRelease(pTrigger->midiTrigger.bNoteAutoRelease);
    rows->addWidget(pMidi);

    // DMX input: a first learnt binding starts as a range.
    pDmx = new CTriggerDmxGroup(pTrigger->dmxTrigger, pShowQuery, 2, channelTrigger, pTrigger->nChannel, page);
    rows->addWidget(pDmx);

    pCheckAutoRelease = new QCheckBox(GetOBWord(322), page);
    // A binding that cannot release by itself shows a disabled, unchecked box even if bAutoRelease
    // is set, and Apply then stores false.
    pCheckAutoRelease->setChecked(pTrigger->bCanAutoRelease && pTrigger->bAutoRelease);
    pCheckAutoRelease->setEnabled(pTrigger->bCanAutoRelease);
    rows->addWidget(pCheckAutoRelease);
    rows->addStretch();

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &CTriggerDlg::OnOk);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &CTriggerDlg::OnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(NewScrolledPage(page, this), 1);
    layout->addWidget(buttons);

    pMidi->PressMode(pTrigger->midiTrigger.eType);
    pDmx->PressMode(pTrigger->dmxTrigger.nMode);

    // Comes last because the width is taken from minimumSizeHint(), which needs the finished
    // layout.
    Place(channelTrigger ? 650 : 510);
}

// Defined here because the header only declares CTriggerKeyRow, and unique_ptr needs the complete
// type to delete it.
CTriggerDlg::~CTriggerDlg() = default;

void CTriggerDlg::MidiEvent(int type, int channel, int number, int)
{
    pMidi->Learn(type, channel, number);
}

void CTriggerDlg::DmxInEvent(int universe)
{
    // With the setting off, or without a settings object, DMX input is ignored.
    if (pIniFile && pIniFile->bDmxInTriggers)
        pDmx->DmxInEvent(universe);
}

void CTriggerDlg::GetMidiChannels(QList<int>& list) const
{
    pMidi->GetChannels(list);
}

void CTriggerDlg::GetDmxChannels(QList<int>& list) const
{
    pDmx->GetChannels(list);
}

void CTriggerDlg::Apply()
{
    pKeyRow->Apply(*pTrigger);
    pMidi->Apply(pTrigger->midiTrigger);
    pDmx->Apply(pTrigger->dmxTrigger);
    pTrigger->bAutoRelease = pCheckAutoRelease->isChecked();
}

void CTriggerDlg::OtherKey(const QString& text)
{
    pKeyRow->KeyPressEvent(text);
}

} // namespace orbena
